#pragma once

#include "foundinstall.h"

class QJsonObject;

namespace vantori {

// The versioned object `find --json` prints: every installation found, the
// likeliest first, each with its base folder, the place it lies in, the
// kind of place as a fixed word ("wine", "steam-proton", ...) and the label
// the text output shows.
QJsonObject FoundInstallsJson(const FoundInstalls &installs);

} // namespace vantori
