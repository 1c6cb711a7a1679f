// Over 400 lines because it holds the three crosshair operations (install,
// install the default, restore) with the letter-case and kept-copy steps
// they share; the common start of each is OperationScope, the entries'
// look-ups crosshairentries.
#include "crosshair.h"

#include "backup.h"
#include "crosshairentries.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "folderlisting.h"
#include "keptcopies.h"
#include "keptcopyfolder.h"
#include "lettercase.h"
#include "operationscope.h"
#include "paths.h"
#include "pendingflush.h"
#include "programfolders.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <optional>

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

// The base folder's own kept-copies folder as messages name it, with a
// separator.
QString ownFolderText(const KeptCopyFolder &kept)
{
    return PathForMessage(kept.path() + PathSeparator());
}

Result refuseUnreplaceable(const CrosshairState &state, const char *readOnlyText)
{
    if (state.isFolder)
        return Result::failure(CrosshairText::tr("%1 is a folder, not a crosshair file, so it was left in place")
                                   .arg(PathForMessage(state.path)));
    if (!state.special.isEmpty())
        return Result::failure(CrosshairText::tr("%1 is %2, not a crosshair file, so it was left in place")
                                   .arg(PathForMessage(state.path), state.special));
    if (state.readOnly)
        return Result::failure(CrosshairText::tr(readOnlyText).arg(PathForMessage(state.path)));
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
// an install that cannot happen; it stays open for the copy.
Result openSource(QFile &file, const QString &source)
{
    QString reason;
    if (!OpenRegularFile(file, source, &reason))
        return Result::failure(CrosshairText::tr("Could not read %1: %2").arg(PathForMessage(source), reason));
    return Result::success();
}

// What is put in place: a file the player picked, open already, or a kept
// copy with its record.
struct Replacement
{
    QString source;
    QFile *opened = nullptr; // the picked file
    bool restoring = false;
    KeptCrosshair keptCopy; // restoring: the kept copy, with its record
};

// Puts the replacement in place as the crosshair: a kept link as a link, a
// kept copy with its own permissions, any other file as a new file.
// The crosshair's name goes to it only once the flushes on `kept` (of the
// copies kept of what it replaces) are done.
ReplaceResult putInPlace(const Replacement &replacement, const QString &baseFolder, PendingFlush *kept)
{
    if (!replacement.restoring)
        return ReplaceFileWithCopy(*replacement.opened, baseFolder, CrosshairFileName(), kept);
    const QByteArray link = replacement.keptCopy.isLink ? ReadLinkTarget(replacement.source) : QByteArray();
    if (!link.isNull())
        return ReplaceFileWithLink(link, baseFolder, CrosshairFileName(), kept);
    return ReplaceFileWithKeptCopy(replacement.source, baseFolder, CrosshairFileName(), kept);
}

using Change = ResultOf<CrosshairChange>;
using KeptFiles = ResultOf<QList<CrosshairFileChange>>;

// Withdraws the copies kept for an operation that then changed nothing, so
// that the kept copies tell only what was really replaced or removed. Once
// anything changed they all stay: a copy that matched the newest one was
// not stored, and may be relying on one kept just before it.
void withdrawCopies(const QList<CrosshairFileChange> &files, KeptCopyFolder &kept)
{
    for (const CrosshairFileChange &file : files) {
        // A copy kept before and only renewed holds a picture of its own:
        // it stays, as the newest.
        QString ignored;
        if (!file.keptCopy.isEmpty() && !kept.wasRenewed(file.keptCopy) && RemoveFile(file.keptCopy, &ignored))
            kept.removed(file.keptCopy);
    }
    kept.removeMadeFoldersIfEmpty();
}

// Keeps a copy of each of `files`, all or none, noting each in `kept`, the
// flushes of their names started on `flush`. The first is kept last, so
// that it is the newest copy: the one a restore puts back first.
KeptFiles keepCopies(const QList<CrosshairState> &files, KeptCopyFolder &kept, PendingFlush *flush)
{
    QList<CrosshairFileChange> changes(files.size());
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const ResultOf<QString> copy = KeepCrosshairBackup(files.at(i).path, files.at(i).entry, kept, flush);
        if (!copy.ok) {
            withdrawCopies(changes, kept);
            return KeptFiles::failure(copy.message);
        }
        changes[i].path = files.at(i).path;
        changes[i].keptCopy = copy.value;
    }
    return KeptFiles::success(changes);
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
// files under other names. In a folder that ignores letter case every such
// name is the new file itself, which stays; a name is removed only once
// the folder has said that it tells cases apart.
Result removeOtherNames(CrosshairChange &change, const QString &baseFolder, const QString &installed)
{
    QStringList failures;
    std::optional<LetterCase> letterCase; // asked once, and only if need be
    for (CrosshairFileChange &file : change.files) {
        if (file.path == installed)
            continue;
        if (!letterCase)
            letterCase = FolderLetterCase(baseFolder);
        if (*letterCase == LetterCase::Ignored)
            continue;
        QString reason;
        if (*letterCase == LetterCase::Unknown)
            failures << CrosshairText::tr("%1 could not be removed: the folder would not say whether it tells "
                                          "letter cases apart, so it may be the new crosshair itself")
                            .arg(PathForMessage(file.path));
        else if (!removeCrosshairFile(file, &reason))
            failures << CrosshairText::tr("%1 could not be removed: %2").arg(PathForMessage(file.path), reason);
    }
    if (failures.isEmpty())
        return Result::success();
    return Result::failure(
        CrosshairText::tr("The crosshair is installed as %1, but %2. Tribes may still draw it: remove it by hand.")
            .arg(PathForMessage(installed), failures.join(QStringLiteral("; "))));
}

// The record of the crosshair just put in place from `replacement`.
KeptCopyRecord installedRecord(const Replacement &replacement, const ReplaceResult &replaced, const QString &target)
{
    const EntryInfo now = InspectEntry(target);
    KeptCopyRecord record;
    record.source = replacement.restoring ? replacement.keptCopy.record.source
                                          : QFileInfo(replacement.source).fileName();
    record.installedAt = QDateTime::currentDateTimeUtc();
    record.identity = now.identity;
    record.size = now.isLink ? -1 : now.size;
    record.digest = replaced.digest;
    if (record.digest.isEmpty() && replacement.restoring && replacement.keptCopy.record.size == record.size)
        record.digest = replacement.keptCopy.record.digest;
    return record;
}

// Saves the base folder's record after a change, the copies past the bounds
// pruned first and held on `held` (a pruned 1 GB copy took 0.2 s to free).
void saveRecord(KeptCopyFolder &kept, HeldFiles *held)
{
    PruneCrosshairBackups(kept, {}, held);
    kept.save();
}

// From this size on, reading the crosshair (to tell whether a copy holds
// it) costs more than a thread to do it beside the write.
constexpr qint64 kKeepBesideBytes = qint64(1024) * 1024;

qint64 largest(const QList<CrosshairState> &files)
{
    qint64 size = 0;
    for (const CrosshairState &file : files)
        size = std::max(size, file.entry.size);
    return size;
}

// Keeps a copy of each installed crosshair file, then copies the
// replacement over the one named "h_reticle.bmp", removes the others, and
// records where the new crosshair came from. When the copy fails, nothing
// has changed and the copies kept for it are withdrawn.
Change replaceKeepingCopies(const Replacement &replacement, const QString &baseFolder,
                            const QList<CrosshairState> &installed, KeptCopyFolder &kept)
{
    const QString &source = replacement.source;
    const QString target = CrosshairFile(baseFolder);
    // The kept copies' names go to the disk while the replacement is
    // written and flushed.
    PendingFlush flush;
    KeptFiles keptFiles = KeptFiles::failure(QString());
    Replacement current = replacement;
    if (!replacement.restoring && largest(installed) >= kKeepBesideBytes) {
        // An install keeps its copies on a thread beside the new file's
        // write: neither needs the other (telling whether the crosshair is
        // kept already may read it whole), and the crosshair's name goes to
        // the new file only once the copies and their flushes are done
        // (publishOver waits for `flush`), or not at all when one could
        // not be kept. Nothing else touches `kept` meanwhile.
        flush.runBeside([&] {
            keptFiles = keepCopies(installed, kept, &flush);
            return keptFiles.ok;
        });
    } else {
        keptFiles = keepCopies(installed, kept, &flush);
        if (!keptFiles.ok)
            return Change::failure(keptFiles.message);
        // The kept copy to restore may have been renewed under a newer
        // name by keeping the crosshair (when both hold the same picture).
        current.source = kept.renamedTo(replacement.source);
        current.keptCopy.path = current.source;
    }
    auto held = std::make_shared<HeldFiles>();
    held->hold(target);
    const ReplaceResult replaced = putInPlace(current, baseFolder, &flush);
    // The copies are all kept, or withdrawn, once the task is joined.
    flush.wait();
    if (!keptFiles.ok)
        return Change::failure(keptFiles.message);
    if (!replaced.ok) {
        withdrawCopies(keptFiles.value, kept);
        if (replaced.side == ReplaceResult::Side::Source)
            return Change::failure(
                CrosshairText::tr("Could not read %1: %2").arg(PathForMessage(source), replaced.reason));
        return Change::failure(
            CrosshairText::tr("Could not replace %1: %2").arg(PathForMessage(target), replaced.reason));
    }
    CrosshairChange change = changeOf(keptFiles.value);
    change.held = held;
    change.installedDigest = replaced.digest;
    const Result others = removeOtherNames(change, baseFolder, target);
    kept.index().setInstalled(installedRecord(replacement, replaced, target));
    saveRecord(kept, held.get());
    if (!others.ok)
        return Change::failure(others);
    return Change::success(change);
}

// The kept copy RestorePreviousCrosshair would install in place of the
// crosshair file `installed`, or none (an empty path). Told apart from it
// as a kept copy is: by size, then by digest when both are known.
KeptCrosshair crosshairToRestore(const CrosshairState &installed, const KeptCopyFolder &kept)
{
    KeptCopyRecord known = kept.index().installed();
    if (known.identity != installed.entry.identity)
        known = KeptCopyRecord();
    const qint64 installedSize = installed.entry.isLink ? -1 : std::max<qint64>(0, installed.entry.size);
    for (const KeptCrosshair &backup : kept.copies()) {
        const EntryInfo copy = InspectEntry(backup.path);
        const bool digestsKnown = !known.digest.isEmpty() && !backup.record.digest.isEmpty()
                                  && backup.record.identity == copy.identity;
        if (digestsKnown && !backup.isLink && copy.size == installedSize) {
            if (backup.record.digest != known.digest)
                return backup;
            continue;
        }
        if (!SameFileContent(installed.path, backup.path))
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
    // Never a folder of that name under the current one: such a path names
    // a folder of a Wine prefix, found only by looking in the prefixes.
    if (IsWindowsPath(baseFolder))
        return Result::failure(Fault::BaseFolderWindowsPath, baseFolder);
    switch (InspectBaseFolder(baseFolder)) {
    case BaseFolderState::NotSet:
        // An empty setting must never point an operation at the file-system root.
        return Result::failure(Fault::BaseFolderNotSet, baseFolder);
    case BaseFolderState::Missing:
        return Result::failure(Fault::BaseFolderMissing, baseFolder);
    case BaseFolderState::NotAFolder:
        return Result::failure(Fault::BaseFolderNotAFolder, baseFolder);
    case BaseFolderState::Usable:
        break;
    }
    return Result::success();
}

CrosshairState InstalledCrosshair(const QString &baseFolder)
{
    const QList<CrosshairState> files = InstalledCrosshairFiles(baseFolder, ListFolder(baseFolder));
    if (files.isEmpty())
        return CrosshairEntryState(CrosshairFile(baseFolder));
    CrosshairState state = files.first();
    for (const CrosshairState &file : files)
        state.variants << file.path;
    return state;
}

Change InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder,
                            const ProgramFolders &folders)
{
    OperationScope scope(baseFolder, folders);
    const Result picked = fileName.isEmpty() ? Result::failure(CrosshairText::tr("No bitmap is selected"))
                                             : Result::success();
    if (Result begun = scope.begin(picked); !begun.ok)
        return Change::failure(begun);
    KeptCopyFolder &kept = scope.kept();
    const QString source = JoinPath(sourceFolder, fileName);
    const QList<CrosshairState> &installed = scope.installed();
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);
    QFile in;
    if (Result readable = openSource(in, source); !readable.ok)
        return Change::failure(readable);
    Replacement replacement;
    replacement.source = source;
    replacement.opened = &in;
    return replaceKeepingCopies(replacement, baseFolder, installed, kept);
}

