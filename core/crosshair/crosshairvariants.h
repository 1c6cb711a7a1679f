#pragma once

#include "folderlisting.h"

#include <QString>
#include <QStringList>

namespace vantori {

// The crosshair file under Wine, on a file system that tells letter cases
// apart. Asked by the game for the crosshair, Wine opens the name as the
// game spells it when the folder holds it, and otherwise the first entry of
// the folder's listing whose name matches in any letter case. A base folder
// may so hold "h_reticle.bmp", "H_Reticle.BMP" and more at once, and which
// of them the game draws is nothing the player can see: each of them is the
// crosshair to the program, and they are kept, replaced and removed
// together. What an install leaves is one file, named "h_reticle.bmp".

// Whether `name` is "h_reticle.bmp" in some letter case; the same rule as
// for "Tribes.exe" in the game search.
bool IsCrosshairFileName(const QString &name);

// The paths, JoinPath(baseFolder, name), of every entry of baseFolder whose
// name is the crosshair file's in some letter case, whatever it is (a file,
// a link, a folder, a pipe): CrosshairFile(baseFolder) first when it is
// there, then the others in the order of the folder's listing, the order
// in which Wine meets them. A folder that cannot be listed gives
// CrosshairFile(baseFolder) alone when that is there. On Windows, whose
// file systems match names in any letter case already, it is that one
// path, or none.
QStringList CrosshairVariants(const QString &baseFolder);

// The same from `listing`, baseFolder's listing made already.
QStringList CrosshairVariants(const QString &baseFolder, const FolderListing &listing);

} // namespace vantori
