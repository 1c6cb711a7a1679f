/*
 * Builds the texts that tell a player where an installation was found. An origin's translated name
 * and a shortened source path make the label, and the offer adds the base folder to a label
 * already stored in the install. Paths are compared with "/" separators and turned back to the
 * platform's own only for display.
 */
#include "foundinstall.h"

#include <QCoreApplication>
#include <QDir>

namespace vantori {

QString OriginName(FoundInstall::Origin origin)
{
    switch (origin) {
    case FoundInstall::Origin::Drive:
        return QCoreApplication::translate("GameSearch", "Drive");
    case FoundInstall::Origin::ProgramFiles:
        return QCoreApplication::translate("GameSearch", "Program Files");
    case FoundInstall::Origin::Wine:
        return QCoreApplication::translate("GameSearch", "Wine");
    case FoundInstall::Origin::Winetricks:
        return QCoreApplication::translate("GameSearch", "Wine (winetricks)");
    case FoundInstall::Origin::Lutris:
        return QCoreApplication::translate("GameSearch", "Lutris");
    case FoundInstall::Origin::Heroic:
        return QCoreApplication::translate("GameSearch", "Heroic");
    case FoundInstall::Origin::Bottles:
        return QCoreApplication::translate("GameSearch", "Bottles");
    case FoundInstall::Origin::PlayOnLinux:
        return QCoreApplication::translate("GameSearch", "PlayOnLinux");
    case FoundInstall::Origin::SteamProton:
        return QCoreApplication::translate("GameSearch", "Steam (Proton)");
    case FoundInstall::Origin::Steam:
        return QCoreApplication::translate("GameSearch", "Steam");
    case FoundInstall::Origin::Folder:
        // Leaves the switch for the return below, which also serves a value outside the enum.
        break;
    }
    return QCoreApplication::translate("GameSearch", "Folder");
}

QString PathForPlayer(const QString &path, const QString &home)
{
    const QString plain = QDir::fromNativeSeparators(path);
    QString homeFolder = QDir::fromNativeSeparators(home);
    // "/home/me/" becomes "/home/me"; a lone "/" stays.
    while (homeFolder.size() > 1 && homeFolder.endsWith(QLatin1Char('/')))
        homeFolder.chop(1);
    // The added slash keeps "/home/me2" from counting as inside "/home/me". A home of "/" never
    // counts, or each absolute path would get a "~".
    const bool inHome = !homeFolder.isEmpty() && homeFolder != QLatin1String("/")
                        && (plain == homeFolder || plain.startsWith(homeFolder + QLatin1Char('/')));
    if (!inHome)
        return QDir::toNativeSeparators(plain);
    // The rest keeps its leading slash: "/home/me/.wine" gives "~/.wine", and home itself "~".
    return QDir::toNativeSeparators(QLatin1Char('~') + plain.mid(homeFolder.size()));
}

QString FoundInstallLabel(FoundInstall::Origin origin, const QString &source, const QString &home, const QString &name)
{
    // One arg() call fills all the places at once, so a "%1" within a name or path stays as it is.
    if (!name.isEmpty())
        return QCoreApplication::translate("GameSearch", "%1: %2 (%3)")
            .arg(OriginName(origin), name, PathForPlayer(source, home));
    return QCoreApplication::translate("GameSearch", "%1: %2").arg(OriginName(origin), PathForPlayer(source, home));
}

QString FoundInstallOffer(const FoundInstall &install)
{
    const QString base = QDir::fromNativeSeparators(install.baseFolder);
    QString source = QDir::fromNativeSeparators(install.source);
    // With the slash counted in, the remainder starts at a folder name: "/p" and "/p/drive_c/base"
    // give "drive_c/base".
    if (!source.endsWith(QLatin1Char('/')))
        source += QLatin1Char('/');
    // A base folder outside the source is shown whole.
    const QString within = base.startsWith(source) ? base.mid(source.size()) : base;
    // The dash as UTF-8 bytes: a \u escape in a narrow literal would take
    // the compiler's code page on Windows.
    return QCoreApplication::translate("GameSearch", "%1 \xe2\x80\x94 %2")
        .arg(install.label, QDir::toNativeSeparators(within));
}

} // namespace vantori
