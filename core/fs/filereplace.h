#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace vantori {

class PendingFlush;

// Replacing a file so that, at every instant, it is either the old file whole
// or the new file whole: the new bytes go to a fresh file beside the target,
// are flushed to disk, and that file is renamed over the target. A killed
// process can leave only the fresh file behind, never a partial target.
// Not QSaveFile: in Qt 6.4 it committed an empty file after ENOSPC on a
// buffered write, and it writes through a symbolic link to the link's target.

// How a replacement went. On failure, which file it failed on and the
// operating system's words; the caller says it in a player's words.
struct [[nodiscard]] ReplaceResult
{
    enum class Side { None, Source, Target };
    // How the new file got its content.
    enum class Made { Copy, Reflink, HardLink };
    bool ok = false;
    Side side = Side::None;
    QString reason;
    QString name; // CopyToNewFile, KeepFileAsNew: the name the new file was given
    // ContentDigest::text() of the bytes, when they passed through the
    // program (a copy); empty for a reflink or a link.
    QString digest;
    Made made = Made::Copy;

    static ReplaceResult success()
    {
        ReplaceResult done;
        done.ok = true;
        return done;
    }
    static ReplaceResult failure(Side side, const QString &reason)
    {
        ReplaceResult failed;
        failed.ok = false;
        failed.side = side;
        failed.reason = reason;
        return failed;
    }
};

// Copies `source` byte for byte over targetFolder + separator + targetName. The fresh file is created
// exclusively (it never follows a link, never reuses a file left by an
// earlier run) with the permissions a newly copied file gets. A target that
// is a symbolic link is replaced as a link: the file it points to is not
// written. On failure nothing but the fresh file is touched, and it is
// removed again.
ReplaceResult ReplaceFileWithCopy(const QString &source, const QString &targetFolder, const QString &targetName);

// The same from `source` opened already (by OpenRegularFile), read from
// where it stands. The new file takes the target's name only once the
// flushes started on `before` are done (and its own data is on disk).
ReplaceResult ReplaceFileWithCopy(QFile &source, const QString &targetFolder, const QString &targetName,
                                  PendingFlush *before = nullptr);

// Replaces targetFolder + separator + targetName with `content`, the same
// way, for the program's own records: the new file is never writable by
// group or others, whatever the umask.
ReplaceResult ReplaceFileWithBytes(const QByteArray &content, const QString &targetFolder, const QString &targetName);

// The same without waiting for the disk: a crash soon after may leave the
// old file, or on some file systems an empty one, but never part of the new
// content under the name. For records that may be lost.
ReplaceResult ReplaceFileWithBytesUnflushed(const QByteArray &content, const QString &targetFolder,
                                            const QString &targetName);

// The same for a record rewritten often: the new content is written over
// the file named spareName beside it (made, or the record's version before
// the last), and the two names are then swapped in one step (Linux's
// RENAME_EXCHANGE), so that the name always holds one whole version and the
// spare keeps the one before. Nothing is freed and no new file is made, so
// nothing waits for the disk: a rename over the record made ext4 write the
// new file at once and free the old one's blocks, about 0.12 ms an install.
// After a power cut the record may be an older version, or damaged, as an
// unflushed one may always be. Where the swap cannot be made it is
// ReplaceFileWithBytesUnflushed.
ReplaceResult ReplaceFileWithBytesBesideSpare(const QByteArray &content, const QString &targetFolder,
                                              const QString &targetName, const QString &spareName);

// Copies `source` into a fresh file in targetFolder, the same way, and gives
// it the first of `names` that is not taken; an existing file is never
// replaced, even by another process racing for the same name. The result
// names the one used. Fails when every name is taken. The copy gets no
// permission that `source` lacks (its bits, masked by the umask), so it is
// never readable by more users than the file it copies.
ReplaceResult CopyToNewFile(const QString &source, const QString &targetFolder, const QStringList &names);

// Keeps `source` in targetFolder under the first free one of `names`, as
// CopyToNewFile does, by the cheapest means that leaves the kept file
// unchanged by anything done to the source afterwards: a hard link when
// `mayLink` and the source is ours alone (a regular file of this user with
// no other link and no write permission for anyone else; the caller then
// replaces it by rename, never writing it in place, so the one file behind
// both names is never written again), else a reflink (a copy that shares
// the blocks until either is written, on file systems that have them),
// else a copy; the last two in one fresh file. A link has the source's own
// permissions, a copy and a reflink no more than it. The new name is
// flushed to disk before this returns, or when `folderFlush` is given that
// flush is started on it, and the caller waits for it before the source's
// own name is replaced or removed. `source` is opened once, without
// following a link, and kept from that descriptor: a link in its place
// fails on the Source side.
ReplaceResult KeepFileAsNew(const QString &source, const QString &targetFolder, const QStringList &names, bool mayLink,
                            PendingFlush *folderFlush = nullptr);

// Moves `from` into targetFolder under the first free one of `names`: a
// rename, or across file systems a copy (a link as a link) whose original
// is removed only once the copy is whole. The rename's flush of
// targetFolder is started on `folderFlush` when one is given, for the
// caller to wait for, else made at once.
ReplaceResult MoveToNewFile(const QString &from, const QString &targetFolder, const QStringList &names,
                            PendingFlush *folderFlush = nullptr);

// Replaces the target like ReplaceFileWithCopy (`before` included), the new
// file taking the permissions of `source` as CopyToNewFile gives them, by a
// reflink where the file system has them: for putting back a kept copy.
ReplaceResult ReplaceFileWithKeptCopy(const QString &source, const QString &targetFolder, const QString &targetName,
                                      PendingFlush *before = nullptr);

// Replaces the target with a symbolic link holding `linkTarget`, made under
// a fresh name and renamed over it once the flushes on `before` are done.
// Not on Windows.
ReplaceResult ReplaceFileWithLink(const QByteArray &linkTarget, const QString &targetFolder, const QString &targetName,
                                  PendingFlush *before = nullptr);

// Makes a symbolic link holding `linkTarget` under the first of `names`
// that is free in targetFolder, as CopyToNewFile does for a copy; its
// folder's flush as KeepFileAsNew does it.
ReplaceResult LinkToNewFile(const QByteArray &linkTarget, const QString &targetFolder, const QStringList &names,
                            PendingFlush *folderFlush = nullptr);

// Sources are opened as OpenRegularFile (safefile.h) opens them: a pipe or
// a device is refused, never read. A write that stops short is reported
// with the system's reason.

// Prefix of the fresh files, hidden so that file lists do not offer them.
QString StagingPrefix();

// A fresh file's name, drawn at random; in small letters only.
QString NewStagingFileName();

// Whether `name` is one of the fresh files' names: the prefix, 13 base-36
// digits, ".tmp". A killed process may leave such a file behind.
bool IsStagingFileName(const QString &name);

} // namespace vantori
