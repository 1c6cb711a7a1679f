#pragma once

#include "crosshair.h"
#include "folderlisting.h"

#include <QList>
#include <QString>

namespace vantori {

// One look at the entry at `path` itself, so that a file that vanishes
// meanwhile is missing rather than "read-only"; by the name's own bytes.
CrosshairState CrosshairEntryState(const QString &path);

// Each crosshair file of the base folder, in the order of its variants, as
// `listing` (the base folder's) shows them.
QList<CrosshairState> InstalledCrosshairFiles(const QString &baseFolder, const FolderListing &listing);

} // namespace vantori
