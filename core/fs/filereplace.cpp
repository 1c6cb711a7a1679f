// Over 400 lines because replacing a file whole, keeping a copy of what it
// replaces and restoring one share the same staging, copying, renaming and
// flushing steps, each a short function here; split, they would need a
// header of internals only this file uses.
#include "filereplace.h"

#include "contentdigest.h"
#include "directwriter.h"
#include "paths.h"
#include "pendingflush.h"
#include "safefile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif

namespace vantori {

namespace {

constexpr qint64 kChunkBytes = 1 << 20;
// A file that says it is smaller (or empty, as some system files do while
// they hold bytes) is still read in pieces of this many.
constexpr qint64 kSmallestChunkBytes = 64 << 10;
constexpr int kNameAttempts = 16;
// Base-36 digits in a staging file's name.
constexpr qsizetype kStagingDigits = 13;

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
    const bool ok = ::rename(EncodeFileName(from).constData(), EncodeFileName(to).constData()) == 0;
#endif
    return ok ? ReplaceResult::success() : targetFailure(osReason());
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
    bool otherFileSystem = false; // the name is on another file system
};

#ifndef Q_OS_WIN
// A file system that has no hard links (FAT, exFAT through FUSE).
bool noHardLinks(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EMLINK;
}

// The last way to take a name without replacing a file: it is claimed by
// an exclusive create, which fails on any existing name, and the fresh file
// is renamed over the empty file just made.
bool claimThenRename(const QByteArray &from, const QByteArray &to)
{
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    const int error = errno;
    ::unlink(to.constData());
    errno = error;
    return false;
}
#endif

// Gives `from` the name `to` unless `to` is taken. Where the file system
// cannot rename without replacing, a hard link does the same job.
NewName renameNew(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    const bool ok = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                                MOVEFILE_WRITE_THROUGH);
#else
    const QByteArray fromName = EncodeFileName(from);
    const QByteArray toName = EncodeFileName(to);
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
        else if (noHardLinks(errno))
            ok = claimThenRename(fromName, toName);
    }
#endif
    if (ok)
        return {ReplaceResult::success()};
    const bool taken = isAlreadyTaken();
#ifdef Q_OS_WIN
    const bool otherFileSystem = GetLastError() == ERROR_NOT_SAME_DEVICE;
#else
    const bool otherFileSystem = errno == EXDEV;
#endif
    return {targetFailure(osReason()), taken, otherFileSystem};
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
    return ok ? ReplaceResult::success() : targetFailure(osReason());
}

// A fresh staging name in `folder`: the prefix, 13 base-36 digits of a
// random number, ".tmp". Only names of exactly this form are taken for
// ours when stale ones are cleaned up.
QString stagingPath(const QString &folder)
{
    return JoinPath(folder, NewStagingFileName());
}

// Opens `file` as a new, uniquely named file in `folder`, its path in
// *path; O_EXCL semantics make the creation fail on any existing name,
// links included. Unbuffered, so that a write that stops short is seen at
// once with the system's reason.
ReplaceResult openStagingFile(const QString &folder, QFile &file, QString *path)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *path = stagingPath(folder);
#ifndef Q_OS_WIN
        // By the name's own bytes, which need not be UTF-8 (safefile.h).
        const int fd = ::open(EncodeFileName(*path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
                return ReplaceResult::success();
            const QString reason = file.errorString();
            ::close(fd);
            ::unlink(EncodeFileName(*path).constData());
            return targetFailure(reason);
        }
        if (errno == EEXIST)
            continue; // an unlikely clash of names: draw another
        return targetFailure(osReason());
#else
        file.setFileName(*path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return ReplaceResult::success();
        if (QFileInfo(*path).exists() || QFileInfo(*path).isSymLink())
            continue;
        return targetFailure(file.errorString());
#endif
    }
    return targetFailure(osReason());
}

// Writes all of `data`. A write that stops short (a disk filling up) is
// tried again with the rest, so that the failure comes with the system's
// reason rather than none.
ReplaceResult writeAll(QFile &out, QByteArrayView data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const QByteArrayView rest = data.sliced(done);
        const qint64 written = out.write(rest.data(), rest.size());
        if (written < 0)
            return targetFailure(out.errorString());
        if (written == 0)
            return targetFailure(osReason());
        done += written;
    }
    return ReplaceResult::success();
}

