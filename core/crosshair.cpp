#include "crosshair.h"

#include "backup.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "keptcopies.h"
#include "messagetext.h"
#include "operationlock.h"
#include "programfolders.h"
#include "safefile.h"
#include "stagingcleanup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct CrosshairText
{
    Q_DECLARE_TR_FUNCTIONS(Crosshair)
};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// One look at the entry at `path` itself, so that a file that vanishes
// meanwhile is missing rather than "read-only"; by the name's own bytes.
CrosshairState entryState(const QString &path)
{
    CrosshairState state;
    state.path = path;
#ifndef Q_OS_WIN
    const QByteArray name = EncodeFileName(state.path);
    struct stat st = {};
    if (::lstat(name.constData(), &st) != 0)
        return state;
    state.present = true;
    state.isLink = S_ISLNK(st.st_mode);
    if (state.isLink) {
        struct stat target = {};
        state.isFolder = ::stat(name.constData(), &target) == 0 && S_ISDIR(target.st_mode);
        return state;
    }
    state.isFolder = S_ISDIR(st.st_mode);
    state.special = SpecialFileKind(state.path);
    state.readOnly = S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
#else
    const QFileInfo info(state.path);
    state.isLink = info.isSymLink();
    state.present = info.exists() || state.isLink;
    state.isFolder = info.isDir();
    state.readOnly = state.present && !state.isLink && !state.isFolder && !info.permission(QFileDevice::WriteOwner);
#endif
    return state;
}

// Each crosshair file of the base folder, in the order of its variants.
QList<CrosshairState> installedFiles(const QString &baseFolder)
{
    QList<CrosshairState> files;
    for (const QString &path : CrosshairVariants(baseFolder)) {
        const CrosshairState state = entryState(path);
        if (state.present)
            files << state;
    }
    return files;
}

Result refuseUnreplaceable(const CrosshairState &state, const char *readOnlyText)
{
    if (state.isFolder)
        return Result::failure(
            CrosshairText::tr("%1 is a folder, not a crosshair file, so it was left in place").arg(native(state.path)));
    if (!state.special.isEmpty())
        return Result::failure(CrosshairText::tr("%1 is %2, not a crosshair file, so it was left in place")
                                   .arg(native(state.path), state.special));
    if (state.readOnly)
        return Result::failure(CrosshairText::tr(readOnlyText).arg(native(state.path)));
    return Result::success();
}

// Refuses when any of the files cannot be replaced or removed, before any
// of them is touched.
Result refuseUnreplaceable(const QList<CrosshairState> &files, const char *readOnlyText)
{
    for (const CrosshairState &state : files) {
        if (Result refused = refuseUnreplaceable(state, readOnlyText); !refused.ok)
            return refused;
    }
    return Result::success();
}

const char *const kReadOnlyReplaceText = QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                        "clear its read-only flag to replace it");

// Opening the source before anything else keeps a copy from being made for
// an install that cannot happen.
Result checkReadable(const QString &source)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, source, &reason))
        return Result::failure(CrosshairText::tr("Could not read %1: %2").arg(native(source), reason));
    return Result::success();
}

QString withoutSeparator(const QString &folder)
{
    return folder.chopped(PathSeparator().size());
}

// Takes the locks of one operation on baseFolder's crosshair: the base
// folder, then the folder that holds the kept copies' folder (the data
// folder made first if need be; it holds the copies of every base folder).
// Held, it clears what killed runs left where the operation writes and gives
// the base folder the kept copies from before that are no one's yet.
Result beginOperation(OperationLock &lock, const QString &baseFolder, const ProgramFolders &folders)
{
    if (!lock.lock(baseFolder))
        return Result::failure(lock.message());
    const QString backups = withoutSeparator(KeptCopiesFolder(folders));
    const QString holder = QFileInfo(backups).path();
    // The player's data folder may not exist yet; an ini folder is never
    // made here, since its being there makes a copy portable.
    if (!folders.userData.isEmpty() && holder == folders.userData)
        QDir().mkpath(holder);
    if (!lock.lock(holder))
        return Result::failure(lock.message());
    RemoveStaleStagingFiles(baseFolder);
    RemoveStaleStagingFiles(backups);
    RemoveStaleStagingFiles(withoutSeparator(CrosshairBackupFolder(baseFolder, folders)));
    AdoptEarlierKeptCopies(baseFolder, folders);
    return Result::success();
}

