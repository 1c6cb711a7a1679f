#include "backup.h"

#include "filereplace.h"
#include "programfolders.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

constexpr qint64 kCompareChunkBytes = qint64(64) * 1024;
// Names tried when another process keeps a copy in the same millisecond.
constexpr int kNameAttempts = 16;

// The context this file's texts are translated in.
struct BackupText
{
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString stampFormat()
{
    return QStringLiteral("yyyyMMdd-HHmmss-zzz");
}

const QRegularExpression &backupNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^h_reticle-(\\d{8}-\\d{6}-\\d{3})\\.bmp$"));
    return pattern;
}

QString backupName(const QDateTime &when)
{
    return QStringLiteral("h_reticle-") + when.toString(stampFormat()) + QStringLiteral(".bmp");
}

// The last moment a name can hold: its year has four digits.
QDateTime latestStamp()
{
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}

// Names strictly after the newest copy's, so that time order holds even
// when the clock steps back or several copies fall in one millisecond.
// Past a copy named for the last moment a name can hold, the clock's time
// is used as it is.
QStringList candidateNames(const QStringList &backups)
{
    QDateTime when = QDateTime::currentDateTimeUtc();
    if (!backups.isEmpty()) {
        const QDateTime newest = CrosshairBackupTime(backups.first());
        if (newest.isValid() && when <= newest && newest.addMSecs(kNameAttempts) <= latestStamp())
            when = newest.addMSecs(1);
    }
    QStringList names;
    for (int i = 0; i < kNameAttempts; ++i)
        names << backupName(when.addMSecs(i));
    return names;
}

// A kept copy is a regular file, or a link kept as a link.
bool isKeptEntry(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    return ::lstat(EncodeFileName(path).constData(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode));
#else
    return QFileInfo(path).isFile();
#endif
}

QString folderWithoutSeparator(const ProgramFolders &folders)
{
    return CrosshairBackupFolder(folders).chopped(PathSeparator().size());
}

Result ensureFolder(const QString &folder, const QString &crosshairPath)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return Result::success();
    if (info.exists() || info.isSymLink())
        return Result::failure(BackupText::tr("Could not keep a copy of %1, so it was left as it was: "
                                              "%2 is a file, not a folder")
                                   .arg(native(crosshairPath), native(folder)));
    if (!QDir().mkpath(folder))
        return Result::failure(BackupText::tr("Could not keep a copy of %1, so it was left as it was: "
                                              "the folder %2 could not be created")
                                   .arg(native(crosshairPath), native(folder)));
    return Result::success();
}

} // namespace

QString CrosshairBackupFolder(const ProgramFolders &folders)
{
    return SettingsFolder(folders) + QStringLiteral("backup") + PathSeparator();
}

QStringList CrosshairBackups(const ProgramFolders &folders)
{
    const QString folder = CrosshairBackupFolder(folders);
    // System takes in links to nothing, which are kept links too.
    const QStringList names = QDir(folder).entryList({QStringLiteral("h_reticle-*.bmp")}, QDir::Files | QDir::System);
    QList<std::pair<QDateTime, QString>> kept;
    for (const QString &name : names) {
        const QDateTime when = CrosshairBackupTime(name);
        if (when.isValid() && isKeptEntry(folder + name))
            kept.append({when, folder + name});
    }
    // Newest first, by the time each name holds.
    std::sort(kept.begin(), kept.end(), std::greater<>());
    QStringList paths;
    for (const auto &entry : std::as_const(kept))
        paths << entry.second;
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

ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const ProgramFolders &folders)
{
    using Kept = ResultOf<QString>;
    // A link is kept as a link: what it points to is never read, so a link
    // planted in a shared base folder cannot have a private file copied.
    const QByteArray link = ReadLinkTarget(crosshairPath);
    if (link.isNull() && !EntryExists(crosshairPath))
        return Kept::success(QString());

    const QString folder = folderWithoutSeparator(folders);
    if (Result made = ensureFolder(folder, crosshairPath); !made.ok)
        return Kept::failure(made);

    const QStringList backups = CrosshairBackups(folders);
    if (!backups.isEmpty() && SameFileContent(crosshairPath, backups.first()))
        return Kept::success(QString());

    const QStringList names = candidateNames(backups);
    const ReplaceResult copied = link.isNull() ? CopyToNewFile(crosshairPath, folder, names)
                                               : LinkToNewFile(link, folder, names);
    if (!copied.ok) {
        if (copied.side == ReplaceResult::Side::Source)
            return Kept::failure(BackupText::tr("Could not read %1 to keep a copy of it, so it was left as it was: %2")
                                     .arg(native(crosshairPath), copied.reason));
        return Kept::failure(BackupText::tr("Could not keep a copy of %1 in %2, so it was left as it was: %3")
                                 .arg(native(crosshairPath), native(folder), copied.reason));
    }
    return Kept::success(CrosshairBackupFolder(folders) + copied.name);
}

void PruneCrosshairBackups(const ProgramFolders &folders)
{
    const QStringList backups = CrosshairBackups(folders);
    for (qsizetype i = kKeptCrosshairBackups; i < backups.size(); ++i)
        QFile::remove(backups.at(i));
}

bool SameFileContent(const QString &first, const QString &second)
{
    // Links are the same when they hold the same text.
    const QByteArray firstLink = ReadLinkTarget(first);
    const QByteArray secondLink = ReadLinkTarget(second);
    if (!firstLink.isNull() || !secondLink.isNull())
        return firstLink == secondLink && !firstLink.isNull() && !secondLink.isNull();
    QFile a;
    QFile b;
    QString reason;
    if (!OpenRegularFile(a, first, &reason) || !OpenRegularFile(b, second, &reason) || a.size() != b.size())
        return false;
    for (;;) {
        const QByteArray left = a.read(kCompareChunkBytes);
        const QByteArray right = b.read(kCompareChunkBytes);
        if (a.error() != QFileDevice::NoError || b.error() != QFileDevice::NoError || left != right)
            return false;
        if (left.isEmpty())
            return true;
    }
}

} // namespace vantori
