#include "keptcopies.h"

#include "contentdigest.h"
#include "keptcopyfolder.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <array>
#include <climits>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

// Characters kept of each of the base folder's two names in its folder's.
constexpr int kLabelPartLength = 24;

// The context this file's texts are translated in.
struct KeptCopiesText
{
    Q_DECLARE_TR_FUNCTIONS(KeptCopies)
};

// One of the base folder's names as part of a folder name.
QString labelPart(const QString &name)
{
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
    QString clean = QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(baseFolder)).absoluteFilePath());
#ifdef Q_OS_WIN
    clean = clean.toLower();
#endif
    return clean;
}

// What names the folder itself, whichever way it is spelt: its canonical
// path, links resolved, so that an alias shares its copies. Where there is
// none to be had (a path longer than PATH_MAX, below a current folder
// whose path cannot be told) the folder's device and inode, which no other
// folder has; the typed path only for a folder that is not there.
QString folderKey(const QString &baseFolder)
{
#ifndef Q_OS_WIN
    const QByteArray typed = EncodeFileName(baseFolder);
    std::array<char, PATH_MAX + 1> real{};
    if (::realpath(typed.constData(), real.data()))
        return DecodeFileName(QByteArray(real.data()));
    struct stat st = {};
    if (::stat(typed.constData(), &st) == 0)
        return QStringLiteral("folder %1:%2").arg(quint64(st.st_dev)).arg(quint64(st.st_ino));
#endif
    return cleanBaseFolder(baseFolder);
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
    return KeptCopiesFolder(folders, SettingsFolder(folders));
}

QString KeptCopiesFolder(const ProgramFolders &folders, const QString &settings)
{
    // A portable copy keeps everything in its ini folder.
    if (folders.userData.isEmpty() || settings == IniFolder(folders.program))
        return settings + QStringLiteral("backup") + PathSeparator();
    return folders.userData + PathSeparator() + QStringLiteral("backup") + PathSeparator();
}

QString KeptCopiesFolderName(const QString &baseFolder)
{
    const QString key = folderKey(baseFolder);
    const bool named = !key.startsWith(QLatin1String("folder "));
    const QStringList names = (named ? key : cleanBaseFolder(baseFolder)).split(u'/', Qt::SkipEmptyParts);
    QStringList parts;
    for (qsizetype i = std::max<qsizetype>(0, names.size() - 2); i < names.size(); ++i) {
        if (const QString part = labelPart(names.at(i)); !part.isEmpty())
            parts << part;
    }
    if (parts.isEmpty())
        parts << QStringLiteral("root");
    ContentDigest digest;
    digest.add(EncodeFileName(key));
    return parts.join(u'-') + u'-' + QStringLiteral("%1").arg(digest.value() >> 32, 8, 16, QLatin1Char('0'));
}

QString CrosshairBackupFolder(const QString &baseFolder, const ProgramFolders &folders)
{
    return KeptCopiesFolder(folders) + KeptCopiesFolderName(baseFolder) + PathSeparator();
}

QList<KeptCrosshair> KeptCrosshairs(const QString &baseFolder, const ProgramFolders &folders)
{
    KeptCopyFolder kept(baseFolder, folders);
    kept.read();
    return kept.copies();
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
    // "h_reticle-YYYYMMDD-HHMMSS-mmm.bmp", in ASCII digits; read by hand, as
    // every listing of the kept copies reads each name.
    const QString name = QFileInfo(backupPath).fileName();
    const QLatin1String prefix("h_reticle-");
    const QLatin1String suffix(".bmp");
    constexpr qsizetype kStampLength = 19; // YYYYMMDD-HHMMSS-mmm
    if (name.size() != prefix.size() + kStampLength + suffix.size() || !name.startsWith(prefix)
        || !name.endsWith(suffix))
        return {};
    const QStringView stamp = QStringView(name).sliced(prefix.size(), kStampLength);
    bool ok = stamp.at(8) == u'-' && stamp.at(15) == u'-';
    const auto number = [&stamp, &ok](qsizetype from, qsizetype length) {
        int value = 0;
        for (const QChar c : stamp.sliced(from, length)) {
            ok = ok && c >= u'0' && c <= u'9';
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(9, 2), number(11, 2), number(13, 2), number(16, 3));
    if (!ok || !date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}

QString CrosshairBackupName(const QDateTime &when)
{
    const QDateTime utc = when.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    return QString::asprintf("h_reticle-%04d%02d%02d-%02d%02d%02d-%03d.bmp", date.year(), date.month(), date.day(),
                             time.hour(), time.minute(), time.second(), time.msec());
}

void AdoptEarlierKeptCopies(const QString &baseFolder, const ProgramFolders &folders)
{
    KeptCopyFolder kept(baseFolder, folders);
    kept.read();
    kept.adoptEarlier();
}

QDateTime KeptCrosshairTime(const KeptCrosshair &kept)
{
    return kept.record.installedAt.isValid() ? kept.record.installedAt : kept.keptAt;
}

QString DescribeKeptCrosshair(const KeptCrosshair &kept)
{
    if (kept.record.source.isEmpty())
        return KeptCopiesText::tr("%1, kept %2").arg(CrosshairFileName(), localTime(kept.keptAt));
    return KeptCopiesText::tr("%1, installed %2").arg(kept.record.source, localTime(KeptCrosshairTime(kept)));
}

} // namespace vantori
