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

// Where the startup file lives. A portable copy keeps it in the ini folder
// beside the executable. When that folder is missing or the program may not
// write in it (a system-wide install under /usr/bin, a read-only medium), it
// lives in `configFolder` instead, under the same name and in the same form.
// An empty `configFolder` always means the ini folder beside the executable.

// The user's own configuration folder for the program: ~/.config/Vantori
// (or $XDG_CONFIG_HOME/Vantori) on Linux, %LOCALAPPDATA%\Vantori on
// Windows. It is AppConfigLocation for the application name "Vantori", the
// same for every program of the package whatever name it runs under.
QString UserConfigFolder();

// configFolder + "\" + "startup.vtr"
QString ConfigStartupFile(const QString &configFolder);

// Whether the ini folder beside the executable exists and the program may
// write in it, by the file system's own answer for this process (a read-only
// mount or an immutable folder says no even to root).
bool IniFolderWritable(const QString &programFolder);

// The folder for what the program writes: IniFolder(programFolder) when it
// is writable or there is no configFolder, else configFolder + "\".
QString WritableIniFolder(const QString &programFolder, const QString &configFolder);

// WritableIniFolder(programFolder, configFolder) + "startup.vtr": the file a
// save writes.
QString StartupFileForWriting(const QString &programFolder, const QString &configFolder);

// The file a read looks at: the one a save would write, except that until
// the player has saved into configFolder, a startup file shipped read-only
// beside the executable is read instead.
QString StartupFileForReading(const QString &programFolder, const QString &configFolder);

// The configuration folder the calls that take only a program folder use;
// empty (the ini folder beside the executable, whatever happens) until set.
// The program sets it to UserConfigFolder() once at start, before any other
// thread runs.
void SetStartupFallbackFolder(const QString &configFolder);
QString StartupFallbackFolder();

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
