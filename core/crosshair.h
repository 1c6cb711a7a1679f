#pragma once

#include "result.h"

#include <QString>

namespace vantori {

// Each operation that replaces or removes an installed crosshair first keeps
// a copy of it in the program folder's backup folder (see backup.h) and
// stops, touching nothing, when that copy cannot be made. The overloads
// without a program folder use ProgramFolder().

// Puts sourceFolder + "\" + fileName in place as the game's crosshair,
// baseFolder + "\" + "h_reticle.bmp", copied byte for byte. The crosshair
// file is at every instant the old one whole or the new one whole. A
// read-only crosshair file is left in place and the result says so.
Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder);
Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder,
                            const QString &programFolder);

// Removes baseFolder + "\" + "h_reticle.bmp" so that the game draws its own
// crosshair. Succeeds without doing anything when none is installed.
Result InstallDefaultCrosshair(const QString &baseFolder);
Result InstallDefaultCrosshair(const QString &baseFolder, const QString &programFolder);

// Installs the newest kept crosshair that differs from the one installed,
// the same way as InstallThisCrosshair, keeping a copy of what it replaces:
// two restores in a row swap back and forth.
Result RestorePreviousCrosshair(const QString &baseFolder);
Result RestorePreviousCrosshair(const QString &baseFolder, const QString &programFolder);

// The kept copy RestorePreviousCrosshair would install, or an empty string
// when there is none.
QString CrosshairToRestore(const QString &baseFolder, const QString &programFolder);

// Why baseFolder cannot be used as the game's base folder (not set, missing,
// not a folder), or success.
Result CheckBaseFolder(const QString &baseFolder);

} // namespace vantori
