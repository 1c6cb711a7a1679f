#pragma once

#include <QString>

namespace vantori {

// Paths are plain text joined with the platform's separator and never
// normalised: a folder that already ends in a separator gives a doubled one,
// used as it stands.

// "\" on Windows, "/" elsewhere.
QString PathSeparator();

// folder + "\" + name
QString JoinPath(const QString &folder, const QString &name);

} // namespace vantori
