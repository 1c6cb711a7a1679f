#pragma once

#include <QList>
#include <QString>

namespace vantori {

// A colour as the bitmap stores it, with no alpha: a crosshair has none.
struct DesignColour
{
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    friend bool operator==(DesignColour a, DesignColour b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(DesignColour a, DesignColour b) { return !(a == b); }
};

// Every setting of a crosshair the designer draws. Lengths are in pixels;
// the picture is square, `size` pixels a side, and its centre is the middle
// pixel for an odd size, the corner of the four middle ones for an even one.
struct CrosshairDesign
{
    // Which of the cross's arms are drawn.
    enum Arm : quint8 { Top = 1, Right = 2, Bottom = 4, Left = 8, AllArms = 15 };

    int size = 31;
    bool eightBit = false; // 8-bit with a colour table, else 24-bit

    bool dot = false;
    int dotSize = 1;

    bool cross = true;
    int crossLength = 6;
    int crossThickness = 1;
    int crossGap = 0; // pixels between the centre and each arm
    int arms = AllArms;

    bool circle = false;
    int circleRadius = 8;
    int circleThickness = 1;

    bool diagonals = false;
    int diagonalLength = 5;
    int diagonalThickness = 1;
    int diagonalGap = 2;

    int outline = 0; // its thickness around every element; 0: none
    DesignColour colour{0, 255, 0};
    DesignColour outlineColour{0, 0, 0};
    DesignColour background{0, 0, 0}; // what the game shows through

    friend bool operator==(const CrosshairDesign &a, const CrosshairDesign &b);
    friend bool operator!=(const CrosshairDesign &a, const CrosshairDesign &b) { return !(a == b); }
};

// The range each setting may take. Kept in one place: the code reader, the
// window's controls and the drawing all use it.
struct DesignLimits
{
    static constexpr int kMinSize = 3;
    static constexpr int kMaxSize = 255;
    static constexpr int kMaxDot = 64;
    static constexpr int kMaxLength = 127;
    static constexpr int kMaxThickness = 32;
    static constexpr int kMaxGap = 64;
    static constexpr int kMaxRadius = 127;
    static constexpr int kMaxOutline = 8;
};

// The first setting of `design` out of its range, as the player would name
// it ("cross thickness"), or an empty string when all are in range.
QString DesignRangeProblem(const CrosshairDesign &design);

// A design to start from, with the name the player sees.
struct DesignPreset
{
    QString id;   // "dot", "cross", ...: what vantori-cli takes and prints
    QString name; // translated
    CrosshairDesign design;
};

QList<DesignPreset> DesignPresets();

// A few colours a crosshair is commonly drawn in, with their names.
struct NamedColour
{
    DesignColour colour;
    QString name; // translated
};

QList<NamedColour> CrosshairPalette();

} // namespace vantori
