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
// by the moment it was kept, h_reticle-YYYYMMDD-HHMMSS-mmm.bmp in UTC, so
// that name order is time order whatever the clock's time zone does.

// How many copies are kept; older ones are pruned.
constexpr int kKeptCrosshairBackups = 10;

// SettingsFolder(folders) + "backup" + separator
QString CrosshairBackupFolder(const ProgramFolders &folders);

// The kept copies' paths, newest first. Other files in the folder are not
// counted.
QStringList CrosshairBackups(const ProgramFolders &folders);

// When the copy at `backupPath` was kept, read from its name; invalid when
// the name is not a backup's.
QDateTime CrosshairBackupTime(const QString &backupPath);

// Keeps a copy of the file at crosshairPath, written whole or not at all,
// under a name newer than every copy already kept. Nothing is stored when
// the file is byte for byte the newest copy or there is no file to read
// (a link to nothing); the value is then empty, else the new copy's path.
ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const ProgramFolders &folders);

// Removes the copies beyond the newest kKeptCrosshairBackups. Best effort:
// a copy that cannot be removed now is pruned next time.
void PruneCrosshairBackups(const ProgramFolders &folders);

// True when the two files can be read and hold the same bytes.
bool SameFileContent(const QString &first, const QString &second);

} // namespace vantori
