/*
 * Builds the program's paths as plain text and decides whether its startup file lives beside the
 * executable or in a configuration folder. Writing takes the ini folder if it is writable, and
 * reading starts from that same choice, turning to the shipped file only when the chosen one is
 * absent. The choice is worked out again on each call, so it can change when permissions do. The
 * fallback folder is state for the whole process, but it is only held here: the functions with a
 * `configFolder` parameter use their argument.
 */
#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#ifdef Q_OS_WIN
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif
#endif

namespace vantori {

namespace {

// Returned by reference so that the setter and the getter share one string. Nothing locks it, so
// it must be set before other threads read it.
QString &fallbackFolder()
{
    static QString folder;
    return folder;
}

} // namespace

QString PathSeparator()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

QString ProgramFolder()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString IniFolder(const QString &programFolder)
{
    return programFolder + PathSeparator() + QStringLiteral("ini") + PathSeparator();
}

QString StartupFile(const QString &programFolder)
{
    return IniFolder(programFolder) + QStringLiteral("startup.vtr");
}

QString UserConfigFolder()
{
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::toNativeSeparators(generic + QStringLiteral("/Vantori"));
}

QString ConfigStartupFile(const QString &configFolder)
{
    return JoinPath(configFolder, QStringLiteral("startup.vtr"));
}

bool IniFolderWritable(const QString &programFolder)
{
    // Without this, Windows answers from the read-only attribute alone and a
    // copy under Program Files would look writable.
#ifdef Q_OS_WIN
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QNtfsPermissionCheckGuard ntfsPermissions;
#else
    ++qt_ntfs_permission_lookup;
#endif
#endif
    const QFileInfo ini(IniFolder(programFolder));
    // QFileInfo may put off asking the system until a question is put to it, so both answers are
    // taken while the permission lookup is still on.
    const bool writable = ini.isDir() && ini.isWritable();
#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    --qt_ntfs_permission_lookup;
#endif
    return writable;
}

QString WritableIniFolder(const QString &programFolder, const QString &configFolder)
{
    // An empty `configFolder` settles the matter without touching the disk.
    if (configFolder.isEmpty() || IniFolderWritable(programFolder))
        return IniFolder(programFolder);
    return configFolder + PathSeparator();
}

QString StartupFileForWriting(const QString &programFolder, const QString &configFolder)
{
    return WritableIniFolder(programFolder, configFolder) + QStringLiteral("startup.vtr");
}

QString StartupFileForReading(const QString &programFolder, const QString &configFolder)
{
    QString chosen = StartupFileForWriting(programFolder, configFolder);
    QString shipped = StartupFile(programFolder);
    // With no startup file in ~/.config/Vantori but one in a read-only /usr/bin/ini, the shipped
    // one is read. When neither exists the chosen path is returned, so reading and saving name the
    // same file.
    if (chosen != shipped && !QFileInfo::exists(chosen) && QFileInfo::exists(shipped))
        return shipped;
    return chosen;
}

void SetStartupFallbackFolder(const QString &configFolder)
{
    fallbackFolder() = configFolder;
}

QString StartupFallbackFolder()
{
    return fallbackFolder();
}

QString SuggestedBaseFolder(const QString &homeFolder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(homeFolder);
    return QStringLiteral("C:\\Dynamix\\Tribes\\base");
#else
    return homeFolder + QStringLiteral("/.wine/drive_c/Dynamix/Tribes/base");
#endif
}

QString CrosshairFileName()
{
    return QStringLiteral("h_reticle.bmp");
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder + PathSeparator() + name;
}

QString CrosshairFile(const QString &baseFolder)
{
    return JoinPath(baseFolder, CrosshairFileName());
}

} // namespace vantori
