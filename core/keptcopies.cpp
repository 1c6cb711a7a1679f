#include "keptcopies.h"

#include "contentdigest.h"
#include "filereplace.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

// Names tried when a copy's own name is taken where it goes.
constexpr int kNameAttempts = 16;
// Characters kept of each of the base folder's two names in its folder's.
constexpr int kLabelPartLength = 24;

// The context this file's texts are translated in.
struct KeptCopiesText
{
    Q_DECLARE_TR_FUNCTIONS(KeptCopies)
};

QString withoutSeparator(const QString &folder)
{
    return folder.chopped(PathSeparator().size());
}

const QRegularExpression &backupNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^h_reticle-(\\d{8}-\\d{6}-\\d{3})\\.bmp$"));
    return pattern;
}

// A kept copy is a regular file, or a link kept as a link.
bool isKeptEntry(const QString &path, bool *isLink)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    if (::lstat(EncodeFileName(path).constData(), &st) != 0)
        return false;
    *isLink = S_ISLNK(st.st_mode);
    return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
#else
    *isLink = false;
    return QFileInfo(path).isFile();
#endif
}

// The kept copies lying in `folder` itself, in no order.
QList<KeptCrosshair> copiesIn(const QString &folder)
{
    // System takes in links to nothing, which are kept links too.
    const QStringList names = QDir(folder).entryList({QStringLiteral("h_reticle-*.bmp")}, QDir::Files | QDir::System);
    QList<KeptCrosshair> copies;
    for (const QString &name : names) {
        KeptCrosshair kept;
        kept.path = JoinPath(folder, name);
        kept.keptAt = CrosshairBackupTime(name);
        if (kept.keptAt.isValid() && isKeptEntry(kept.path, &kept.isLink))
            copies.append(kept);
    }
    return copies;
}

// Where copies from before lie that are no one's yet: the kept copies'
// folder itself, and the settings folder's backup folder when an installed
// copy now keeps them in its data folder.
QStringList earlierFolders(const ProgramFolders &folders)
{
    const QString root = withoutSeparator(KeptCopiesFolder(folders));
    QStringList earlier{root};
    const QString settings = SettingsFolder(folders) + QStringLiteral("backup");
    if (settings != root)
        earlier << settings;
    return earlier;
}

void newestFirst(QList<KeptCrosshair> &copies)
{
    std::sort(copies.begin(), copies.end(), [](const KeptCrosshair &a, const KeptCrosshair &b) {
        return a.keptAt != b.keptAt ? a.keptAt > b.keptAt : a.path > b.path;
    });
}

// The name the copy kept at `when` has, then the next free moments.
QStringList namesFrom(const QDateTime &when)
{
    QStringList names;
    for (int i = 0; i < kNameAttempts; ++i)
        names << CrosshairBackupName(when.addMSecs(i));
    return names;
}

// One of the base folder's names as part of a folder name.
QString labelPart(const QString &name)
{
    // Each other character becomes '_', so "My Games" gives "My_Games". A name of dots alone ends
    // up empty, and the caller leaves it out.
    QString part;
    for (const QChar c : name) {
        const bool plain = c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.';
        part += plain ? c : QChar(u'_');
    }
    // Not hidden, and not "." or "..".
    while (part.startsWith(u'.'))
        part.remove(0, 1);
    return part.left(kLabelPartLength);
}

// The path that stands for a base folder however it was typed: absolute,
// with no doubled or trailing separator (and, on Windows, in one case).
QString cleanBaseFolder(const QString &baseFolder)
{
    // Links are not followed: a base folder reached by two different paths has two folders of
    // copies.
    QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(baseFolder)).absoluteFilePath());
#ifdef Q_OS_WIN
    clean = clean.toLower();
#endif
    return clean;
}

QString localTime(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    const bool thisYear = local.date().year() == QDate::currentDate().year();
    return QLocale().toString(local, thisYear ? QStringLiteral("d MMM HH:mm") : QStringLiteral("d MMM yyyy HH:mm"));
}

} // namespace

QString KeptCopiesFolder(const ProgramFolders &folders)
{
    const QString settings = SettingsFolder(folders);
    // A portable copy keeps everything in its ini folder.
    if (folders.userData.isEmpty() || settings == IniFolder(folders.program))
        return settings + QStringLiteral("backup") + PathSeparator();
    return folders.userData + PathSeparator() + QStringLiteral("backup") + PathSeparator();
}

