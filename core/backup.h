#pragma once

#include "programfolders.h"
#include "result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vantori {

// Copies of the crosshairs the program replaced or removed, kept beside the
// startup file in the settings folder (the ini folder, or the user settings
// folder of an installed copy) so that any of them can be put back. Each is named
// by the moment it was kept, h_reticle-YYYYMMDD-HHMMSS-mmm.bmp in UTC, and
// ordered by the time its name holds, whatever the clock's time zone does.
// A crosshair that is a symbolic link is kept as a link, never by the
// content it points to; a copy has no permission its crosshair lacked.

// How many copies are kept; older ones are pruned.
constexpr int kKeptCrosshairBackups = 10;

// SettingsFolder(folders) + "backup" + separator
QString CrosshairBackupFolder(const ProgramFolders &folders);

// The kept copies' paths, newest first. Other files in the folder, and
// names that do not hold a valid time, are not counted.
QStringList CrosshairBackups(const ProgramFolders &folders);

// When the copy at `backupPath` was kept, read from its name; invalid when
// the name is not a backup's.
QDateTime CrosshairBackupTime(const QString &backupPath);

// Keeps a copy of the file at crosshairPath, written whole or not at all,
// under a name newer than every copy already kept (a link as a link).
// Nothing is stored when the file is byte for byte the newest copy (a link:
// the same link) or there is none; the value is then empty, else the new
// copy's path.
ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const ProgramFolders &folders);

// Removes the copies beyond the newest kKeptCrosshairBackups. Best effort:
// a copy that cannot be removed now is pruned next time.
void PruneCrosshairBackups(const ProgramFolders &folders);

// True when the two files can be read and hold the same bytes, or are both
// links holding the same text.
bool SameFileContent(const QString &first, const QString &second);

} // namespace vantori