Change InstallDefaultCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    OperationScope scope(baseFolder, folders);
    if (Result begun = scope.begin(); !begun.ok)
        return Change::failure(begun);
    KeptCopyFolder &kept = scope.kept();
    const QList<CrosshairState> &installed = scope.installed();
    if (installed.isEmpty())
        return Change::success({});
    if (Result refused = refuseUnreplaceable(installed,
                                             QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                            "clear its read-only flag to remove it"));
        !refused.ok)
        return Change::failure(refused);

    PendingFlush flush;
    const KeptFiles keptFiles = keepCopies(installed, kept, &flush);
    if (!keptFiles.ok)
        return Change::failure(keptFiles.message);
    // Nothing is removed before the copies' names are on disk.
    flush.wait();
    CrosshairChange change = changeOf(keptFiles.value);
    change.held = std::make_shared<HeldFiles>();
    QStringList failures;
    for (CrosshairFileChange &file : change.files) {
        change.held->hold(file.path);
        QString reason;
        if (!removeCrosshairFile(file, &reason))
            failures << CrosshairText::tr("Could not remove %1: %2").arg(PathForMessage(file.path), reason);
        else
            change.removed = true;
    }
    if (!change.removed) {
        withdrawCopies(change.files, kept);
    } else {
        // A removal reported done is on disk, as an install is.
        FlushFolder(baseFolder);
        if (!EntryExists(CrosshairFile(baseFolder)))
            kept.index().setInstalled(KeptCopyRecord());
        saveRecord(kept, change.held.get());
    }
    if (failures.isEmpty())
        return Change::success(change);
    QString message = failures.join(QStringLiteral("; "));
    if (change.removed)
        message += CrosshairText::tr(". The other crosshair files were removed, each with a copy kept");
    return Change::failure(message);
}

