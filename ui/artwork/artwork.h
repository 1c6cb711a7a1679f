#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vantori {

// The program's own pictures, built into its resources. The bitmaps are
// read by BitmapImage, not by an image reader: Qt's reader loads every image
// plugin installed (GIF, ICO, JPEG and its library) to ask each whether it
// reads the format, even when told the format.
QIcon BuiltInProgramIcon();  // the bullseye, 16 and 32 pixels
QIcon ProgramIcon();         // the icon theme's for the desktop id, else the built-in one
QPixmap BannerPicture();     // 400 x 50, the main window's banner
QPixmap LogoPicture();       // 250 x 250, the sight on the options window
QPixmap SplashLogoPicture(); // the same stretched to 289 x 247, for the splash window
QPixmap GameScenePicture();  // 480 x 300, a dark outdoor scene behind the preview

// Makes ProgramIcon() the icon of every window without one of its own. The
// icon is looked up and decoded here, not before: the flow calls this once
// the first window shown is on screen.
void UseProgramIcon();

// The picture of a bitmap file's bytes. An uncompressed 24-bit one, as the
// built-in pictures are, is copied straight from its pixels into an RGB32
// image; any other goes through Qt's bitmap reader. A null image when the
// bytes are no bitmap.
QImage BitmapImage(const QByteArray &bytes);

} // namespace vantori
