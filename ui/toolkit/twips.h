#pragma once

#include <QPoint>
#include <QRect>

#include <cstdint>

namespace vantori {

// Window layouts are given in twips, 1/1440 inch: 15 twips to a pixel at
// 96 dots per inch. All conversions go through these two functions.
constexpr int kTwipsPerPixel = 15;
int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

// A rectangle given as left, top, width, height in twips, in pixels.
QRect TwipsRect(int left, int top, int width, int height);

// Where the preview picture goes inside its frame, in twips from the frame's
// outer top-left corner: half the frame less half the picture, each rounded
// to the nearest integer (halves to even) and halved with truncation toward
// zero, in signed 32-bit arithmetic. A picture larger than the frame gets
// negative coordinates.
QPoint CentrePreview(double frameWidth, double frameHeight, double pictureWidth, double pictureHeight);

// One axis of CentrePreview.
std::int32_t CentreOffset(double frameSize, double pictureSize);

} // namespace vantori
