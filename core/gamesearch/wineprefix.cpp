/*
 * Reads the drives a Wine prefix maps in its dosdevices folder and builds the texts that tell
 * prefixes and their drives apart for the player. A prefix's label is its place put in brackets
 * after "C:", and the place depends on whether its origin has a launcher name. Drives come out of
 * ReadWineDrives without labels; DistinguishWinePrefixLabels fills these in, so it has to run once
 * the list of prefixes is complete and each one's place is set.
 */
#include "wineprefix.h"

#include "paths.h"

#include <QCoreApplication>
#include <QDir>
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

QString driveLabel(const QString &letter, const QString &what)
{
    if (letter == QLatin1String("C:"))
        return driveCLabel(what);
    return QCoreApplication::translate("GameSearch", "%1 (%2)").arg(letter, what);
}

QString launcherPlace(const QString &launcher, const QString &what)
{
    return QCoreApplication::translate("GameSearch", "%1: %2").arg(launcher, what);
}

// "d:" for D:, and nothing else: Wine keeps serial ports and raw devices
// ("com1", "d::") in the same folder.
bool isDriveLink(const QString &name)
{
    return name.size() == 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter() && name.at(0).isLower();
}

} // namespace

QString WinePrefixPlace(Origin origin, const QString &folder, const QString &name, const QString &home)
{
    const QString launcher = launcherName(origin);
    if (launcher.isEmpty())
        return PathForPlayer(folder, home);
    return launcherPlace(launcher, name.isEmpty() ? QFileInfo(folder).fileName() : name);
}

QString WinePrefixLabel(Origin origin, const QString &folder, const QString &name, const QString &home)
{
    return driveCLabel(WinePrefixPlace(origin, folder, name, home));
}

QList<WineDrive> ReadWineDrives(const QString &folder, const QString &driveC)
{
    // C: comes from the caller's folder, not from its link, so it is there and first even when
    // dosdevices is missing; the loop below skips "c:" to avoid listing it twice.
    QList<WineDrive> drives{{QStringLiteral("C:"), driveC, {}}};
    const QString cIdentity = QFileInfo(driveC).canonicalFilePath();
    const QDir dosDevices(JoinPath(folder, QStringLiteral("dosdevices")));
    const QStringList names = dosDevices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (!isDriveLink(name) || name == QLatin1String("c:"))
            continue;
        const QFileInfo target(dosDevices.filePath(name));
        const QString identity = target.canonicalFilePath();
        // The canonical path is empty for a link whose target is gone. A letter leading to the
        // same folder as C: would only repeat it.
        if (!target.isDir() || identity.isEmpty() || identity == cIdentity || QDir(identity).isRoot())
            continue;
        drives.append({name.toUpper(), QDir::toNativeSeparators(identity), {}});
    }
    return drives;
}

void DistinguishWinePrefixLabels(WinePrefixes &prefixes, const QString &home)
{
    // All labels are counted before one is changed: of two prefixes labelled "C: (Bottles: Games)"
    // both count 2 and both get their folder's path instead. Counting while renaming would leave
    // the last one its ambiguous name.
    QHash<QString, int> uses;
    for (const WinePrefix &prefix : std::as_const(prefixes))
        ++uses[prefix.label];
    for (WinePrefix &prefix : prefixes) {
        if (uses.value(prefix.label) < 2)
            continue;
        const QString launcher = launcherName(prefix.origin);
        const QString place = PathForPlayer(prefix.folder, home);
        prefix.place = launcher.isEmpty() ? place : launcherPlace(launcher, place);
        prefix.label = driveCLabel(prefix.place);
    }
    // A pass of its own over all prefixes, as those with a unique label need drive labels too, and
    // after the one above, so that a replaced place reaches D: as well as C:.
    for (WinePrefix &prefix : prefixes) {
        for (WineDrive &drive : prefix.drives)
            drive.label = driveLabel(drive.letter, prefix.place);
    }
}

} // namespace vantori
