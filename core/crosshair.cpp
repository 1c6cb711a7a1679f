#include "crosshair.h"

#include "backup.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "messagetext.h"
#include "operationlock.h"
#include "programfolders.h"
#include "safefile.h"
#include "stagingcleanup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

// Takes the locks of one operation on baseFolder's crosshair: the base
// folder, then the folder that holds the kept copies' folder (it exists
// before any copy is kept, and holds the copies of every base folder).
// Held, it clears what killed runs left where the operation writes.
Result beginOperation(OperationLock &lock, const QString &baseFolder, const ProgramFolders &folders)
{
    if (!lock.lock(baseFolder))
        return Result::failure(lock.message());
    const QString backups = CrosshairBackupFolder(folders).chopped(PathSeparator().size());
    if (!lock.lock(QFileInfo(backups).path()))
        return Result::failure(lock.message());
    RemoveStaleStagingFiles(baseFolder);
    RemoveStaleStagingFiles(backups);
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

// Keeps a copy of each of `files`, all or none. The first is kept last, so
// that it is the newest copy: the one a restore puts back first.
KeptFiles keepCopies(const QList<CrosshairState> &files, const ProgramFolders &folders)
{
    QList<CrosshairFileChange> kept(files.size());
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const ResultOf<QString> copy = KeepCrosshairBackup(files.at(i).path, folders);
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

// Keeps a copy of each installed crosshair file, then copies `source` over
// the one named "h_reticle.bmp" and removes the others. When the copy
// fails, nothing has changed and the copies kept for it are withdrawn.
Change replaceKeepingCopies(const QString &source, const QString &baseFolder, const QList<CrosshairState> &installed,
                            const ProgramFolders &folders, bool restoring = false)
{
    const QString target = CrosshairFile(baseFolder);
    const KeptFiles kept = keepCopies(installed, folders);
    if (!kept.ok)
        return Change::failure(kept.message);

    const ReplaceResult replaced = putInPlace(source, restoring, baseFolder);
    if (!replaced.ok) {
        withdrawCopies(kept.value);
        if (replaced.side == ReplaceResult::Side::Source)
            return Change::failure(CrosshairText::tr("Could not read %1: %2").arg(native(source), replaced.reason));
        return Change::failure(CrosshairText::tr("Could not replace %1: %2").arg(native(target), replaced.reason));
    }
    CrosshairChange change = changeOf(kept.value);
    const Result others = removeOtherNames(change, target);
    PruneCrosshairBackups(folders);
    if (!others.ok)
        return Change::failure(others);
    return Change::success(change);
}

// The kept copy RestorePreviousCrosshair would install, or an empty string
// when there is none.
QString crosshairToRestore(const QString &installed, const ProgramFolders &folders)
{
    for (const QString &backup : CrosshairBackups(folders)) {
        if (!SameFileContent(installed, backup))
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
    return replaceKeepingCopies(source, baseFolder, installed, folders);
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

    const KeptFiles kept = keepCopies(installed, folders);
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
    if (!change.removed)
        withdrawCopies(change.files);
    else
        PruneCrosshairBackups(folders);
    if (failures.isEmpty())
        return Change::success(change);
    QString message = failures.join(QStringLiteral("; "));
    if (change.removed)
        message += CrosshairText::tr(". The other crosshair files were removed, each with a copy kept");
    return Change::failure(message);
}

Change RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);

    const QList<CrosshairState> installed = installedFiles(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);

    const QString folder = native(CrosshairBackupFolder(folders));
    if (CrosshairBackups(folders).isEmpty())
        return Change::failure(
            CrosshairText::tr("No earlier crosshair has been kept in %1, so there is nothing to restore").arg(folder));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy. It differs from the file the
    // game would draw now.
    const QString now = installed.isEmpty() ? CrosshairFile(baseFolder) : installed.first().path;
    const QString previous = crosshairToRestore(now, folders);
    if (previous.isEmpty())
        return Change::failure(
            CrosshairText::tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                              "to restore")
                .arg(folder));
    Change restored = replaceKeepingCopies(previous, baseFolder, installed, folders, true);
    if (restored.ok)
        restored.value.restoredFrom = previous;
    return restored;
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
