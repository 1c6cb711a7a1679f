#pragma once

#include <QString>

namespace vantori {

// Paths are plain text joined with the platform's separator and never
// normalised: a folder that already ends in a separator gives a doubled one,
// used as it stands.

// "\" on Windows, "/" elsewhere.
QString PathSeparator();

// The folder of the running executable, with the platform's separators.
QString ProgramFolder();

// programFolder + "\ini\"
QString IniFolder(const QString &programFolder);

// IniFolder(programFolder) + "startup.vtr"
QString StartupFile(const QString &programFolder);

// baseFolder + "\" + "h_reticle.bmp"
QString CrosshairFile(const QString &baseFolder);

// folder + "\" + name
QString JoinPath(const QString &folder, const QString &name);

// Where the game's base folder usually is, offered in the options window:
// "C:\Dynamix\Tribes\base" on Windows; the same folder inside the default
// Wine prefix under `homeFolder` elsewhere.
QString SuggestedBaseFolder(const QString &homeFolder);

// The name of the game's crosshair file.
QString CrosshairFileName();

} // namespace vantori
