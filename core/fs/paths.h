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

// A folder written as Windows writes it ("C:\Dynamix\Tribes\base"), copied
// from a Windows install or a Wine program, on a system where such a path
// names no folder of its own: false on Windows, where every path is one.
bool IsWindowsPath(const QString &text);

// A path as a message shows it to the player: with the platform's own
// separators.
QString PathForMessage(const QString &path);

} // namespace vantori
