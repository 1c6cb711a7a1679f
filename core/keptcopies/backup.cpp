#include "backup.h"

#include "contentdigest.h"
#include "filereplace.h"
#include "paths.h"
#include "programfolders.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

constexpr qint64 kCompareChunkBytes = qint64(1024) * 1024;
constexpr qint64 kCompareStartBytes = qint64(64) * 1024;
// Names tried when another process keeps a copy in the same millisecond.
constexpr int kNameAttempts = 16;
// How far ahead of the clock the newest copy's name may be and still be
// followed: a clock set back by a correction, not one that was years out.
constexpr qint64 kLargestClockStepBackSecs = qint64(24) * 60 * 60;

// The context this file's texts are translated in.
struct BackupText
{
    Q_DECLARE_TR_FUNCTIONS(Backup)
};

// The last moment a name can hold: its year has four digits.
QDateTime latestStamp()
{
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}

// Names strictly after the newest copy's, so that time order holds even
// when the clock steps back a little or several copies fall in one
// millisecond. A copy named further ahead than that was named by a clock
// that was wrong (2099, say): following it would give every later copy its
// wrong time, so the clock's time is used as it is, as it is past a copy
// named for the last moment a name can hold.
QStringList candidateNames(const QList<KeptCrosshair> &backups)
{
    QDateTime when = QDateTime::currentDateTimeUtc();
    if (!backups.isEmpty()) {
        const QDateTime newest = backups.first().keptAt;
        if (newest.isValid() && when <= newest && newest <= when.addSecs(kLargestClockStepBackSecs)
            && newest.addMSecs(kNameAttempts) <= latestStamp())
            when = newest.addMSecs(1);
    }
    QStringList names;
    for (int i = 0; i < kNameAttempts; ++i)
        names << CrosshairBackupName(when.addMSecs(i));
    return names;
}

// Makes the own folder, and the kept copies' folder it lies in, when they
// are missing.
Result ensureFolder(KeptCopyFolder &kept, const QString &crosshairPath)
{
    if (kept.exists())
        return Result::success();
    for (const QString &step : {kept.root(), kept.path()}) {
        const QFileInfo info(step);
        if (info.isDir())
            continue;
        if (info.exists() || info.isSymLink())
            return Result::failure(BackupText::tr("Could not keep a copy of %1, so it was left as it was: "
                                                  "%2 is a file, not a folder")
                                       .arg(PathForMessage(crosshairPath), PathForMessage(step)));
        QStringList made;
        const bool ok = MakeOwnFolders(step, &made);
        kept.madeFolders(made);
        if (!ok)
            return Result::failure(BackupText::tr("Could not keep a copy of %1, so it was left as it was: "
                                                  "the folder %2 could not be created")
                                       .arg(PathForMessage(crosshairPath), PathForMessage(step)));
    }
    kept.setExists();
    return Result::success();
}

qint64 entrySize(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    return ::lstat(EncodeFileName(path).constData(), &st) == 0 ? qint64(st.st_size) : -1;
#else
    return QFileInfo(path).size();
#endif
}

// "dev:ino" of an identity: the same file, whatever state it is in.
QString fileOf(const QString &identity)
{
    return identity.section(u':', 0, 1);
}

// The digest a kept copy's record holds, while the record still describes
// the file, which is `now`.
QString recordedDigest(const KeptCrosshair &kept, const EntryInfo &now)
{
    const KeptCopyRecord &record = kept.record;
    if (record.digest.isEmpty() || record.identity.isEmpty() || record.identity != now.identity)
        return {};
    return record.digest;
}

// The digest of the kept copy `copy` (`now` as it was looked at), read from
// the file itself; noted in its record while the file is still the one
// read, so that no later install reads it again. Empty when it cannot be
// read.
QString measureCopyDigest(const KeptCrosshair &copy, const EntryInfo &now, KeptCopyFolder &kept)
{
    QString digest = DigestOfFile(copy.path);
    const QFileInfo where(copy.path);
    if (digest.isEmpty() || now.identity.isEmpty() || where.path() != kept.path()
        || InspectEntry(copy.path).identity != now.identity)
        return digest;
    KeptCopyRecord record = kept.index().copy(where.fileName());
    record.digest = digest;
    record.identity = now.identity;
    record.size = now.size;
    kept.index().setCopy(where.fileName(), record);
    return digest;
}

