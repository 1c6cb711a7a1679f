#pragma once

#include "crosshairdesign.h"

#include <QByteArray>
#include <QString>

namespace vantori {

// The .bmp file of a design, every byte written here: a Windows bitmap
// (40-byte information header, bottom row first, uncompressed), 24-bit or
// 8-bit with a 256-entry colour table. The design's share code follows the
// pixels, past the image size the information header gives, where readers
// do not look: "VNTRCODE", the code's length in one byte, the code.
QByteArray DesignBitmap(const CrosshairDesign &design);

// The share code kept in a bitmap the designer wrote, when the rest of the
// file is still the bitmap that code draws; empty otherwise (a bitmap from
// elsewhere, or one changed since).
QString ShareCodeInBitmap(const QByteArray &file);

} // namespace vantori
