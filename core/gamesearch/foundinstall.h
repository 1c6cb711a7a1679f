#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace vantori {

// One installation of Tribes found by the game search, with where it was
// found, so that the player can tell several apart.
struct FoundInstall
{
    // The kind of place that holds it: a launcher's prefix, a plain Wine
    // prefix, a drive, or a folder the game runs from under Wine directly.
    enum class Origin {
        Drive,
        ProgramFiles,
        Wine,
        Winetricks,
        Lutris,
        Heroic,
        Bottles,
        PlayOnLinux,
        SteamProton, // a Proton prefix under steamapps/compatdata
        Steam,       // a game folder under steamapps/common
        Folder,      // a game folder outside any prefix
    };

    Origin origin = Origin::Folder;
    // The game's base folder: what a player would save.
    QString baseFolder;
    // The prefix, drive or game folder it lies in.
    QString source;
    // For the player: the origin and the source, with the home folder
    // written "~" ("Steam (Proton): ~/.steam/steam/steamapps/compatdata/1234/pfx").
    QString label;
};

using FoundInstalls = QList<FoundInstall>;

// The origin as a player names it: "Wine", "Steam (Proton)", "Lutris", ...
QString OriginName(FoundInstall::Origin origin);

// `path` with the platform's separators, and "~" for `home` when it lies
// there (an empty home: never).
QString PathForPlayer(const QString &path, const QString &home);

// The label of an install found in `source`; a launcher's prefix known by
// another `name` than its folder's (a Proton prefix by its game's) is named
// by it first ("Steam (Proton): Tribes (~/.steam/…/compatdata/1234/pfx)").
QString FoundInstallLabel(FoundInstall::Origin origin, const QString &source, const QString &home,
                          const QString &name = QString());

// What a window offers for the install: its label and, after a dash, its
// base folder within the source ("Wine: ~/.wine — drive_c/Dynamix/Tribes/base").
QString FoundInstallOffer(const FoundInstall &install);

} // namespace vantori

Q_DECLARE_METATYPE(vantori::FoundInstall)
