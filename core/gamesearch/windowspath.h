#pragma once

#include "paths.h"
#include "wineprefix.h"

#include <QString>

namespace vantori {

// Where the Windows path `text` (IsWindowsPath) lies in the Wine prefixes found: the one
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
