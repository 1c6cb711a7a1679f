#include "artwork.h"

#include "vantoriversion.h"

namespace vantori {

QIcon BuiltInProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/assets/icon32.png"), QSize(32, 32));
    return icon;
}

QIcon ProgramIcon()
{
    // An installed copy's icons are in the icon theme under the desktop id,
    // where the desktop may also have its own; a portable copy has only the
    // built-in one.
    return QIcon::fromTheme(QStringLiteral(VANTORI_APP_ID), BuiltInProgramIcon());
}

QPixmap BannerPicture()
{
    return QPixmap(QStringLiteral(":/assets/banner.bmp"));
}

QPixmap LogoPicture()
{
    return QPixmap(QStringLiteral(":/assets/logo.bmp"));
}

QPixmap SplashLogoPicture()
{
    return QPixmap(QStringLiteral(":/assets/logo-splash.bmp"));
}

QPixmap GameScenePicture()
{
    return QPixmap(QStringLiteral(":/assets/game-scene.png"));
}

} // namespace vantori
