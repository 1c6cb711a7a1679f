#pragma once

#include "crosshair.h"
#include "crosshairdesign.h"
#include "programfolders.h"
#include "result.h"

#include <QString>

namespace vantori {

// Where the designer saves unless the player picks another place: a
// "Crosshairs" folder in the user's pictures folder (made when first
// saved in).
QString DesignsFolder();

// The name a design's file is given when nobody chooses one: its share
// code, so that the same design always lands in the same file.
QString DesignFileName(const CrosshairDesign &design);

// Writes the design's bitmap as folder + "\" + name, making the folder when
// it is missing; a file of that name is replaced whole (ask first).
Result SaveDesign(const CrosshairDesign &design, const QString &folder, const QString &name);

// Saves the design and installs that file the way InstallThisCrosshair
// does, with its kept copy and its lock.
ResultOf<CrosshairChange> InstallDesign(const CrosshairDesign &design, const QString &folder, const QString &name,
                                        const QString &baseFolder, const ProgramFolders &folders);

} // namespace vantori
