#pragma once

#include <QString>

namespace vantori {

// Paths are plain text joined with "/" and never normalised: a folder that
// already ends in a separator gives a doubled one, used as it stands. Inside
// the program a path has Qt's one form, "/" on every platform (Windows takes
// it as well as "\"); QDir::toNativeSeparators turns it into the player's
// form only where it is shown or written to the startup file. Mixed, a path
// such as C:/x/program\ini\backup would not compare equal to the same
// folder as Qt reports it.

// "/", the separator inside the program on every platform.
QString PathSeparator();

// folder + "/" + name
QString JoinPath(const QString &folder, const QString &name);

// A folder written as Windows writes it ("C:\Dynamix\Tribes\base"), copied
// from a Windows install or a Wine program, on a system where such a path
// names no folder of its own: false on Windows, where every path is one.
bool IsWindowsPath(const QString &text);

// A path as a message shows it to the player: with the platform's own
// separators.
QString PathForMessage(const QString &path);

} // namespace vantori
