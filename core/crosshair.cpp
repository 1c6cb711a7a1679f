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

// The crosshair file as it stands: a link counts as present even when it
// points nowhere, since it is the link that gets replaced or removed.
struct CrosshairState
{
    bool present = false;
    bool isFolder = false;
    bool readOnly = false;
};

CrosshairState crosshairState(const QString &path)
{
    const QFileInfo info(path);
    CrosshairState state;
    state.present = info.exists() || info.isSymLink();
    if (!state.present || info.isSymLink())
        return state;
    state.isFolder = info.isDir();
    // The owner's write bit is the counterpart of the read-only attribute.
    // It is checked here rather than left to the system, which lets root
    // write anyway.
    state.readOnly = !info.permission(QFileDevice::WriteOwner);
    return state;
}

Result refuseUnreplaceable(const CrosshairState &state, const QString &path, const char *readOnlyText)
{
    if (state.isFolder)
        return Result::failure(tr("%1 is a folder, not a crosshair file, so it was left in place").arg(native(path)));
    if (state.readOnly)
        return Result::failure(tr(readOnlyText).arg(native(path)));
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

// Keeps a copy of the installed crosshair, then copies `source` over it. A
// copy kept for a replacement that then failed is withdrawn, so that the
// kept copies tell only what was really replaced.
Result replaceKeepingCopy(const QString &source, const QString &baseFolder, const QString &programFolder)
{
    const QString target = CrosshairFile(baseFolder);
    QString kept;
    if (Result backup = KeepCrosshairBackup(target, programFolder, &kept); !backup.ok)
        return backup;

    ReplaceError error;
    if (ReplaceFileWithCopy(source, baseFolder, CrosshairFileName(), &error)) {
        PruneCrosshairBackups(programFolder);
        return Result::success();
    }
    if (!kept.isEmpty())
        QFile::remove(kept);
    if (error.side == ReplaceError::Side::Source)
        return Result::failure(tr("Could not read %1: %2").arg(native(source), error.reason));
    return Result::failure(tr("Could not replace %1: %2").arg(native(target), error.reason));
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

Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder)
{
    return InstallThisCrosshair(sourceFolder, fileName, baseFolder, ProgramFolder());
}

Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder,
                            const QString &programFolder)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return base;
    if (fileName.isEmpty())
        return Result::failure(tr("No bitmap is selected"));

    const QString source = JoinPath(sourceFolder, fileName);
    const QString target = CrosshairFile(baseFolder);
    if (Result refused = refuseUnreplaceable(crosshairState(target), target, kReadOnlyReplaceText); !refused.ok)
        return refused;
    if (Result readable = checkReadable(source); !readable.ok)
        return readable;
    return replaceKeepingCopy(source, baseFolder, programFolder);
}

Result InstallDefaultCrosshair(const QString &baseFolder)
{
    return InstallDefaultCrosshair(baseFolder, ProgramFolder());
}

Result InstallDefaultCrosshair(const QString &baseFolder, const QString &programFolder)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return base;

    const QString target = CrosshairFile(baseFolder);
    const CrosshairState state = crosshairState(target);
    if (!state.present)
        return Result::success();
    if (Result refused = refuseUnreplaceable(state, target,
                                             QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                                            "clear its read-only flag to remove it"));
        !refused.ok)
        return refused;

    QString kept;
    if (Result backup = KeepCrosshairBackup(target, programFolder, &kept); !backup.ok)
        return backup;
    QFile file(target);
    if (!file.remove()) {
        if (!kept.isEmpty())
            QFile::remove(kept);
        return Result::failure(tr("Could not remove %1: %2").arg(native(target), file.errorString()));
    }
    PruneCrosshairBackups(programFolder);
    return Result::success();
}

QString CrosshairToRestore(const QString &baseFolder, const QString &programFolder)
{
    const QString installed = CrosshairFile(baseFolder);
    for (const QString &backup : CrosshairBackups(programFolder)) {
        if (!SameFileContent(installed, backup))
            return backup;
    }
    return {};
}

Result RestorePreviousCrosshair(const QString &baseFolder)
{
    return RestorePreviousCrosshair(baseFolder, ProgramFolder());
}

Result RestorePreviousCrosshair(const QString &baseFolder, const QString &programFolder)
{
    if (Result base = CheckBaseFolder(baseFolder); !base.ok)
        return base;

    const QString target = CrosshairFile(baseFolder);
    if (Result refused = refuseUnreplaceable(crosshairState(target), target, kReadOnlyReplaceText); !refused.ok)
        return refused;

    const QString folder = native(CrosshairBackupFolder(programFolder));
    if (CrosshairBackups(programFolder).isEmpty())
        return Result::failure(
            tr("No earlier crosshair has been kept in %1, so there is nothing to restore").arg(folder));
    // The one picked is read before the installed crosshair is kept, since
    // keeping it makes it the newest copy.
    const QString previous = CrosshairToRestore(baseFolder, programFolder);
    if (previous.isEmpty())
        return Result::failure(tr("Every crosshair kept in %1 is the one installed now, so there is nothing "
                                  "to restore")
                                   .arg(folder));
    return replaceKeepingCopy(previous, baseFolder, programFolder);
}

} // namespace vantori