// copyContent for a large file: each piece read (and its digest taken)
// while the one before is written past the cache (directwriter.h).
ReplaceResult copyContentDirect(QFile &in, DirectWriter &writer)
{
    ContentDigest digest;
    for (;;) {
        char *buffer = writer.nextBuffer();
        const qint64 got = in.read(buffer, DirectWriter::kPieceBytes);
        if (got < 0 || in.error() != QFileDevice::NoError)
            return ReplaceResult::failure(ReplaceResult::Side::Source, in.errorString());
        if (got == 0)
            break;
        digest.add(QByteArrayView(buffer, got));
        if (!writer.write(got))
            break;
    }
    QString reason;
    if (!writer.finish(&reason))
        return targetFailure(reason);
    ReplaceResult done = ReplaceResult::success();
    done.digest = digest.text();
    return done;
}

// Copies the bytes and takes their digest on the way, which costs next to
// nothing while they are in hand. One buffer serves the whole copy, no
// larger than the file needs: a fresh megabyte for every read cost a small
// file more than its copy did.
ReplaceResult copyContent(QFile &in, QFile &out)
{
    const qint64 size = in.size() - in.pos();
    if (size >= DirectWriter::kSmallestFileBytes) {
        DirectWriter writer(out.handle());
        if (writer.begin())
            return copyContentDirect(in, writer);
    }
    QByteArray buffer(qsizetype(std::clamp<qint64>(size + 1, kSmallestChunkBytes, kChunkBytes)), Qt::Uninitialized);
    ContentDigest digest;
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0 || in.error() != QFileDevice::NoError)
            return ReplaceResult::failure(ReplaceResult::Side::Source, in.errorString());
        if (got == 0) {
            ReplaceResult done = ReplaceResult::success();
            done.digest = digest.text();
            return done;
        }
        const QByteArrayView chunk(buffer.constData(), got);
        digest.add(chunk);
        if (ReplaceResult written = writeAll(out, chunk); !written.ok)
            return written;
    }
}

// Gives `out` the content of `in` as a reflink (FICLONE): the blocks are
// shared until either file is written, so nothing is read or written now.
// False where the file system has no reflinks, or the two lie on different
// ones.
bool reflink(QFile &in, QFile &out)
{
#ifdef Q_OS_LINUX
    return ::ioctl(out.handle(), FICLONE, in.handle()) == 0;
#else
    Q_UNUSED(in);
    Q_UNUSED(out);
    return false;
#endif
}

#ifndef Q_OS_WIN
bool noPermissionBits(int error)
{
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP || error == ENOTSUP;
}
#endif

// Gives `out`, just created with the permissions of a new file, no more
// than `in` has: a copy is never readable by more users than its source.
ReplaceResult limitPermissions(QFile &in, QFile &out)
{
#ifndef Q_OS_WIN
    struct stat source = {};
    struct stat made = {};
    if (::fstat(in.handle(), &source) != 0 || ::fstat(out.handle(), &made) != 0)
        return targetFailure(osReason());
    // A file system without permission bits (FAT through FUSE) has no
    // modes to limit: its files are as readable as its mount makes them.
    if (::fchmod(out.handle(), made.st_mode & source.st_mode & 07777) != 0 && !noPermissionBits(errno))
        return targetFailure(osReason());
#else
    Q_UNUSED(in);
    Q_UNUSED(out);
#endif
    return ReplaceResult::success();
}

ReplaceResult copyLimited(QFile &in, QFile &out)
{
    if (ReplaceResult limited = limitPermissions(in, out); !limited.ok)
        return limited;
    return copyContent(in, out);
}

// copyLimited, by a reflink where the file system can.
ReplaceResult cloneOrCopyLimited(QFile &in, QFile &out)
{
    if (ReplaceResult limited = limitPermissions(in, out); !limited.ok)
        return limited;
    if (reflink(in, out)) {
        ReplaceResult cloned = ReplaceResult::success();
        cloned.made = ReplaceResult::Made::Reflink;
        return cloned;
    }
    return copyContent(in, out);
}

// Whether a hard link to the open file `in` could be changed by no one but
// this user: a regular file of ours, with no other name (no link someone
// else made beforehand) and no write permission for group or others.
bool ownedAlone(QFile &in)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    return ::fstat(in.handle(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1
           && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
#else
    Q_UNUSED(in);
    return false;
#endif
}

// Sources are opened as OpenRegularFile opens them: a pipe or a device is
// refused, never read.
ReplaceResult openSource(QFile &in, const QString &source)
{
    QString reason;
    if (OpenRegularFile(in, source, &reason))
        return ReplaceResult::success();
    return ReplaceResult::failure(ReplaceResult::Side::Source, reason);
}

} // namespace

