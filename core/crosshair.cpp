#include "crosshair.h"

#include "backup.h"
#include "filereplace.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantori {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Crosshair", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

Result refuseUnreplaceable(const CrosshairState &state, const char *readOnlyText)
{
    if (state.isFolder)
        return Result::failure(
            tr("%1 is a folder, not a crosshair file, so it was left in place").arg(native(state.path)));
    if (state.readOnly)
        return Result::failure(tr(readOnlyText).arg(native(state.path)));
    return Result::success();
}

const char *const kReadOnlyReplaceText = QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                        "clear its read-only flag to replace it");

// Opening the source before anything else keeps a copy from being made for
// an install that cannot happen.
Result checkReadable(const QString &source)
{
    if (QFileInfo(source).isDir())
        return Result::failure(tr("Could not read %1: it is a folder").arg(native(source)));
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(tr("Could not read %1: %2").arg(native(source), file.errorString()));
    return Result::success();
}

using Change = ResultOf<CrosshairChange>;

// Keeps a copy of the installed crosshair, then copies `source` over it. A
// copy kept for a replacement that then failed is withdrawn, so that the
// kept copies tell only what was really replaced.
Change replaceKeepingCopy(const QString &source, const QString &baseFolder, const ProgramFolders &folders)
{
    const QString target = CrosshairFile(baseFolder);
    const ResultOf<QString> kept = KeepCrosshairBackup(target, folders);
    if (!kept.ok)
        return Change::failure(kept.message);

    const ReplaceResult replaced = ReplaceFileWithCopy(source, baseFolder, CrosshairFileName());
    if (replaced.ok) {
        PruneCrosshairBackups(folders);
        CrosshairChange change;
        change.keptCopy = kept.value;
        return Change::success(change);
    }
    if (!kept.value.isEmpty())
        QFile::remove(kept.value);
    if (replaced.side == ReplaceResult::Side::Source)
        return Change::failure(tr("Could not read %1: %2").arg(native(source), replaced.reason));
    return Change::failure(tr("Could not replace %1: %2").arg(native(target), replaced.reason));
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

Result CheckBaseFolder(const QString &baseFolder)
{
    // An empty setting must never point an operation at the file-system root.
    if (baseFolder.isEmpty())
        return Result::failure(tr("No Tribes base folder is set: choose it in Options"));
    const QFileInfo info(baseFolder);
    if (!info.exists())
        return Result::failure(
            tr("The Tribes base folder %1 does not exist: choose it in Options").arg(native(baseFolder)));
    if (!info.isDir())
        return Result::failure(
            tr("The Tribes base folder %1 is not a folder: choose it in Options").arg(native(baseFolder)));
    return Result::success();
}

CrosshairState InstalledCrosshair(const QString &baseFolder)
{
    CrosshairState state;
    state.path = CrosshairFile(baseFolder);
    const QFileInfo info(state.path);
    state.isLink = info.isSymLink();
    state.present = info.exists() || state.isLink;
    state.isFolder = info.isDir();
    state.readOnly = state.present && !state.isLink && !state.isFolder && !info.permission(QFileDevice::WriteOwner);
    return state;
}

Change InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder,
                            const ProgramFolders &folders)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return Change::failure(base);
    if (fileName.isEmpty())
        return Change::failure(tr("No bitmap is selected"));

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
    QFile file(installed.path);
    if (!file.remove()) {
        if (!kept.value.isEmpty())
            QFile::remove(kept.value);
        return Change::failure(tr("Could not remove %1: %2").arg(native(installed.path), file.errorString()));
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

    const CrosshairState installed = InstalledCrosshair(baseFolder);
    if (Result refused = refuseUnreplaceable(installed, kReadOnlyReplaceText); !refused.ok)
        return Change::failure(refused);

    const QString folder = native(CrosshairBackupFolder(folders));
    if (CrosshairBackups(folders).isEmpty())
        return Change::failure(
            tr("No earlier crosshair has been kept in %1, so there is nothing to restore").arg(folder));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy.
    const QString previous = crosshairToRestore(baseFolder, folders);
    if (previous.isEmpty())
        return Change::failure(tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                                  "to restore")
                                   .arg(folder));
    Change restored = replaceKeepingCopy(previous, baseFolder, folders);
    if (restored.ok)
        restored.value.restoredFrom = previous;
    return restored;
}

} // namespace vantori
