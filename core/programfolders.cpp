#include "programfolders.h"

#include <QCoreApplication>
#include <QDir>

namespace vantori {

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
