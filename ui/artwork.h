#pragma once

#include <QIcon>
#include <QPixmap>

namespace vantori {

// The program's own pictures, built into its resources.
QIcon BuiltInProgramIcon();  // the bullseye, 16 and 32 pixels
QIcon ProgramIcon();         // the icon theme's for the desktop id, else the built-in one
QPixmap BannerPicture();     // 400 x 50, the main window's banner
QPixmap LogoPicture();       // 250 x 250, the sight on the options window
QPixmap SplashLogoPicture(); // the same stretched to 289 x 247, for the splash window
QPixmap GameScenePicture();  // 480 x 300, a dark outdoor scene behind the preview

} // namespace vantori
