#pragma once

#include "paths.h"

#include <QString>

namespace vantori {

// The folders the program keeps its own files in, found once at start and
// handed to every call that reads or writes them.
struct ProgramFolders
{
    // The folder of the executable. A portable copy keeps its settings in
    // the ini folder inside it.
    QString program;
    // The player's own settings folder (UserSettingsFolder()), used in place
    // of that ini folder when it is missing or the program may not write in
    // it: a system-wide install under /usr/bin, a read-only medium. Empty:
    // always the ini folder.
    QString userSettings;
    // The player's own data folder (UserDataFolder()), where an installed
    // copy keeps its kept crosshairs: they are data, not settings. Empty:
    // they stay beside the startup file.
    QString userData{};
};

// The folder of the running executable, as Qt reports it ("/" separators).
QString ProgramFolder();

// programFolder + "/ini/"
QString IniFolder(const QString &programFolder);

// The name of the program's settings file, "startup.vtr".
QString StartupFileName();

// IniFolder(programFolder) + "startup.vtr": the one shipped beside the
// executable.
QString StartupFile(const QString &programFolder);

// The player's own settings folder: ~/.config/Vantori (or
// $XDG_CONFIG_HOME/Vantori) on Linux, %LOCALAPPDATA%\Vantori on Windows. It
// is AppConfigLocation for the application name "Vantori", the same for
// every program of the package whatever name it runs under.
QString UserSettingsFolder();

// The player's own data folder: ~/.local/share/Vantori (or
// $XDG_DATA_HOME/Vantori) on Linux, %LOCALAPPDATA%\Vantori on Windows: the
// AppDataLocation of the application "Vantori", whatever name the running
// program has.
QString UserDataFolder();

// Whether the ini folder beside the executable exists and the program may
// write in it, by the file system's own answer for this process (a read-only
// mount or an immutable folder says no even to root).
bool IniFolderWritable(const QString &programFolder);

// The settings folder, where the startup file and the kept crosshairs live:
// IniFolder(folders.program) when it is writable or there is no user
// settings folder, else folders.userSettings + "/".
QString SettingsFolder(const ProgramFolders &folders);

// SettingsFolder(folders) + "startup.vtr": the file a save writes.
QString StartupFileForWriting(const ProgramFolders &folders);

// The file a read looks at: the one a save would write, except that until
// the player has saved into the user settings folder, a startup file
// shipped read-only beside the executable is read instead.
QString StartupFileForReading(const ProgramFolders &folders);

// baseFolder + "/" + "h_reticle.bmp"
QString CrosshairFile(const QString &baseFolder);

// Where the game's base folder usually is, offered in the options window:
// "C:\Dynamix\Tribes\base" on Windows; the same folder inside the default
// Wine prefix under `homeFolder` elsewhere.
QString SuggestedBaseFolder(const QString &homeFolder);

// The name of the game's crosshair file.
QString CrosshairFileName();

} // namespace vantori
