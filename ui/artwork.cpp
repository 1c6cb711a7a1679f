#include "artwork.h"

namespace vantori {

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/assets/icon32.png"), QSize(32, 32));
    return icon;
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

} // namespace vantori