// Whether the files at `first` and `second` (of one size) begin with the
// same kCompareStartBytes; *whole when that was all of them. False when
// either cannot be read, which keeps a copy rather than trusting one.
bool sameStart(const QString &first, const QString &second, bool *whole)
{
    QFile a;
    QFile b;
    QString reason;
    if (!OpenRegularFile(a, first, &reason) || !OpenRegularFile(b, second, &reason))
        return false;
    const QByteArray left = a.read(kCompareStartBytes);
    const QByteArray right = b.read(kCompareStartBytes);
    if (a.error() != QFileDevice::NoError || b.error() != QFileDevice::NoError || left != right)
        return false;
    *whole = a.atEnd() && b.atEnd();
    return true;
}

// Whether the crosshair (`entry`, a link holding `link` when that is not
// null) holds the bytes of the kept copy `copy`, read as little as may be:
// sizes first, then whether they are one file, then their starts (two
// pictures of one size differ there, and a digest reads the whole file),
// then the digests the records hold. The crosshair's digest, when it had to be read, goes into
// known->digest for its own record and for the next comparison; a copy's,
// when its record had none, into its record: comparing by content instead
// read both files whole at every install.
bool sameAsCopy(const QString &crosshair, const EntryInfo &entry, const QByteArray &link, KeptCopyRecord *known,
                const KeptCrosshair &copy, KeptCopyFolder &kept)
{
    if (copy.isLink || !link.isNull())
        return copy.isLink && !link.isNull() && SameFileContent(crosshair, copy.path);
    const EntryInfo copyEntry = InspectEntry(copy.path);
    if (entry.size != copyEntry.size)
        return false;
    if (!entry.identity.isEmpty() && fileOf(entry.identity) == fileOf(copyEntry.identity))
        return true;
    bool whole = false;
    if (!sameStart(crosshair, copy.path, &whole))
        return false;
    if (whole)
        return true;
    if (known->digest.isEmpty())
        known->digest = DigestOfFile(crosshair);
    QString copyDigest = recordedDigest(copy, copyEntry);
    if (copyDigest.isEmpty() && !known->digest.isEmpty())
        copyDigest = measureCopyDigest(copy, copyEntry, kept);
    if (known->digest.isEmpty() || copyDigest.isEmpty())
        return SameFileContent(crosshair, copy.path);
    return known->digest == copyDigest;
}

// The first of `copies` (newest first) that holds the crosshair's bytes, or
// -1 when none does.
qsizetype keptAlready(const QString &crosshair, const EntryInfo &entry, const QByteArray &link, KeptCopyRecord *known,
                      const QList<KeptCrosshair> &copies, KeptCopyFolder &kept)
{
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (sameAsCopy(crosshair, entry, link, known, copies.at(i), kept))
            return i;
    }
    return -1;
}

// Makes the older copy `copy`, which holds the crosshair's bytes already,
// the newest by giving it a newer name: one copy of each picture, at the
// last time it was replaced. Its record is the crosshair's when that is
// known, else its own. The value is its new path.
ResultOf<QString> renewCopy(const KeptCrosshair &copy, const KeptCopyRecord &known, KeptCopyFolder &kept,
                            const QStringList &names, PendingFlush *flush)
{
    // Its new name is flushed as a new copy's is: on `flush`, while the
    // replacement is written.
    const ReplaceResult moved = MoveToNewFile(copy.path, kept.path(), names, flush);
    if (!moved.ok)
        return ResultOf<QString>::failure(moved.reason);
    KeptCopyRecord record = known.isEmpty() ? copy.record : known;
    if (record.digest.isEmpty())
        record.digest = copy.record.digest;
    const QString path = JoinPath(kept.path(), moved.name);
    const EntryInfo now = InspectEntry(path);
    record.identity = now.identity;
    record.size = copy.isLink ? -1 : now.size;
    kept.removed(copy.path);
    kept.added(moved.name, copy.isLink, record);
    kept.renewed(copy.path, path);
    return ResultOf<QString>::success(path);
}