QString StagingPrefix()
{
    return QStringLiteral(".vantori-staging-");
}

QString NewStagingFileName()
{
    const QString digits = QString::number(QRandomGenerator::global()->generate64(), 36);
    return StagingPrefix() + digits.rightJustified(kStagingDigits, QLatin1Char('0')) + QStringLiteral(".tmp");
}

bool IsStagingFileName(const QString &name)
{
    const QString prefix = StagingPrefix();
    const QLatin1String suffix(".tmp");
    if (name.size() != prefix.size() + kStagingDigits + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix))
        return false;
    const QStringView digits = QStringView(name).sliced(prefix.size(), kStagingDigits);
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z'); });
}

namespace {

enum class Flush { ToDisk, No };

// Makes targetFolder's new entry durable: now, or started on `later` for
// the caller to wait for.
void flushNewEntry(const QString &targetFolder, PendingFlush *later)
{
    if (later)
        later->start(targetFolder);
    else
        FlushFolder(targetFolder);
}

// Writes through `fill` into a fresh file in targetFolder, flushes it to disk
// (unless told not to) and hands it to `publish` to be given its final
// name, then flushes the folder (or starts that on `folderFlush`); removes
// the fresh file on any failure. The result is publish's when all went
// well.
template<typename Fill, typename Publish>
ReplaceResult writeThroughStaging(const QString &targetFolder, Fill fill, Publish publish, Flush flush = Flush::ToDisk,
                                  PendingFlush *folderFlush = nullptr)
{
    QFile out;
    QString staging;
    if (ReplaceResult opened = openStagingFile(targetFolder, out, &staging); !opened.ok)
        return opened;

    const ReplaceResult filled = fill(out);
    ReplaceResult result = filled;
    if (result.ok && flush == Flush::ToDisk)
        result = syncToDisk(out);
    out.close();
    if (result.ok)
        result = publish(staging);
    if (!result.ok) {
        QString ignored;
        RemoveFile(staging, &ignored);
        return result;
    }
    if (flush == Flush::ToDisk)
        flushNewEntry(targetFolder, folderFlush);
    result.digest = filled.digest;
    result.made = filled.made;
    return result;
}

// Renames the fresh file over targetFolder + separator + targetName once
// the flushes on `before` are done.
auto publishOver(const QString &targetFolder, const QString &targetName, PendingFlush *before)
{
    return [&targetFolder, &targetName, before](const QString &staging) {
        // A task beside the write that failed (the copy of what is
        // replaced could not be kept) leaves the target as it is.
        if (before && !before->wait())
            return targetFailure(QString());
        return renameOver(staging, JoinPath(targetFolder, targetName));
    };
}

template<typename Fill>
ReplaceResult replaceThroughStaging(const QString &targetFolder, const QString &targetName, Fill fill,
                                    PendingFlush *before = nullptr)
{
    return writeThroughStaging(targetFolder, fill, publishOver(targetFolder, targetName, before));
}

// Gives the fresh file the first of `names` that is free; the result names it.
auto publishUnder(const QString &targetFolder, const QStringList &names)
{
    return [&targetFolder, &names](const QString &staging) {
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
}

// The same for a symbolic link holding `linkTarget`: made under a fresh
// name (symlink() never replaces anything), then published.
template<typename Publish>
ReplaceResult linkThroughStaging(const QByteArray &linkTarget, const QString &targetFolder, Publish publish,
                                 PendingFlush *folderFlush = nullptr)
{
#ifndef Q_OS_WIN
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString staging = stagingPath(targetFolder);
        if (::symlink(linkTarget.constData(), EncodeFileName(staging).constData()) != 0) {
            if (errno == EEXIST)
                continue;
            return targetFailure(osReason());
        }
        ReplaceResult result = publish(staging);
        if (!result.ok) {
            ::unlink(EncodeFileName(staging).constData());
            return result;
        }
        flushNewEntry(targetFolder, folderFlush);
        return result;
    }
    return targetFailure(osReason());
#else
    Q_UNUSED(linkTarget);
    Q_UNUSED(targetFolder);
    Q_UNUSED(publish);
    Q_UNUSED(folderFlush);
    return targetFailure(QCoreApplication::translate("FileReplace", "links are not kept on Windows"));
#endif
}

} // namespace