// Puts `source` in place as the crosshair: a kept link as a link, a kept
// copy with its own permissions, any other file as a new file.
ReplaceResult putInPlace(const QString &source, bool restoring, const QString &baseFolder)
{
    if (!restoring)
        return ReplaceFileWithCopy(source, baseFolder, CrosshairFileName());
    const QByteArray link = ReadLinkTarget(source);
    if (!link.isNull())
        return ReplaceFileWithLink(link, baseFolder, CrosshairFileName());
    return ReplaceFileWithKeptCopy(source, baseFolder, CrosshairFileName());
}

using Change = ResultOf<CrosshairChange>;
using KeptFiles = ResultOf<QList<CrosshairFileChange>>;

// Withdraws the copies kept for an operation that then changed nothing, so
// that the kept copies tell only what was really replaced or removed. Once
// anything changed they all stay: a copy that matched the newest one was
// not stored, and may be relying on one kept just before it.
void withdrawCopies(const QList<CrosshairFileChange> &files)
{
    for (const CrosshairFileChange &file : files) {
        if (!file.keptCopy.isEmpty())
            QFile::remove(file.keptCopy);
    }
}

// Keeps a copy of each of `files`, all or none, noting each in `index`. The
// first is kept last, so that it is the newest copy: the one a restore puts
// back first.
KeptFiles keepCopies(const QList<CrosshairState> &files, const QString &baseFolder, const ProgramFolders &folders,
                     KeptCopyIndex &index)
{
    QList<CrosshairFileChange> kept(files.size());
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const ResultOf<QString> copy = KeepCrosshairBackup(files.at(i).path, baseFolder, folders, index);
        if (!copy.ok) {
            withdrawCopies(kept);
            return KeptFiles::failure(copy.message);
        }
        kept[i].path = files.at(i).path;
        kept[i].keptCopy = copy.value;
    }
    return KeptFiles::success(kept);
}

CrosshairChange changeOf(const QList<CrosshairFileChange> &files)
{
    CrosshairChange change;
    change.files = files;
    for (const CrosshairFileChange &file : files) {
        if (change.keptCopy.isEmpty())
            change.keptCopy = file.keptCopy;
    }
    return change;
}

// Removes `file`; true when it is gone, removed by hand meanwhile included.
bool removeCrosshairFile(CrosshairFileChange &file, QString *reason)
{
    file.removed = RemoveFile(file.path, reason) || !EntryExists(file.path);
    return file.removed;
}

// Once the new crosshair is in place as `installed`, removes the crosshair
// files under other names. On a file system that ignores letter case such
// a name is the new file itself, which stays.
Result removeOtherNames(CrosshairChange &change, const QString &installed)
{
    QStringList failures;
    for (CrosshairFileChange &file : change.files) {
        if (file.path == installed || IsSameEntry(file.path, installed))
            continue;
        QString reason;
        if (!removeCrosshairFile(file, &reason))
            failures << CrosshairText::tr("%1 could not be removed: %2").arg(native(file.path), reason);
    }
    if (failures.isEmpty())
        return Result::success();
    return Result::failure(
        CrosshairText::tr("The crosshair is installed as %1, but %2. Tribes may still draw it: remove it by hand.")
            .arg(native(installed), failures.join(QStringLiteral("; "))));
}

// What is put in place: a file the player picked, or a kept copy with its
// record.
struct Replacement
{
    QString source;
    bool restoring = false;
    KeptCopyRecord keptRecord; // restoring: the kept copy's record
};