QString KeptCopiesFolderName(const QString &baseFolder)
{
    const QString clean = cleanBaseFolder(baseFolder);
    const QStringList names = clean.split(u'/', Qt::SkipEmptyParts);
    QStringList parts;
    // For "/home/me/Tribes/base" there are 4 names, so the loop starts at 2 and gives
    // "Tribes-base"; the max keeps the start at 0 when there are fewer than two.
    for (qsizetype i = std::max<qsizetype>(0, names.size() - 2); i < names.size(); ++i) {
        if (const QString part = labelPart(names.at(i)); !part.isEmpty())
            parts << part;
    }
    if (parts.isEmpty())
        parts << QStringLiteral("root");
    // The digest keeps apart base folders whose last two names are alike. Cleaning, encoding and
    // digest must stay as they are, or copies already kept would be looked for under another name.
    ContentDigest digest;
    digest.add(EncodeFileName(clean));
    return parts.join(u'-') + u'-' + QStringLiteral("%1").arg(digest.value() >> 32, 8, 16, QLatin1Char('0'));
}

QString CrosshairBackupFolder(const QString &baseFolder, const ProgramFolders &folders)
{
    return KeptCopiesFolder(folders) + KeptCopiesFolderName(baseFolder) + PathSeparator();
}

QList<KeptCrosshair> KeptCrosshairs(const QString &baseFolder, const ProgramFolders &folders)
{
    const QString own = withoutSeparator(CrosshairBackupFolder(baseFolder, folders));
    QList<KeptCrosshair> copies = copiesIn(own);
    const KeptCopyIndex index = KeptCopyIndex::load(own);
    for (KeptCrosshair &kept : copies)
        kept.record = index.copy(QFileInfo(kept.path).fileName());
    for (const QString &earlier : earlierFolders(folders))
        copies += copiesIn(earlier);
    newestFirst(copies);
    return copies;
}

QStringList CrosshairBackups(const QString &baseFolder, const ProgramFolders &folders)
{
    QStringList paths;
    for (const KeptCrosshair &kept : KeptCrosshairs(baseFolder, folders))
        paths << kept.path;
    return paths;
}

QDateTime CrosshairBackupTime(const QString &backupPath)
{
    const QRegularExpressionMatch match = backupNamePattern().match(QFileInfo(backupPath).fileName());
    if (!match.hasMatch())
        return {};
    const QString stamp = match.captured(1);
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(9), QStringLiteral("HHmmss-zzz"));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QString CrosshairBackupName(const QDateTime &when)
{
    return QStringLiteral("h_reticle-") + when.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
           + QStringLiteral(".bmp");
}

void AdoptEarlierKeptCopies(const QString &baseFolder, const ProgramFolders &folders)
{
    const QString own = withoutSeparator(CrosshairBackupFolder(baseFolder, folders));
    const QStringList earlier = earlierFolders(folders);
    for (const QString &folder : earlier) {
        const QList<KeptCrosshair> copies = copiesIn(folder);
        if (copies.isEmpty() || !QDir().mkpath(own))
            continue;
        for (const KeptCrosshair &kept : copies)
            MoveToNewFile(kept.path, own, namesFrom(kept.keptAt));
    }
    // The settings folder's backup folder is gone once it is empty; a
    // file of the player's in it keeps it.
    if (earlier.size() > 1)
        QDir().rmdir(earlier.last());
}

QDateTime KeptCrosshairTime(const KeptCrosshair &kept)
{
    return kept.record.installedAt.isValid() ? kept.record.installedAt : kept.keptAt;
}

QString DescribeKeptCrosshair(const KeptCrosshair &kept)
{
    // Without a source the time shown is that of the name, even if the record holds an
    // installation time.
    if (kept.record.source.isEmpty())
        return KeptCopiesText::tr("%1, kept %2").arg(CrosshairFileName(), localTime(kept.keptAt));
    return KeptCopiesText::tr("%1, installed %2").arg(kept.record.source, localTime(KeptCrosshairTime(kept)));
}

} // namespace vantori
