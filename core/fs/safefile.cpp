#include "safefile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct SafeFileText
{
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
};

#ifndef Q_OS_WIN
QString kindOfMode(mode_t mode)
{
    if (S_ISFIFO(mode))
        return SafeFileText::tr("a named pipe");
    if (S_ISCHR(mode))
        return SafeFileText::tr("a character device");
    if (S_ISBLK(mode))
        return SafeFileText::tr("a block device");
    if (S_ISSOCK(mode))
        return SafeFileText::tr("a socket");
    return {};
}

QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return SafeFileText::tr("it is a folder, not a file");
    const QString kind = kindOfMode(mode);
    if (kind.isEmpty())
        return SafeFileText::tr("it is not a regular file");
    return SafeFileText::tr("it is %1, not a file").arg(kind);
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
#endif

} // namespace

#ifndef Q_OS_WIN

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// A byte that stands for itself: U+DC80 to U+DCFF not after a high
// surrogate (which would make it half of a valid pair).
bool isEscape(const QString &text, qsizetype i)
{
    const char16_t c = text.at(i).unicode();
    return c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

// The length of the valid UTF-8 sequence at `at`, or 0.
qsizetype utf8Length(const QByteArray &bytes, qsizetype at)
{
    for (qsizetype length = 1; length <= 4 && at + length <= bytes.size(); ++length) {
        const QByteArray piece = bytes.mid(at, length);
        if (QString::fromUtf8(piece).toUtf8() == piece)
            return length;
    }
    return 0;
}

} // namespace

QByteArray EncodeFileName(const QString &path)
{
    QByteArray encoded;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isEscape(path, i))
            continue;
        encoded += QFile::encodeName(path.mid(runStart, i - runStart));
        encoded += char(path.at(i).unicode() - kEscapeBase);
        runStart = i + 1;
    }
    if (runStart == 0)
        return QFile::encodeName(path);
    return encoded + QFile::encodeName(path.mid(runStart));
}

QString DecodeFileName(const QByteArray &name)
{
    QString decoded = QFile::decodeName(name);
    if (QFile::encodeName(decoded) == name)
        return decoded;
    QString lossless;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype length = utf8Length(name, i);
        if (length > 0) {
            lossless += QString::fromUtf8(name.mid(i, length));
            i += length;
        } else {
            lossless += QChar(char16_t(kEscapeBase + quint8(name.at(i))));
            ++i;
        }
    }
    return lossless;
}

#else

QByteArray EncodeFileName(const QString &path)
{
    return QFile::encodeName(path);
}

QString DecodeFileName(const QByteArray &name)
{
    return QFile::decodeName(name);
}

#endif

#ifndef Q_OS_WIN