ReplaceResult ReplaceFileWithCopy(const QString &source, const QString &targetFolder, const QString &targetName)
{
    QFile in;
    if (ReplaceResult opened = openSource(in, source); !opened.ok)
        return opened;
    return ReplaceFileWithCopy(in, targetFolder, targetName);
}

ReplaceResult ReplaceFileWithCopy(QFile &source, const QString &targetFolder, const QString &targetName,
                                  PendingFlush *before)
{
    return replaceThroughStaging(
        targetFolder, targetName, [&](QFile &out) { return copyContent(source, out); }, before);
}

ReplaceResult ReplaceFileWithKeptCopy(const QString &source, const QString &targetFolder, const QString &targetName,
                                      PendingFlush *before)
{
    QFile in;
    if (ReplaceResult opened = openSource(in, source); !opened.ok)
        return opened;
    return replaceThroughStaging(
        targetFolder, targetName, [&](QFile &out) { return cloneOrCopyLimited(in, out); }, before);
}

namespace {

// The program's own records (the startup file, the kept copies' record) are
// never writable by group or others, whatever the umask lets through.
ReplaceResult writeOwnRecord(QFile &out, const QByteArray &content)
{
#ifndef Q_OS_WIN
    struct stat made = {};
    if (::fstat(out.handle(), &made) == 0 && (made.st_mode & (S_IWGRP | S_IWOTH)) != 0
        && ::fchmod(out.handle(), made.st_mode & 07755) != 0 && !noPermissionBits(errno))
        return targetFailure(osReason());
#endif
    return writeAll(out, content);
}

} // namespace

ReplaceResult ReplaceFileWithBytes(const QByteArray &content, const QString &targetFolder, const QString &targetName)
{
    return replaceThroughStaging(targetFolder, targetName, [&](QFile &out) { return writeOwnRecord(out, content); });
}

ReplaceResult ReplaceFileWithBytesUnflushed(const QByteArray &content, const QString &targetFolder,
                                            const QString &targetName)
{
    return writeThroughStaging(
        targetFolder, [&](QFile &out) { return writeOwnRecord(out, content); },
        [&](const QString &staging) { return renameOver(staging, JoinPath(targetFolder, targetName)); }, Flush::No);
}

namespace {

#ifdef Q_OS_LINUX
// Opens the spare for writing over: only a regular file of this user with
// no other name, never through a link; anything else there is removed and
// made afresh. Like every record of the program's, it is never writable by
// group or others. -1 when that cannot be done.
int openSpare(const QByteArray &spare)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(spare.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        struct stat st = {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid()
            && ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || ::fchmod(fd, st.st_mode & 07755) == 0
                || noPermissionBits(errno)))
            return fd;
        if (fd >= 0)
            ::close(fd);
        if (::unlink(spare.constData()) != 0 && errno != ENOENT)
            return -1;
    }
    return -1;
}

// Writes `content` over the open spare from its start, then cuts it to
// that length.
bool writeOver(int fd, const QByteArray &content)
{
    qint64 done = 0;
    while (done < content.size()) {
        const QByteArrayView rest = QByteArrayView(content).sliced(done);
        const ssize_t put = ::pwrite(fd, rest.data(), size_t(rest.size()), off_t(done));
        if (put <= 0)
            return false;
        done += put;
    }
    return ::ftruncate(fd, off_t(content.size())) == 0;
}
#endif

} // namespace

ReplaceResult ReplaceFileWithBytesBesideSpare(const QByteArray &content, const QString &targetFolder,
                                              const QString &targetName, const QString &spareName)
{
#ifdef Q_OS_LINUX
    const QByteArray spare = EncodeFileName(JoinPath(targetFolder, spareName));
    const QByteArray target = EncodeFileName(JoinPath(targetFolder, targetName));
    struct stat now = {};
    const bool targetThere = ::lstat(target.constData(), &now) == 0;
    // A record that is not a regular file is replaced the usual way, and
    // so refused as before.
    if (!targetThere || S_ISREG(now.st_mode)) {
        const int fd = openSpare(spare);
        if (fd >= 0) {
            const bool written = writeOver(fd, content);
            ::close(fd);
            // No record yet: the spare is given its name, which replaces
            // nothing.
            if (written
                && (targetThere
                        ? ::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_EXCHANGE)
                        : ::renameat2(AT_FDCWD, spare.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE))
                       == 0)
                return ReplaceResult::success();
            ::unlink(spare.constData());
        }
    }