namespace {

// Which kept copy a restore puts back, given the crosshair file the game
// would draw now and the kept copies; or why there is none.
using KeptCopyPick = std::function<ResultOf<KeptCrosshair>(const CrosshairState &now, const KeptCopyFolder &kept)>;

// Puts back the kept copy `pick` chooses among baseFolder's, newest first,
// after the checks every restore makes.
Change restoreKeptCopy(const QString &baseFolder, const ProgramFolders &folders, const KeptCopyPick &pick)
{
    OperationScope scope(baseFolder, folders);
    if (Result begun = scope.begin(); !begun.ok)
        return Change::failure(begun);
    KeptCopyFolder &kept = scope.kept();
    const QList<CrosshairState> &installed = scope.installed();
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);

    if (kept.copies().isEmpty())
        return Change::failure(
            CrosshairText::tr("No earlier crosshair has been kept in %1, so there is nothing to restore")
                .arg(ownFolderText(kept)));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy.
    const CrosshairState now = installed.isEmpty() ? CrosshairEntryState(CrosshairFile(baseFolder)) : installed.first();
    const ResultOf<KeptCrosshair> picked = pick(now, kept);
    if (!picked.ok)
        return Change::failure(picked.message);
    Replacement replacement;
    replacement.source = picked.value.path;
    replacement.restoring = true;
    replacement.keptCopy = picked.value;
    Change restored = replaceKeepingCopies(replacement, baseFolder, installed, kept);
    if (restored.ok)
        restored.value.restoredFrom = kept.renamedTo(picked.value.path);
    return restored;
}

} // namespace