ResultOf<QString> keepFailure(const ReplaceResult &copied, const QString &crosshair, const QString &folder)
{
    if (copied.side == ReplaceResult::Side::Source)
        return ResultOf<QString>::failure(
            BackupText::tr("Could not read %1 to keep a copy of it, so it was left as it was: %2")
                .arg(PathForMessage(crosshair), copied.reason));
    return ResultOf<QString>::failure(BackupText::tr("Could not keep a copy of %1 in %2, so it was left as it was: %3")
                                          .arg(PathForMessage(crosshair), PathForMessage(folder), copied.reason));
}

} // namespace

ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const EntryInfo &entry, KeptCopyFolder &kept,
                                      PendingFlush *flush)
{
    using Kept = ResultOf<QString>;
    const QString &crosshair = crosshairPath;
    if (!entry.exists)
        return Kept::success(QString());
    // A link is kept as a link: what it points to is never read, so a link
    // planted in a shared base folder cannot have a private file copied.
    QByteArray link = entry.isLink ? ReadLinkTarget(crosshair) : QByteArray();

    if (Result made = ensureFolder(kept, crosshair); !made.ok)
        return Kept::failure(made);
    const QString folder = kept.path();
    kept.index().setBaseFolder(QDir::toNativeSeparators(kept.baseFolder()));

    // What the record says of the crosshair, if it is still the file that
    // Vantori put in place.
    KeptCopyRecord known = kept.index().installed();
    if (known.identity.isEmpty() || known.identity != entry.identity)
        known = KeptCopyRecord();
    // Its digest is taken from the file itself when it is needed, never
    // from the record: a record that says the crosshair holds a kept
    // copy's bytes must not let it be replaced without a copy.
    known.digest.clear();

    // One copy of each picture: one kept already is renewed, not copied.
    const QList<KeptCrosshair> backups = kept.copies();
    const qsizetype same = keptAlready(crosshair, entry, link, &known, backups, kept);
    if (same == 0)
        return Kept::success(QString());
    const QStringList names = candidateNames(backups);
    if (same > 0) {
        if (ResultOf<QString> renewed = renewCopy(backups.at(same), known, kept, names, flush); renewed.ok)
            return renewed;
    }

    ReplaceResult copied = link.isNull() ? KeepFileAsNew(crosshair, folder, names, true, flush)
                                         : LinkToNewFile(link, folder, names, flush);
    // A file that became a link since it was looked at is kept as the link
    // it is now, never by what it leads to.
    if (!copied.ok && link.isNull() && copied.side == ReplaceResult::Side::Source) {
        link = ReadLinkTarget(crosshair);
        if (!link.isNull())
            copied = LinkToNewFile(link, folder, names, flush);
    }
    if (!copied.ok)
        return keepFailure(copied, crosshair, folder);

    const QString path = JoinPath(folder, copied.name);
    const EntryInfo made = InspectEntry(path);
    KeptCopyRecord record = known;
    record.identity = made.identity;
    record.size = made.size;
    if (record.digest.isEmpty())
        record.digest = copied.digest;
    if (!link.isNull())
        record.digest.clear();
    kept.added(copied.name, !link.isNull(), record);
    return Kept::success(path);
}

ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const ProgramFolders &folders)
{
    KeptCopyFolder kept(QFileInfo(crosshairPath).path(), folders);
    kept.read();
    ResultOf<QString> copy = KeepCrosshairBackup(crosshairPath, InspectEntry(crosshairPath), kept);
    if (copy.ok && !copy.value.isEmpty())
        kept.save();
    return copy;
}

void PruneCrosshairBackups(KeptCopyFolder &kept, const KeptCopyBounds &bounds, HeldFiles *held)
{
    qint64 total = 0;
    qsizetype keptCount = 0;
    bool pruning = false;
    // Only the base folder's own copies; those from before that are no
    // one's yet are pruned once they are.
    // One copy of each picture, the newest: an older one whose record says
    // it holds the same bytes (kept before copies were renewed) goes too.
    QSet<QString> pictures;
    for (const KeptCrosshair &copy : kept.ownCopies()) {
        const qint64 size = std::max<qint64>(0, entrySize(copy.path));
        const QString digest = copy.isLink ? QString() : recordedDigest(copy, InspectEntry(copy.path));
        const bool repeated = !digest.isEmpty() && pictures.contains(digest);
        if (!digest.isEmpty())
            pictures.insert(digest);
        pruning = pruning || (keptCount > 0 && (keptCount >= bounds.count || total + size > bounds.bytes));
        if (!pruning && !repeated) {
            total += size;
            ++keptCount;
            continue;
        }
        if (held)
            held->hold(copy.path);
        QString ignored;
        if (RemoveFile(copy.path, &ignored))
            kept.removed(copy.path);
    }
}

void PruneCrosshairBackups(const QString &baseFolder, const ProgramFolders &folders, KeptCopyIndex &index,
                           const KeptCopyBounds &bounds)
{
    KeptCopyFolder kept(baseFolder, folders);
    kept.read();
    kept.index() = index;
    PruneCrosshairBackups(kept, bounds);
    index = kept.index();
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

QString DigestOfFile(const QString &path)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return {};
    ContentDigest digest;
    for (;;) {
        const QByteArray chunk = file.read(kCompareChunkBytes);
        if (file.error() != QFileDevice::NoError)
            return {};
        if (chunk.isEmpty())
            return digest.text();
        digest.add(chunk);
    }
}

} // namespace vantori