namespace {

bool openRegular(QFile &file, const QString &path, QString *reason, bool follow)
{
    // O_NONBLOCK makes the open of a pipe without a writer return at once;
    // the type check below then refuses it, as it refuses devices and
    // folders.
    const int fd = ::open(EncodeFileName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO): say what it is.
        struct stat st = {};
        const int looked = follow ? ::stat(EncodeFileName(path).constData(), &st)
                                  : ::lstat(EncodeFileName(path).constData(), &st);
        if (!follow && looked == 0 && S_ISLNK(st.st_mode))
            *reason = SafeFileText::tr("it is a symbolic link, not a file");
        else if (looked == 0 && !S_ISREG(st.st_mode))
            *reason = notAFile(st.st_mode);
        else
            *reason = systemReason(error);
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0) {
        *reason = systemReason(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *reason = notAFile(st.st_mode);
        ::close(fd);
        return false;
    }
    // Reads of a regular file never block; clearing the flag is for the
    // reader's sake, which expects an ordinary descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

bool OpenRegularFile(QFile &file, const QString &path, QString *reason)
{
    return openRegular(file, path, reason, true);
}

bool OpenRegularFileNotFollowing(QFile &file, const QString &path, QString *reason)
{
    return openRegular(file, path, reason, false);
}

bool MakeOwnFolders(const QString &path, QStringList *made)
{
    const QByteArray full = EncodeFileName(path);
    struct stat st = {};
    if (::stat(full.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // The parents first, then this one; a folder another process makes
    // meanwhile is as good.
    qsizetype cut = full.size();
    while (cut > 0 && full.at(cut - 1) == '/')
        --cut;
    const qsizetype slash = full.lastIndexOf('/', cut - 1);
    if (slash > 0 && !MakeOwnFolders(DecodeFileName(full.left(slash)), made))
        return false;
    // 0755, masked by the umask as well: never group or others' write.
    if (::mkdir(full.constData(), 0755) != 0)
        return errno == EEXIST && ::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    if (made)
        made->append(path);
    return true;
}

bool RemoveFile(const QString &path, QString *reason)
{
    if (::unlink(EncodeFileName(path).constData()) == 0)
        return true;
    *reason = systemReason(errno);
    return false;
}

bool EntryExists(const QString &path)
{
    struct stat st = {};
    return ::lstat(EncodeFileName(path).constData(), &st) == 0;
}

QString SpecialFileKind(const QString &path)
{
    return InspectEntry(path).special;
}

QString FileIdentity(const QString &path)
{
    return InspectEntry(path).identity;
}

EntryInfo InspectEntry(const QString &path)
{
    EntryInfo info;
    struct stat st = {};
    if (::lstat(EncodeFileName(path).constData(), &st) != 0)
        return info;
    info.exists = true;
    info.isLink = S_ISLNK(st.st_mode);
    info.isFolder = S_ISDIR(st.st_mode);
    info.isRegular = S_ISREG(st.st_mode);
    info.readOnly = info.isRegular && (st.st_mode & S_IWUSR) == 0;
    info.special = kindOfMode(st.st_mode);
    info.size = qint64(st.st_size);
    info.identity = QStringLiteral("%1:%2:%3:%4.%5")
                        .arg(quint64(st.st_dev))
                        .arg(quint64(st.st_ino))
                        .arg(qint64(st.st_size))
                        .arg(qint64(st.st_mtim.tv_sec))
                        .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
    return info;
}

QByteArray ReadLinkTarget(const QString &path)
{
    const QByteArray name = EncodeFileName(path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    // No link on Linux holds PATH_MAX bytes or more; a longer answer means
    // the name was no link to read just now.
    std::array<char, PATH_MAX + 1> target{};
    const ssize_t length = ::readlink(name.constData(), target.data(), target.size());
    if (length < 0 || size_t(length) >= target.size())
        return {};
    return QByteArray(target.data(), length);
}

#else

namespace {

// The name CreateFileW is given: the path as it is, so that the system
// resolves a device name in it (NUL, CON, COM1, also "C:\x\nul.bmp") as
// it does for every program; Qt's own open makes each path absolute under
// "\\?\", where such a name is neither device nor file but an invalid
// name. Only a path too long for that form takes the long one.
QString nameToOpen(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    if (native.size() < MAX_PATH || native.startsWith(QLatin1String("\\\\")))
        return native;
    return QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

bool OpenRegularFile(QFile &file, const QString &path, QString *reason)
{
    if (QFileInfo(path).isDir()) {
        *reason = SafeFileText::tr("it is a folder, not a file");
        return false;
    }
    const QString name = nameToOpen(path);
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(name.utf16()), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *reason = qt_error_string(static_cast<int>(GetLastError()));
        return false;
    }
    // Device names (CON, NUL, COM1) open as character devices, pipes as
    // pipes; only files on a disk are read.
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(handle);
        *reason = type == FILE_TYPE_PIPE ? SafeFileText::tr("it is a named pipe, not a file")
                                         : SafeFileText::tr("it is a device, not a file");
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        *reason = qt_error_string(ERROR_TOO_MANY_OPEN_FILES);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *reason = file.errorString();
        _close(fd);
        return false;
    }
    return true;
}

bool OpenRegularFileNotFollowing(QFile &file, const QString &path, QString *reason)
{
    // Links on Windows need rights a player seldom has (ReadLinkTarget).
    return OpenRegularFile(file, path, reason);
}

bool MakeOwnFolders(const QString &path, QStringList *made)
{
    // Windows folders take their rights from their parent.
    QStringList missing;
    for (QString at = QDir::cleanPath(path); !at.isEmpty() && !QFileInfo(at).exists();) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at)
            break;
        at = parent;
    }
    if (!QDir().mkpath(path))
        return false;
    if (made)
        *made += missing;
    return true;
}

bool RemoveFile(const QString &path, QString *reason)
{
    QFile file(path);
    if (file.remove())
        return true;
    *reason = file.errorString();
    return false;
}

bool EntryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString SpecialFileKind(const QString &path)
{
    Q_UNUSED(path);
    return {};
}

QString FileIdentity(const QString &path)
{
    return InspectEntry(path).identity;
}

EntryInfo InspectEntry(const QString &path)
{
    EntryInfo entry;
    const QFileInfo info(path);
    entry.isLink = info.isSymLink();
    entry.exists = info.exists() || entry.isLink;
    if (!entry.exists)
        return entry;
    entry.isFolder = info.isDir() && !entry.isLink;
    entry.isRegular = info.isFile() && !entry.isLink;
    entry.readOnly = entry.isRegular && !info.permission(QFileDevice::WriteOwner);
    entry.size = info.size();
    if (info.exists())
        entry.identity = QStringLiteral("%1:%2:%3")
                             .arg(info.absoluteFilePath())
                             .arg(info.size())
                             .arg(info.lastModified().toMSecsSinceEpoch());
    return entry;
}

QByteArray ReadLinkTarget(const QString &path)
{
    // Links on Windows need rights a player seldom has; a linked crosshair
    // is kept by its content there.
    Q_UNUSED(path);
    return {};
}

#endif

} // namespace vantori