// The record of the crosshair just put in place from `replacement`.
KeptCopyRecord installedRecord(const Replacement &replacement, const ReplaceResult &replaced, const QString &target)
{
    KeptCopyRecord record;
    record.source = replacement.restoring ? replacement.keptRecord.source : QFileInfo(replacement.source).fileName();
    record.installedAt = QDateTime::currentDateTimeUtc();
    record.identity = FileIdentity(target);
    record.size = QFileInfo(target).isSymLink() ? -1 : QFileInfo(target).size();
    record.digest = replaced.digest;
    if (record.digest.isEmpty() && replacement.restoring && replacement.keptRecord.size == record.size)
        record.digest = replacement.keptRecord.digest;
    return record;
}

// Saves the base folder's record after a change. Its folder is made inside
// the folder that holds the kept copies' one, never that folder itself (an
// ini folder).
void saveRecord(KeptCopyIndex &index, const QString &baseFolder, const ProgramFolders &folders)
{
    const QString own = withoutSeparator(CrosshairBackupFolder(baseFolder, folders));
    index.setBaseFolder(native(baseFolder));
    PruneCrosshairBackups(baseFolder, folders, index);
    if (QFileInfo(QFileInfo(withoutSeparator(KeptCopiesFolder(folders))).path()).isDir() && QDir().mkpath(own))
        index.save(own);
}

KeptCopyIndex loadRecord(const QString &baseFolder, const ProgramFolders &folders)
{
    return KeptCopyIndex::load(withoutSeparator(CrosshairBackupFolder(baseFolder, folders)));
}

// Keeps a copy of each installed crosshair file, then copies the
// replacement over the one named "h_reticle.bmp", removes the others, and
// records where the new crosshair came from. When the copy fails, nothing
// has changed and the copies kept for it are withdrawn.
Change replaceKeepingCopies(const Replacement &replacement, const QString &baseFolder,
                            const QList<CrosshairState> &installed, const ProgramFolders &folders)
{
    const QString &source = replacement.source;
    const QString target = CrosshairFile(baseFolder);
    KeptCopyIndex index = loadRecord(baseFolder, folders);
    const KeptFiles kept = keepCopies(installed, baseFolder, folders, index);
    if (!kept.ok)
        return Change::failure(kept.message);

    const ReplaceResult replaced = putInPlace(source, replacement.restoring, baseFolder);
    if (!replaced.ok) {
        withdrawCopies(kept.value);
        if (replaced.side == ReplaceResult::Side::Source)
            return Change::failure(CrosshairText::tr("Could not read %1: %2").arg(native(source), replaced.reason));
        return Change::failure(CrosshairText::tr("Could not replace %1: %2").arg(native(target), replaced.reason));
    }
    CrosshairChange change = changeOf(kept.value);
    const Result others = removeOtherNames(change, target);
    index.setInstalled(installedRecord(replacement, replaced, target));
    saveRecord(index, baseFolder, folders);
    if (!others.ok)
        return Change::failure(others);
    return Change::success(change);
}

// The kept copy RestorePreviousCrosshair would install in place of the
// crosshair file `installed`, or none (an empty path). Told apart from it
// as a kept copy is: by size, then by digest when both are known.
KeptCrosshair crosshairToRestore(const QString &installed, const QString &baseFolder, const ProgramFolders &folders)
{
    KeptCopyRecord known = loadRecord(baseFolder, folders).installed();
    if (known.identity != FileIdentity(installed))
        known = KeptCopyRecord();
    const qint64 installedSize = QFileInfo(installed).isSymLink() ? -1 : QFileInfo(installed).size();
    for (const KeptCrosshair &backup : KeptCrosshairs(baseFolder, folders)) {
        const bool digestsKnown = !known.digest.isEmpty() && !backup.record.digest.isEmpty()
                                  && backup.record.identity == FileIdentity(backup.path);
        if (digestsKnown && !backup.isLink && QFileInfo(backup.path).size() == installedSize) {
            if (backup.record.digest != known.digest)
                return backup;
            continue;
        }
        if (!SameFileContent(installed, backup.path))
            return backup;
    }
    return {};
}

} // namespace

