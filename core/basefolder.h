#pragma once

#include "result.h"

#include <QString>

namespace vantori {

// Saves a new base folder: writes it to the startup file, then reads it
// back. The value read back, not the one given, is the one to use; it is
// put in *inEffect on success.
Result SaveBaseFolder(const QString &text, const QString &programFolder, QString *inEffect);

} // namespace vantori
