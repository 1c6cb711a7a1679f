#pragma once

#include "crosshairdesign.h"

#include <QByteArray>

#include <array>

namespace vantori {

// A drawn design: one byte a pixel, rows top first, each byte an index in
// `palette`. Drawn with integers alone, so that a design gives the same
// pixels on every platform and in every later version.
struct DesignPicture
{
    enum Index : char { Background = 0, Element = 1, Outline = 2 };

    int size = 0; // width and height
    QByteArray pixels;
    std::array<DesignColour, 3> palette;

    char at(int x, int y) const { return pixels.at(qsizetype(y) * size + x); }
    DesignColour colourAt(int x, int y) const { return palette.at(quint8(at(x, y))); }
};

// Draws a design whose settings are in range (DesignRangeProblem); parts
// reaching past the picture's edge are cut off.
DesignPicture DrawDesign(const CrosshairDesign &design);

} // namespace vantori