BaseFolderState InspectBaseFolder(const QString &baseFolder)
{
    if (baseFolder.isEmpty())
        return BaseFolderState::NotSet;
#ifndef Q_OS_WIN
    // By the name's own bytes, which need not be UTF-8 (safefile.h).
    struct stat st = {};
    const bool exists = ::stat(EncodeFileName(baseFolder).constData(), &st) == 0;
    const bool isFolder = exists && S_ISDIR(st.st_mode);
#else
    const QFileInfo info(baseFolder);
    const bool exists = info.exists();
    const bool isFolder = info.isDir();
#endif
    if (!exists)
        return BaseFolderState::Missing;
    return isFolder ? BaseFolderState::Usable : BaseFolderState::NotAFolder;
}

Result CheckBaseFolder(const QString &baseFolder)
{
    // The setting may come from a damaged file: quote it only in part.
    const QString shown = QuoteForMessage(native(baseFolder));
    switch (InspectBaseFolder(baseFolder)) {
    case BaseFolderState::NotSet:
        // An empty setting must never point an operation at the file-system root.
        return Result::failure(CrosshairText::tr("No Tribes base folder is set: choose it in Options"));
    case BaseFolderState::Missing:
        return Result::failure(
            CrosshairText::tr("The Tribes base folder %1 does not exist: choose it in Options").arg(shown));
    case BaseFolderState::NotAFolder:
        return Result::failure(
            CrosshairText::tr("The Tribes base folder %1 is not a folder: choose it in Options").arg(shown));
    case BaseFolderState::Usable:
        break;
    }
    return Result::success();
}

CrosshairState InstalledCrosshair(const QString &baseFolder)
{
    const QList<CrosshairState> files = installedFiles(baseFolder);
    if (files.isEmpty())
        return entryState(CrosshairFile(baseFolder));
    CrosshairState state = files.first();
    for (const CrosshairState &file : files)
        state.variants << file.path;
    return state;
}

Change InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder,
                            const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    if (fileName.isEmpty())
        return Change::failure(CrosshairText::tr("No bitmap is selected"));

    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);
    const QString source = JoinPath(sourceFolder, fileName);
    const QList<CrosshairState> installed = installedFiles(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);
    if (Result readable = checkReadable(source); !readable.ok)
        return Change::failure(readable);
    Replacement replacement;
    replacement.source = source;
    return replaceKeepingCopies(replacement, baseFolder, installed, folders);
}

Change InstallDefaultCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);

    const QList<CrosshairState> installed = installedFiles(baseFolder);
    if (installed.isEmpty())
        return Change::success({});
    if (Result refused = refuseUnreplaceable(installed,
                                             QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                            "clear its read-only flag to remove it"));
        !refused.ok)
        return Change::failure(refused);

    KeptCopyIndex index = loadRecord(baseFolder, folders);
    const KeptFiles kept = keepCopies(installed, baseFolder, folders, index);
    if (!kept.ok)
        return Change::failure(kept.message);
    CrosshairChange change = changeOf(kept.value);
    QStringList failures;
    for (CrosshairFileChange &file : change.files) {
        QString reason;
        if (!removeCrosshairFile(file, &reason))
            failures << CrosshairText::tr("Could not remove %1: %2").arg(native(file.path), reason);
        else
            change.removed = true;
    }
    if (!change.removed) {
        withdrawCopies(change.files);
    } else {
        if (!EntryExists(CrosshairFile(baseFolder)))
            index.setInstalled(KeptCopyRecord());
        saveRecord(index, baseFolder, folders);
    }
    if (failures.isEmpty())
        return Change::success(change);
    QString message = failures.join(QStringLiteral("; "));
    if (change.removed)
        message += CrosshairText::tr(". The other crosshair files were removed, each with a copy kept");
    return Change::failure(message);
}

