/*
 * Builds the JSON object for the installations found, in the order the list gives them. Paths are
 * written with the system's own separators and the label is passed on unchanged, while originJson
 * turns the kind of place into a fixed word that scripts can compare.
 */
#include "findreport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

namespace vantori {

namespace {

// Raised only when a field changes meaning or goes away.
constexpr int kFindJsonVersion = 1;

// Words for scripts: unlike OriginName, never translated.
QString originJson(FoundInstall::Origin origin)
{
    // There is no default label, so a compiler that checks enum switches can point out an origin
    // added later; until it gets a word of its own it would be reported as "folder".
    switch (origin) {
    case FoundInstall::Origin::Drive:
        return QStringLiteral("drive");
    case FoundInstall::Origin::ProgramFiles:
        return QStringLiteral("program-files");
    case FoundInstall::Origin::Wine:
        return QStringLiteral("wine");
    case FoundInstall::Origin::Winetricks:
        return QStringLiteral("winetricks");
    case FoundInstall::Origin::Lutris:
        return QStringLiteral("lutris");
    case FoundInstall::Origin::Heroic:
        return QStringLiteral("heroic");
    case FoundInstall::Origin::Bottles:
        return QStringLiteral("bottles");
    case FoundInstall::Origin::PlayOnLinux:
        return QStringLiteral("playonlinux");
    case FoundInstall::Origin::SteamProton:
        return QStringLiteral("steam-proton");
    case FoundInstall::Origin::Steam:
        return QStringLiteral("steam");
    case FoundInstall::Origin::Folder:
        break;
    }
    return QStringLiteral("folder");
}

} // namespace

QJsonObject FoundInstallsJson(const FoundInstalls &installs)
{
    // With nothing found this stays an empty array, so readers can loop over "installations"
    // without testing for null.
    QJsonArray found;
    for (const FoundInstall &install : installs) {
        found.append(QJsonObject{{QStringLiteral("baseFolder"), QDir::toNativeSeparators(install.baseFolder)},
                                 {QStringLiteral("source"), QDir::toNativeSeparators(install.source)},
                                 {QStringLiteral("origin"), originJson(install.origin)},
                                 {QStringLiteral("label"), install.label}});
    }
    return {{QStringLiteral("version"), kFindJsonVersion}, {QStringLiteral("installations"), found}};
}

} // namespace vantori
