#include "crosshair.h"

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

// The checks both operations make before touching anything, so that an
// empty setting can never point them at the file-system root.
Result checkBaseFolder(const QString &baseFolder)
{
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

} // namespace

Result InstallThisCrosshair(const QString &sourceFolder, const QString &fileName, const QString &baseFolder)
{
    if (Result base = checkBaseFolder(baseFolder); !base.ok)
        return base;
    if (fileName.isEmpty())
        return Result::failure(tr("No bitmap is selected"));

    const QString source = JoinPath(sourceFolder, fileName);
    const QString target = CrosshairFile(baseFolder);
    const CrosshairState state = crosshairState(target);
    if (Result refused = refuseUnreplaceable(
            state, target, QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                          "clear its read-only flag to replace it"));
        !refused.ok)
        return refused;

    if (QFileInfo(source).isDir())
        return Result::failure(tr("Could not read %1: it is a folder").arg(native(source)));

    ReplaceError error;
    if (ReplaceFileWithCopy(source, baseFolder, CrosshairFileName(), &error))
        return Result::success();
    if (error.side == ReplaceError::Side::Source)
        return Result::failure(tr("Could not read %1: %2").arg(native(source), error.reason));
    return Result::failure(tr("Could not replace %1: %2").arg(native(target), error.reason));
}

Result InstallDefaultCrosshair(const QString &baseFolder)
{
    if (Result base = checkBaseFolder(baseFolder); !base.ok)
        return base;

    const QString target = CrosshairFile(baseFolder);
    const CrosshairState state = crosshairState(target);
    if (!state.present)
        return Result::success();
    if (Result refused = refuseUnreplaceable(
            state, target, QT_TRANSLATE_NOOP("Crosshair", "%1 is read-only, so it was left in place: "
                                                          "clear its read-only flag to remove it"));
        !refused.ok)
        return refused;

    QFile file(target);
    if (!file.remove())
        return Result::failure(tr("Could not remove %1: %2").arg(native(target), file.errorString()));
    return Result::success();
}

} // namespace vantori
