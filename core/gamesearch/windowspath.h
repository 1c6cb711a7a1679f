#pragma once

#include "wineprefix.h"

#include <QString>

namespace vantori {

// A folder written as Windows writes it ("C:\Dynamix\Tribes\base"), copied
// from a Windows install or a Wine program, on a system where such a path
// names no folder of its own: false on Windows, where every path is one.
bool IsWindowsPath(const QString &text);

// Where the Windows path `text` lies in the Wine prefixes found: the one
// folder of theirs it names, or none. `message` always says that it is a
// Windows path and what was made of it: the folder taken, or the prefixes
// looked in when none or several hold it.
struct WindowsPathResolution
{
    QString folder;
    QString message;
};
WindowsPathResolution ResolveWindowsPath(const QString &text, const WinePrefixes &prefixes);

} // namespace vantori
