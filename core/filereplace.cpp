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

bool renameOver(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
#else
    const bool ok = ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
    if (!ok)
        *reason = osReason();
    return ok;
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

// Gives `from` the name `to` unless `to` is taken; sets *taken when it is.
// Where the file system cannot rename without replacing, a hard link does
// the same job.
bool renameNew(const QString &from, const QString &to, bool *taken, QString *reason)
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
    *taken = !ok && isAlreadyTaken();
    if (!ok)
        *reason = osReason();
    return ok;
}

bool syncToDisk(QFile &file, QString *reason)
{
    if (!file.flush()) {
        *reason = file.errorString();
        return false;
    }
#ifdef Q_OS_WIN
    const bool ok = FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(file.handle())));
#else
    const bool ok = ::fsync(file.handle()) == 0;
#endif
    if (!ok)
        *reason = osReason();
    return ok;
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

// Opens a new, uniquely named file in `folder`; O_EXCL semantics make the
// creation fail on any existing name, links included.
bool openStagingFile(const QString &folder, QFile &file, QString *reason)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
        file.setFileName(JoinPath(folder, StagingPrefix() + suffix + QStringLiteral(".tmp")));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (QFileInfo(file.fileName()).exists() || QFileInfo(file.fileName()).isSymLink())
            continue; // an unlikely clash of names: draw another
        *reason = file.errorString();
        return false;
    }
    *reason = file.errorString();
    return false;
}

bool copyContent(QFile &in, QFile &out, ReplaceError *error)
{
    QByteArray buffer;
    for (;;) {
        buffer = in.read(kChunkBytes);
        if (in.error() != QFileDevice::NoError) {
            *error = {ReplaceError::Side::Source, in.errorString()};
            return false;
        }
        if (buffer.isEmpty())
            return true;
        if (out.write(buffer) != buffer.size()) {
            *error = {ReplaceError::Side::Target, out.errorString()};
            return false;
        }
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
// file on any failure.
template<typename Fill, typename Publish>
bool writeThroughStaging(const QString &targetFolder, ReplaceError *error, Fill fill, Publish publish)
{
    QFile out;
    QString reason;
    if (!openStagingFile(targetFolder, out, &reason)) {
        *error = {ReplaceError::Side::Target, reason};
        return false;
    }

    bool ok = fill(out);
    if (ok && !syncToDisk(out, &reason)) {
        *error = {ReplaceError::Side::Target, reason};
        ok = false;
    }
    out.close();
    if (ok && !publish(out.fileName(), &reason)) {
        *error = {ReplaceError::Side::Target, reason};
        ok = false;
    }
    if (!ok) {
        QFile::remove(out.fileName());
        return false;
    }
    syncFolder(targetFolder);
    return true;
}

template<typename Fill>
bool replaceThroughStaging(const QString &targetFolder, const QString &targetName, ReplaceError *error, Fill fill)
{
    return writeThroughStaging(targetFolder, error, fill, [&](const QString &staging, QString *reason) {
        return renameOver(staging, JoinPath(targetFolder, targetName), reason);
    });
}

} // namespace

bool ReplaceFileWithCopy(const QString &source, const QString &targetFolder, const QString &targetName,
                         ReplaceError *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = {ReplaceError::Side::Source, in.errorString()};
        return false;
    }
    return replaceThroughStaging(targetFolder, targetName, error,
                                 [&](QFile &out) { return copyContent(in, out, error); });
}

bool ReplaceFileWithBytes(const QByteArray &content, const QString &targetFolder, const QString &targetName,
                          ReplaceError *error)
{
    return replaceThroughStaging(targetFolder, targetName, error, [&](QFile &out) {
        if (out.write(content) == content.size())
            return true;
        *error = {ReplaceError::Side::Target, out.errorString()};
        return false;
    });
}

bool CopyToNewFile(const QString &source, const QString &targetFolder, const QStringList &names, QString *chosenName,
                   ReplaceError *error)
{
    Q_ASSERT(!names.isEmpty());
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = {ReplaceError::Side::Source, in.errorString()};
        return false;
    }
    const auto fill = [&](QFile &out) { return copyContent(in, out, error); };
    const auto publish = [&](const QString &staging, QString *reason) {
        for (const QString &name : names) {
            bool taken = false;
            if (renameNew(staging, JoinPath(targetFolder, name), &taken, reason)) {
                *chosenName = name;
                return true;
            }
            if (!taken)
                return false;
        }
        return false;
    };
    return writeThroughStaging(targetFolder, error, fill, publish);
}

} // namespace vantori
