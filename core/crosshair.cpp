#include "crosshair.h"

#include "backup.h"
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

// Keeps a copy of the installed crosshair, then copies `source` over it. A
// copy kept for a replacement that then failed is withdrawn, so that the
// kept copies tell only what was really replaced.
Change replaceKeepingCopy(const QString &source, const QString &baseFolder, const ProgramFolders &folders,
                          bool restoring = false)
{
    const QString target = CrosshairFile(baseFolder);
    const ResultOf<QString> kept = KeepCrosshairBackup(target, folders);
    if (!kept.ok)
        return Change::failure(kept.message);

    const ReplaceResult replaced = putInPlace(source, restoring, baseFolder);
    if (replaced.ok) {
        PruneCrosshairBackups(folders);
        CrosshairChange change;
        change.keptCopy = kept.value;
        return Change::success(change);
    }
    if (!kept.value.isEmpty())
        QFile::remove(kept.value);
    if (replaced.side == ReplaceResult::Side::Source)
        return Change::failure(CrosshairText::tr("Could not read %1: %2").arg(native(source), replaced.reason));
    return Change::failure(CrosshairText::tr("Could not replace %1: %2").arg(native(target), replaced.reason));
}

// The kept copy RestorePreviousCrosshair would install, or an empty string
// when there is none.
QString crosshairToRestore(const QString &baseFolder, const ProgramFolders &folders)
{
    const QString installed = CrosshairFile(baseFolder);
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
    CrosshairState state;
    state.path = CrosshairFile(baseFolder);
#ifndef Q_OS_WIN
    // One look at the entry itself, so that a file that vanishes meanwhile
    // is missing rather than "read-only"; by the name's own bytes.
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
    const CrosshairState installed = InstalledCrosshair(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);
    if (Result readable = checkReadable(source); !readable.ok)
        return Change::failure(readable);
    return replaceKeepingCopy(source, baseFolder, folders);
}

Change InstallDefaultCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);

    const CrosshairState installed = InstalledCrosshair(baseFolder);
    if (!installed.present)
        return Change::success({});
    if (Result refused = refuseUnreplaceable(installed,
                                             QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                            "clear its read-only flag to remove it"));
        !refused.ok)
        return Change::failure(refused);

    const ResultOf<QString> kept = KeepCrosshairBackup(installed.path, folders);
    if (!kept.ok)
        return Change::failure(kept.message);
    QString reason;
    // Gone anyway (removed by hand meanwhile) is what was wanted.
    if (!RemoveFile(installed.path, &reason) && InstalledCrosshair(baseFolder).present) {
        if (!kept.value.isEmpty())
            QFile::remove(kept.value);
        return Change::failure(CrosshairText::tr("Could not remove %1: %2").arg(native(installed.path), reason));
    }
    PruneCrosshairBackups(folders);
    CrosshairChange change;
    change.keptCopy = kept.value;
    change.removed = true;
    return Change::success(change);
}

Change RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    OperationLock lock;
    if (Result begun = beginOperation(lock, baseFolder, folders); !begun.ok)
        return Change::failure(begun);

    const CrosshairState installed = InstalledCrosshair(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);

    const QString folder = native(CrosshairBackupFolder(folders));
    if (CrosshairBackups(folders).isEmpty())
        return Change::failure(
            CrosshairText::tr("No earlier crosshair has been kept in %1, so there is nothing to restore").arg(folder));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy.
    const QString previous = crosshairToRestore(baseFolder, folders);
    if (previous.isEmpty())
        return Change::failure(
            CrosshairText::tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                              "to restore")
                .arg(folder));
    Change restored = replaceKeepingCopy(previous, baseFolder, folders, true);
    if (restored.ok)
        restored.value.restoredFrom = previous;
    return restored;
}

} // namespace vantori
