#pragma once

#include "foundinstall.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace vantori {

// A drive of a Wine prefix: a letter and the Linux folder Wine shows as it.
struct WineDrive
{
    QString letter; // "D:"
    QString folder;
    QString label; // "D: (~/.wine)", as the prefix's drive C: is labelled
};

// A Wine prefix the game search came upon, whether or not Tribes is in it:
// its drives are places the player may want to browse.
struct WinePrefix
{
    // The launcher or habit that made it, as for an installation.
    FoundInstall::Origin origin = FoundInstall::Origin::Wine;
    // The folder holding drive_c (a Proton prefix's pfx).
    QString folder;
    QString driveC;
    // For the player: "C: (~/.wine)", "C: (Steam: Tribes)".
    QString label;
    // What the label says in brackets: "~/.wine", "Steam: Tribes".
    QString place;
    // Every drive, C: first, then by letter: those dosdevices/ links to a
    // folder ("d:" -> /mnt/games), but the one to the file system's root,
    // which is a drive of its own already.
    QList<WineDrive> drives;
};

using WinePrefixes = QList<WinePrefix>;

// The label of a prefix in `folder`: a plain Wine prefix by its place
// ("C: (~/Games/tribes)"), a launcher's by the launcher and the name it
// gives the prefix ("C: (Bottles: Games)", "C: (Steam: Tribes)"). An empty
// name stands for the folder's own name.
QString WinePrefixLabel(FoundInstall::Origin origin, const QString &folder, const QString &name, const QString &home);

// What the label of a prefix says in brackets: "~/Games/tribes", "Steam: Tribes".
QString WinePrefixPlace(FoundInstall::Origin origin, const QString &folder, const QString &name, const QString &home);

// Gives each prefix whose label another one shares its place instead of
// its name ("C: (Bottles: ~/.var/app/…/Games)"), so that no two read alike,
// and labels every drive of each as its drive C:.
void DistinguishWinePrefixLabels(WinePrefixes &prefixes, const QString &home);

// The drives of the prefix in `folder` whose drive C: is `driveC`.
QList<WineDrive> ReadWineDrives(const QString &folder, const QString &driveC);

} // namespace vantori

Q_DECLARE_METATYPE(vantori::WinePrefix)
