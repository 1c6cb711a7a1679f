#include "wineprefix.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>

namespace vantori {

namespace {

using Origin = FoundInstall::Origin;

// The launcher as a prefix's label names it; empty for a plain prefix.
QString launcherName(Origin origin)
{
    switch (origin) {
    case Origin::SteamProton:
    case Origin::Steam:
        return QCoreApplication::translate("GameSearch", "Steam");
    case Origin::Winetricks:
        return QCoreApplication::translate("GameSearch", "winetricks");
    case Origin::Lutris:
    case Origin::Heroic:
    case Origin::Bottles:
    case Origin::PlayOnLinux:
        return OriginName(origin);
    case Origin::Drive:
    case Origin::ProgramFiles:
    case Origin::Wine:
    case Origin::Folder:
        break;
    }
    return {};
}

QString driveCLabel(const QString &what)
{
    return QCoreApplication::translate("GameSearch", "C: (%1)").arg(what);
}

QString launcherLabel(const QString &launcher, const QString &what)
{
    return driveCLabel(QCoreApplication::translate("GameSearch", "%1: %2").arg(launcher, what));
}

} // namespace

QString WinePrefixLabel(Origin origin, const QString &folder, const QString &name, const QString &home)
{
    const QString launcher = launcherName(origin);
    if (launcher.isEmpty())
        return driveCLabel(PathForPlayer(folder, home));
    return launcherLabel(launcher, name.isEmpty() ? QFileInfo(folder).fileName() : name);
}

void DistinguishWinePrefixLabels(WinePrefixes &prefixes, const QString &home)
{
    QHash<QString, int> uses;
    for (const WinePrefix &prefix : std::as_const(prefixes))
        ++uses[prefix.label];
    for (WinePrefix &prefix : prefixes) {
        if (uses.value(prefix.label) < 2)
            continue;
        const QString launcher = launcherName(prefix.origin);
        const QString place = PathForPlayer(prefix.folder, home);
        prefix.label = launcher.isEmpty() ? driveCLabel(place) : launcherLabel(launcher, place);
    }
}

} // namespace vantori