#else
    Q_UNUSED(spareName);
#endif
    return ReplaceFileWithBytesUnflushed(content, targetFolder, targetName);
}

ReplaceResult CopyToNewFile(const QString &source, const QString &targetFolder, const QStringList &names)
{
    Q_ASSERT(!names.isEmpty());
    QFile in;
    if (ReplaceResult opened = openSource(in, source); !opened.ok)
        return opened;
    return writeThroughStaging(
        targetFolder, [&](QFile &out) { return copyLimited(in, out); }, publishUnder(targetFolder, names));
}

namespace {

// Gives the open file `in` one more name, the first free one of `names` in
// targetFolder. By the descriptor, not the path: what was checked is what
// gets linked, even if the path changes meanwhile. Needs /proc.
ReplaceResult linkToNewName(QFile &in, const QString &targetFolder, const QStringList &names, PendingFlush *folderFlush)
{
#ifdef Q_OS_LINUX
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(in.handle());
    for (const QString &name : names) {
        const QByteArray target = EncodeFileName(JoinPath(targetFolder, name));
        if (::linkat(AT_FDCWD, opened.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
            flushNewEntry(targetFolder, folderFlush);
            ReplaceResult linked = ReplaceResult::success();
            linked.name = name;
            linked.made = ReplaceResult::Made::HardLink;
            return linked;
        }
        if (errno != EEXIST)
            return targetFailure(osReason());
    }
    return targetFailure(osReason());
#else
    Q_UNUSED(in);
    Q_UNUSED(targetFolder);
    Q_UNUSED(names);
    Q_UNUSED(folderFlush);
    return targetFailure(QStringLiteral("no links"));
#endif
}

} // namespace

ReplaceResult KeepFileAsNew(const QString &source, const QString &targetFolder, const QStringList &names, bool mayLink,
                            PendingFlush *folderFlush)
{
    Q_ASSERT(!names.isEmpty());
    // Opened once, without following a link: everything below works from
    // this descriptor, so a link put in the file's place meanwhile is
    // never followed to what it leads to.
    QFile in;
    QString reason;
    if (!OpenRegularFileNotFollowing(in, source, &reason))
        return ReplaceResult::failure(ReplaceResult::Side::Source, reason);
    // A link first: nothing is written but a name. Any failure (another
    // file system, no /proc, links not allowed) leaves a reflink or a copy
    // to be made, in one fresh file.
    if (mayLink && ownedAlone(in)) {
        if (ReplaceResult linked = linkToNewName(in, targetFolder, names, folderFlush); linked.ok)
            return linked;
    }
    return writeThroughStaging(
        targetFolder, [&](QFile &out) { return cloneOrCopyLimited(in, out); }, publishUnder(targetFolder, names),
        Flush::ToDisk, folderFlush);
}

ReplaceResult MoveToNewFile(const QString &from, const QString &targetFolder, const QStringList &names,
                            PendingFlush *folderFlush)
{
    Q_ASSERT(!names.isEmpty());
    NewName moved;
    for (const QString &name : names) {
        moved = renameNew(from, JoinPath(targetFolder, name));
        if (moved.result.ok) {
            flushNewEntry(targetFolder, folderFlush);
            moved.result.name = name;
            return moved.result;
        }
        if (!moved.taken)
            break;
    }
    if (!moved.otherFileSystem)
        return moved.result;
    const QByteArray link = ReadLinkTarget(from);
    ReplaceResult copied = link.isNull() ? CopyToNewFile(from, targetFolder, names)
                                         : LinkToNewFile(link, targetFolder, names);
    QString ignored;
    if (copied.ok)
        RemoveFile(from, &ignored);
    return copied;
}

ReplaceResult ReplaceFileWithLink(const QByteArray &linkTarget, const QString &targetFolder, const QString &targetName,
                                  PendingFlush *before)
{
    return linkThroughStaging(linkTarget, targetFolder, publishOver(targetFolder, targetName, before));
}

ReplaceResult LinkToNewFile(const QByteArray &linkTarget, const QString &targetFolder, const QStringList &names,
                            PendingFlush *folderFlush)
{
    Q_ASSERT(!names.isEmpty());
    return linkThroughStaging(linkTarget, targetFolder, publishUnder(targetFolder, names), folderFlush);
}

} // namespace vantori