namespace {

// Puts back the kept copy `pick` chooses among baseFolder's, newest first,
// after the checks every restore makes; `pick` is given the crosshair file
// the game would draw now, and says why it found none.
Change restoreKeptCopy(const QString &baseFolder, const ProgramFolders &folders,
                       const std::function<ResultOf<KeptCrosshair>(const QString &now)> &pick)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);

    const QList<CrosshairState> installed = installedFiles(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);

    const QString folder = native(CrosshairBackupFolder(baseFolder, folders));
    if (KeptCrosshairs(baseFolder, folders).isEmpty())
        return Change::failure(
            CrosshairText::tr("No earlier crosshair has been kept in %1, so there is nothing to restore").arg(folder));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy.
    const QString now = installed.isEmpty() ? CrosshairFile(baseFolder) : installed.first().path;
    const ResultOf<KeptCrosshair> picked = pick(now);
    if (!picked.ok)
        return Change::failure(picked.message);
    Replacement replacement;
    replacement.source = picked.value.path;
    replacement.restoring = true;
    replacement.keptRecord = picked.value.record;
    Change restored = replaceKeepingCopies(replacement, baseFolder, installed, folders);
    if (restored.ok)
        restored.value.restoredFrom = picked.value.path;
    return restored;
}

} // namespace

Change RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [&](const QString &now) {
        // It differs from the file the game would draw now.
        const KeptCrosshair previous = crosshairToRestore(now, baseFolder, folders);
        if (previous.path.isEmpty())
            return ResultOf<KeptCrosshair>::failure(
                CrosshairText::tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                                  "to restore")
                    .arg(native(CrosshairBackupFolder(baseFolder, folders))));
        return ResultOf<KeptCrosshair>::success(previous);
    });
}

Change RestoreKeptCrosshair(const QString &baseFolder, int number, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [&](const QString &) {
        const QList<KeptCrosshair> kept = KeptCrosshairs(baseFolder, folders);
        if (number < 1 || number > kept.size())
            return ResultOf<KeptCrosshair>::failure(
                CrosshairText::tr(
                    "There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %3")
                    .arg(number)
                    .arg(native(baseFolder))
                    .arg(kept.size()));
        return ResultOf<KeptCrosshair>::success(kept.at(number - 1));
    });
}

Change RestoreKeptCrosshair(const QString &baseFolder, const QString &keptName, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [&](const QString &) {
        for (const KeptCrosshair &kept : KeptCrosshairs(baseFolder, folders)) {
            if (QFileInfo(kept.path).fileName() == keptName)
                return ResultOf<KeptCrosshair>::success(kept);
        }
        return ResultOf<KeptCrosshair>::failure(
            CrosshairText::tr("The kept crosshair %1 is no longer there, so nothing was restored").arg(keptName));
    });
}

namespace {

QString namesOf(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    return names.join(QStringLiteral(", "));
}

} // namespace

QString CrosshairVariantsNote(const CrosshairState &state)
{
    const int count = int(state.variants.size());
    if (count < 2)
        return {};
    return CrosshairText::tr("The base folder holds %n crosshair files whose names differ only in letter "
                             "case: %1. Tribes may draw any of them; installing a crosshair, or the "
                             "default one, replaces or removes them all.",
                             nullptr, count)
        .arg(namesOf(state.variants));
}

QString CrosshairChangeNote(const CrosshairChange &change)
{
    const int count = int(change.files.size());
    if (count < 2)
        return {};
    QStringList paths;
    for (const CrosshairFileChange &file : change.files)
        paths << file.path;
    if (change.removed)
        return CrosshairText::tr("The base folder held %n crosshair files whose names differ only in "
                                 "letter case: %1. A copy of each was kept, and all were removed.",
                                 nullptr, count)
            .arg(namesOf(paths));
    return CrosshairText::tr("The base folder held %n crosshair files whose names differ only in letter "
                             "case: %1. A copy of each was kept, and %2 is now the only one.",
                             nullptr, count)
        .arg(namesOf(paths), CrosshairFileName());
}

} // namespace vantori