Change RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [](const CrosshairState &now, const KeptCopyFolder &kept) {
        // It differs from the file the game would draw now.
        const KeptCrosshair previous = crosshairToRestore(now, kept);
        if (previous.path.isEmpty())
            return ResultOf<KeptCrosshair>::failure(
                CrosshairText::tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                                  "to restore")
                    .arg(ownFolderText(kept)));
        return ResultOf<KeptCrosshair>::success(previous);
    });
}

Change RestoreKeptCrosshair(const QString &baseFolder, int number, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [&](const CrosshairState &, const KeptCopyFolder &kept) {
        const QList<KeptCrosshair> copies = kept.copies();
        if (number < 1 || number > copies.size())
            return ResultOf<KeptCrosshair>::failure(
                CrosshairText::tr(
                    "There is no kept crosshair number %1 of %2: the list of its kept crosshairs holds %n", nullptr,
                    int(copies.size()))
                    .arg(number)
                    .arg(PathForMessage(baseFolder)));
        return ResultOf<KeptCrosshair>::success(copies.at(number - 1));
    });
}

Change RestoreKeptCrosshair(const QString &baseFolder, const QString &keptName, const ProgramFolders &folders)
{
    return restoreKeptCopy(baseFolder, folders, [&](const CrosshairState &, const KeptCopyFolder &kept) {
        for (const KeptCrosshair &copy : kept.copies()) {
            if (QFileInfo(copy.path).fileName() == keptName)
                return ResultOf<KeptCrosshair>::success(copy);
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
