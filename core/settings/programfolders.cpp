/*
 * Works out where the program's settings and data belong from the folders handed in through
 * ProgramFolders, and holds no state of its own. SettingsFolder makes the one decision, by testing
 * the ini folder on disk; the startup file's write path is built on it, and the read path on the
 * write path.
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

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString IniFolder(const QString &programFolder)
{
    return programFolder + PathSeparator() + QStringLiteral("ini") + PathSeparator();
}

QString StartupFileName()
{
    return QStringLiteral("startup.vtr");
}

QString StartupFile(const QString &programFolder)
{
    return IniFolder(programFolder) + StartupFileName();
}

QString UserSettingsFolder()
{
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return generic + QStringLiteral("/Vantori");
}

QString UserDataFolder()
{
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return generic + QStringLiteral("/Vantori");
}

bool IniFolderWritable(const QString &programFolder)
{
    // Without this, Windows answers from the read-only attribute alone and a
    // copy under Program Files would look writable.
#ifdef Q_OS_WIN
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    QNtfsPermissionCheckGuard ntfsPermissions;
#else
    // This is a count for the whole process, not a flag: raising it and lowering it again by one
    // leaves the lookup on for other code that had turned it on.
    ++qt_ntfs_permission_lookup;
#endif
#endif
    const QFileInfo ini(IniFolder(programFolder));
    const bool writable = ini.isDir() && ini.isWritable();
#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    --qt_ntfs_permission_lookup;
#endif
    return writable;
}

QString SettingsFolder(const ProgramFolders &folders)
{
    if (folders.userSettings.isEmpty() || IniFolderWritable(folders.program))
        return IniFolder(folders.program);
    // Both results end in a separator, because StartupFileForWriting appends the file name
    // directly and WriteStartupFile cuts one separator off the end.
    return folders.userSettings + PathSeparator();
}

QString StartupFileForWriting(const ProgramFolders &folders)
{
    return SettingsFolder(folders) + StartupFileName();
}

QString StartupFileForReading(const ProgramFolders &folders)
{
    QString chosen = StartupFileForWriting(folders);
    QString shipped = StartupFile(folders.program);
    // The first test skips both disk checks when the ini folder was chosen. Once a save has
    // created the chosen file, the shipped one is no longer read.
    if (chosen != shipped && !QFileInfo::exists(chosen) && QFileInfo::exists(shipped))
        return shipped;
    return chosen;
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

QString CrosshairFile(const QString &baseFolder)
{
    // The base folder is the player's text and may have "\" on Windows.
    return JoinPath(QDir::fromNativeSeparators(baseFolder), CrosshairFileName());
}

} // namespace vantori
