#include "filereplace.h"

#include "programfolders.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
constexpr int kNameAttempts = 16;

QString osReason()
{
#ifdef Q_OS_WIN
    return qt_error_string(static_cast<int>(GetLastError()));
#else
    return QString::fromLocal8Bit(std::strerror(errno));
#endif
}

ReplaceResult targetFailure(const QString &reason)
{
    return ReplaceResult::failure(ReplaceResult::Side::Target, reason);
}

ReplaceResult renameOver(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    const bool ok = ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
    return ok ? ReplaceResult() : targetFailure(osReason());
}

bool isAlreadyTaken()
{
#ifdef Q_OS_WIN
    const DWORD code = GetLastError();
    return code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
#else
    return errno == EEXIST;
#endif
}

// How giving a fresh file a name of its own went; `taken` when another file
// has that name.
struct NewName
{
    ReplaceResult result;
    bool taken = false;
};

// Gives `from` the name `to` unless `to` is taken. Where the file system
// cannot rename without replacing, a hard link does the same job.
NewName renameNew(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                                MOVEFILE_WRITE_THROUGH);
#else
    const QByteArray fromName = QFile::encodeName(from);
    const QByteArray toName = QFile::encodeName(to);
#ifdef Q_OS_LINUX
    bool ok = ::renameat2(AT_FDCWD, fromName.constData(), AT_FDCWD, toName.constData(), RENAME_NOREPLACE) == 0;
    const bool tryLink = !ok && (errno == EINVAL || errno == ENOSYS);
#else
    bool ok = false;
    const bool tryLink = true;
#endif
    if (tryLink) {
        ok = ::link(fromName.constData(), toName.constData()) == 0;
        if (ok)
            ::unlink(fromName.constData());
    }
#endif
    if (ok)
        return {};
    const bool taken = isAlreadyTaken();
    return {targetFailure(osReason()), taken};
}

ReplaceResult syncToDisk(QFile &file)
{
    if (!file.flush())
        return targetFailure(file.errorString());
#ifdef Q_OS_WIN
    const bool ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    const bool ok = ::fsync(file.handle()) == 0;
#endif
    return ok ? ReplaceResult() : targetFailure(osReason());
}

// Makes the rename itself durable; best effort, as not every file system
// lets a folder be opened for this.
void syncFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

// Opens `file` as a new, uniquely named file in `folder`; O_EXCL semantics
// make the creation fail on any existing name, links included.
ReplaceResult openStagingFile(const QString &folder, QFile &file)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
        file.setFileName(JoinPath(folder, StagingPrefix() + suffix + QStringLiteral(".tmp")));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {};
        if (QFileInfo(file.fileName()).exists() || QFileInfo(file.fileName()).isSymLink())
            continue; // an unlikely clash of names: draw another
        return targetFailure(file.errorString());
    }
    return targetFailure(file.errorString());
}

ReplaceResult copyContent(QFile &in, QFile &out)
{
    QByteArray buffer;
    for (;;) {
        buffer = in.read(kChunkBytes);
        if (in.error() != QFileDevice::NoError)
            return ReplaceResult::failure(ReplaceResult::Side::Source, in.errorString());
        if (buffer.isEmpty())
            return {};
        if (out.write(buffer) != buffer.size())
            return targetFailure(out.errorString());
    }
}

} // namespace

QString StagingPrefix()
{
    return QStringLiteral(".vantori-staging-");
}

namespace {

// Writes through `fill` into a fresh file in targetFolder, flushes it to disk
// and hands it to `publish` to be given its final name; removes the fresh
// file on any failure. The result is publish's when all went well.
template<typename Fill, typename Publish>
ReplaceResult writeThroughStaging(const QString &targetFolder, Fill fill, Publish publish)
{
    QFile out;
    if (ReplaceResult opened = openStagingFile(targetFolder, out); !opened.ok)
        return opened;

    ReplaceResult result = fill(out);
    if (result.ok)
        result = syncToDisk(out);
    out.close();
    if (result.ok)
        result = publish(out.fileName());
    if (!result.ok) {
        QFile::remove(out.fileName());
        return result;
    }
    syncFolder(targetFolder);
    return result;
}

template<typename Fill>
ReplaceResult replaceThroughStaging(const QString &targetFolder, const QString &targetName, Fill fill)
{
    return writeThroughStaging(targetFolder, fill, [&](const QString &staging) {
        return renameOver(staging, JoinPath(targetFolder, targetName));
    });
}

} // namespace

ReplaceResult ReplaceFileWithCopy(const QString &source, const QString &targetFolder, const QString &targetName)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return ReplaceResult::failure(ReplaceResult::Side::Source, in.errorString());
    return replaceThroughStaging(targetFolder, targetName, [&](QFile &out) { return copyContent(in, out); });
}

ReplaceResult ReplaceFileWithBytes(const QByteArray &content, const QString &targetFolder, const QString &targetName)
{
    return replaceThroughStaging(targetFolder, targetName, [&](QFile &out) {
        if (out.write(content) == content.size())
            return ReplaceResult();
        return targetFailure(out.errorString());
    });
}

ReplaceResult CopyToNewFile(const QString &source, const QString &targetFolder, const QStringList &names)
{
    Q_ASSERT(!names.isEmpty());
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return ReplaceResult::failure(ReplaceResult::Side::Source, in.errorString());
    const auto fill = [&](QFile &out) { return copyContent(in, out); };
    const auto publish = [&](const QString &staging) {
        NewName named;
        for (const QString &name : names) {
            named = renameNew(staging, JoinPath(targetFolder, name));
            if (named.result.ok) {
                named.result.name = name;
                return named.result;
            }
            if (!named.taken)
                return named.result;
        }
        return named.result;
    };
    return writeThroughStaging(targetFolder, fill, publish);
}

} // namespace vantori
