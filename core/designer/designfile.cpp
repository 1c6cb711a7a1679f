/*
 * Saves a design as a bitmap file and, on request, installs that file as the crosshair.
 * InstallDesign runs SaveDesign first and goes on only when it succeeded, so the install starts
 * from the file just written. Failures in SaveDesign come back as a message that names the path.
 */
#include "designfile.h"

#include "designbitmap.h"
#include "filereplace.h"
#include "paths.h"
#include "sharecode.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vantori {

namespace {

struct DesignFileText
{
    Q_DECLARE_TR_FUNCTIONS(DesignFile)
};

} // namespace

QString DesignsFolder()
{
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // writableLocation gives an empty string when the location cannot be determined.
    if (pictures.isEmpty())
        pictures = QDir::homePath();
    return QDir::toNativeSeparators(JoinPath(pictures, QStringLiteral("Crosshairs")));
}

QString DesignFileName(const CrosshairDesign &design)
{
    return EncodeShareCode(design) + QStringLiteral(".bmp");
}

Result SaveDesign(const CrosshairDesign &design, const QString &folder, const QString &name)
{
    const QString path = QDir::toNativeSeparators(JoinPath(folder, name));
    // Checked before the folder is made, so a refused design leaves nothing behind; drawing and
    // encoding both rely on the ranges.
    const QString problem = DesignRangeProblem(design);
    if (!problem.isEmpty())
        return Result::failure(DesignFileText::tr("Could not save %1: the design's %2.").arg(path, problem));
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return Result::failure(DesignFileText::tr("Could not save %1: the folder %2 could not be made.")
                                   .arg(path, QDir::toNativeSeparators(folder)));
    const ReplaceResult written = ReplaceFileWithBytes(DesignBitmap(design), folder, name);
    if (!written.ok)
        return Result::failure(DesignFileText::tr("Could not save %1: %2").arg(path, written.reason));
    return Result::success();
}

ResultOf<CrosshairChange> InstallDesign(const CrosshairDesign &design, const QString &folder, const QString &name,
                                        const QString &baseFolder, const ProgramFolders &folders)
{
    const Result saved = SaveDesign(design, folder, name);
    if (!saved.ok)
        return ResultOf<CrosshairChange>::failure(saved);
    // If this fails, nothing here takes the saved file away again.
    return InstallThisCrosshair(folder, name, baseFolder, folders);
}

} // namespace vantori
