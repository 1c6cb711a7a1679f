#pragma once

#include "result.h"

#include <QString>

namespace vantori {

// Puts sourceFolder + "\" + fileName in place as the game's crosshair,
// baseFolder + "\" + "h_reticle.bmp", copied byte for byte. The crosshair
// file is at every instant the old one whole or the new one whole. A
// read-only crosshair file is left in place and the result says so.
Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder);

// Removes baseFolder + "\" + "h_reticle.bmp" so that the game draws its own
// crosshair. Succeeds without doing anything when none is installed.
Result InstallDefaultCrosshair(const QString &baseFolder);

} // namespace vantori
