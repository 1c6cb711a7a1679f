#pragma once

#include "keptcopyindex.h"
#include "programfolders.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace vantori {

// Where the copies of replaced crosshairs are kept, and what each is.
//
// Every base folder has a folder of its own for them, so that a copy is
// only ever put back into the base folder it was taken from:
//
//   KeptCopiesFolder(folders)        ini/backup/ of a portable copy, the
//                                    player's data folder's backup/ of an
//                                    installed one
//     Tribes-base-1a2b3c4d/          KeptCopiesFolderName(baseFolder): the
//                                    base folder's last two names and a
//                                    digest of its whole path
//       h_reticle-YYYYMMDD-HHMMSS-mmm.bmp    one kept copy, named in UTC by
//                                    the moment it was kept
//       kept-copies.json             the base folder's path, and where each
//                                    copy came from (keptcopyindex.h)
//       .kept-copies.json.spare      its version before the last, which the
//                                    next is written over
//
// Copies are ordered by the time their names hold, whatever the clock's
// time zone does. Copies made before base folders had folders of their own
// lie in KeptCopiesFolder itself, or in the settings folder's backup/ of an
// installed copy; they belong to whichever base folder is in effect first:
// they are listed with it, and the first operation on it moves them into
// its folder.

// The folder that holds every base folder's kept copies, with a separator.
QString KeptCopiesFolder(const ProgramFolders &folders);

// The same, given SettingsFolder(folders) found already: finding it asks
// the file system.
QString KeptCopiesFolder(const ProgramFolders &folders, const QString &settingsFolder);

// The name of baseFolder's own folder in it: its last two names, letters,
// digits, '-', '_' and '.' only, and 8 hex digits of a digest of the
// folder's canonical path (links resolved, so every spelling of one folder
// has one name; a folder whose path is too long to resolve is named by its
// device and inode), e.g. "Tribes-base-1a2b3c4d".
QString KeptCopiesFolderName(const QString &baseFolder);

// KeptCopiesFolder(folders) + KeptCopiesFolderName(baseFolder) + separator.
QString CrosshairBackupFolder(const QString &baseFolder, const ProgramFolders &folders);

// One kept copy.
struct KeptCrosshair
{
    QString path;
    QDateTime keptAt; // from its name, UTC
    bool isLink = false;
    // What its record says; empty when there is none (a copy made before
    // records were kept, or a damaged record).
    KeptCopyRecord record;
};

// baseFolder's kept copies, newest first: those in its folder and those
// from before that are not yet anyone's. Other files, and names that do not
// hold a valid time, are not counted.
QList<KeptCrosshair> KeptCrosshairs(const QString &baseFolder, const ProgramFolders &folders);

// Their paths, in the same order.
QStringList CrosshairBackups(const QString &baseFolder, const ProgramFolders &folders);

// When the copy at `backupPath` was kept, read from its name; invalid when
// the name is not a kept copy's.
QDateTime CrosshairBackupTime(const QString &backupPath);

// A kept copy's name for the moment `when`.
QString CrosshairBackupName(const QDateTime &when);

// Moves the copies from before that are no one's yet into baseFolder's
// folder, keeping their names (and so their order), never replacing a
// file; a copy that cannot be moved stays where it is and is still listed.
// Also moves those of the settings folder into the data folder. Call it
// only while holding the operation's locks.
void AdoptEarlierKeptCopies(const QString &baseFolder, const ProgramFolders &folders);

// How the player is told about a kept copy: "red-dot.bmp, installed
// 22 Dec 21:40", or "h_reticle.bmp, kept 22 Dec 21:40" when it is not
// known where it came from; local time.
QString DescribeKeptCrosshair(const KeptCrosshair &kept);

// The time the list shows for it: when it was installed, else when it was
// kept.
QDateTime KeptCrosshairTime(const KeptCrosshair &kept);

} // namespace vantori
