#pragma once

#include <QString>
#include <QStringList>

namespace vantori {

// Where a Windows system keeps what the game search looks in.

// The roots of the fixed drives ("C:", "D:"), in letter order: network,
// removable and optical drives are left out, as a search there can hang
// on a sleeping disk or an empty tray.
QStringList FixedDriveRoots();

// Steam's own folder as the Steam client records it for the user
// (HKCU\Software\Valve\Steam, SteamPath), then as its installer records it
// for the machine (HKLM, InstallPath), each once; the libraries it lists
// in libraryfolders.vdf are read from there.
QStringList SteamFoldersFromRegistry();

} // namespace vantori
