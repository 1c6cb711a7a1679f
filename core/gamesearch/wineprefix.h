#pragma once

#include "foundinstall.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace vantori {

// A Wine prefix the game search came upon, whether or not Tribes is in it:
// a drive C: the player may want to browse.
struct WinePrefix
{
    // The launcher or habit that made it, as for an installation.
    FoundInstall::Origin origin = FoundInstall::Origin::Wine;
    // The folder holding drive_c (a Proton prefix's pfx).
    QString folder;
    QString driveC;
    // For the player: "C: (~/.wine)", "C: (Steam: Tribes)".
    QString label;
};

using WinePrefixes = QList<WinePrefix>;

// The label of a prefix in `folder`: a plain Wine prefix by its place
// ("C: (~/Games/tribes)"), a launcher's by the launcher and the name it
// gives the prefix ("C: (Bottles: Games)", "C: (Steam: Tribes)"). An empty
// name stands for the folder's own name.
QString WinePrefixLabel(FoundInstall::Origin origin, const QString &folder, const QString &name, const QString &home);

// Gives each prefix whose label another one shares its place instead of
// its name ("C: (Bottles: ~/.var/app/…/Games)"), so that no two read alike.
void DistinguishWinePrefixLabels(WinePrefixes &prefixes, const QString &home);

} // namespace vantori

Q_DECLARE_METATYPE(vantori::WinePrefix)
