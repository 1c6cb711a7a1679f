#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vantori {

// Replacing a file so that, at every instant, it is either the old file whole
// or the new file whole: the new bytes go to a fresh file beside the target,
// are flushed to disk, and that file is renamed over the target. A killed
// process can leave only the fresh file behind, never a partial target.
// Not QSaveFile: in Qt 6.4 it committed an empty file after ENOSPC on a
// buffered write, and it writes through a symbolic link to the link's target.

// How a replacement went. On failure, which file it failed on and the
// operating system's words; the caller says it in a player's words.
struct ReplaceResult
{
    enum class Side { None, Source, Target };
    bool ok = true;
    Side side = Side::None;
    QString reason;
    QString name; // CopyToNewFile: the name the new file was given

    static ReplaceResult failure(Side side, const QString &reason) { return {false, side, reason, QString()}; }
};

// Copies `source` byte for byte over targetFolder + separator + targetName. The fresh file is created
// exclusively (it never follows a link, never reuses a file left by an
// earlier run) with the permissions a newly copied file gets. A target that
// is a symbolic link is replaced as a link: the file it points to is not
// written. On failure nothing but the fresh file is touched, and it is
// removed again.
ReplaceResult ReplaceFileWithCopy(const QString &source, const QString &targetFolder, const QString &targetName);

// Replaces targetFolder + separator + targetName with `content`, the same way.
ReplaceResult ReplaceFileWithBytes(const QByteArray &content, const QString &targetFolder, const QString &targetName);

// Copies `source` into a fresh file in targetFolder, the same way, and gives
// it the first of `names` that is not taken; an existing file is never
// replaced, even by another process racing for the same name. The result
// names the one used. Fails when every name is taken.
ReplaceResult CopyToNewFile(const QString &source, const QString &targetFolder, const QStringList &names);

// Prefix of the fresh files, hidden so that file lists do not offer them.
QString StagingPrefix();

} // namespace vantori
