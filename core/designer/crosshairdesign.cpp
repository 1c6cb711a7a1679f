/*
 * Holds the rules and starting values of a crosshair design: equality, the range each number must
 * keep, the presets and the colours offered. DesignRangeProblem walks one table of ranges and
 * words the first breach; SaveDesign and DecodeShareCode both ask it before a design goes further.
 * The presets all grow out of one basic cross, so they carry in-range values even for elements
 * they do not draw.
 */
#include "crosshairdesign.h"

#include <QCoreApplication>

#include <tuple>

namespace vantori {

namespace {

struct DesignText
{
    Q_DECLARE_TR_FUNCTIONS(CrosshairDesign)
};

// Equality compares what is listed here and nothing else: a field added to CrosshairDesign but not
// to this list would let differing designs compare equal. The tuple holds references, so it must
// not outlive d.
auto tied(const CrosshairDesign &d)
{
    return std::tie(d.size, d.eightBit, d.dot, d.dotSize, d.cross, d.crossLength, d.crossThickness, d.crossGap, d.arms,
                    d.circle, d.circleRadius, d.circleThickness, d.diagonals, d.diagonalLength, d.diagonalThickness,
                    d.diagonalGap, d.outline, d.colour, d.outlineColour, d.background);
}

struct Range
{
    int CrosshairDesign::*field;
    int low;
    int high;
    // Kept untranslated in the table; DesignRangeProblem translates it at each call, into the
    // language then in use.
    const char *name;
};

// The order decides which problem is reported when several settings are off. A setting is checked
// even when its element is not drawn, so dotSize 0 is refused with dot false. No upper bound
// exceeds 255, which lets the share code keep each value in one byte.
const Range kRanges[] = {
    {&CrosshairDesign::size, DesignLimits::kMinSize, DesignLimits::kMaxSize,
     QT_TRANSLATE_NOOP("CrosshairDesign", "picture size")},
    {&CrosshairDesign::dotSize, 1, DesignLimits::kMaxDot, QT_TRANSLATE_NOOP("CrosshairDesign", "dot size")},
    {&CrosshairDesign::crossLength, 1, DesignLimits::kMaxLength, QT_TRANSLATE_NOOP("CrosshairDesign", "arm length")},
    {&CrosshairDesign::crossThickness, 1, DesignLimits::kMaxThickness,
     QT_TRANSLATE_NOOP("CrosshairDesign", "arm thickness")},
    {&CrosshairDesign::crossGap, 0, DesignLimits::kMaxGap, QT_TRANSLATE_NOOP("CrosshairDesign", "gap")},
    {&CrosshairDesign::arms, 0, CrosshairDesign::AllArms, QT_TRANSLATE_NOOP("CrosshairDesign", "arms")},
    {&CrosshairDesign::circleRadius, 1, DesignLimits::kMaxRadius,
     QT_TRANSLATE_NOOP("CrosshairDesign", "circle radius")},
    {&CrosshairDesign::circleThickness, 1, DesignLimits::kMaxThickness,
     QT_TRANSLATE_NOOP("CrosshairDesign", "circle thickness")},
    {&CrosshairDesign::diagonalLength, 1, DesignLimits::kMaxLength,
     QT_TRANSLATE_NOOP("CrosshairDesign", "diagonal length")},
    {&CrosshairDesign::diagonalThickness, 1, DesignLimits::kMaxThickness,
     QT_TRANSLATE_NOOP("CrosshairDesign", "diagonal thickness")},
    {&CrosshairDesign::diagonalGap, 0, DesignLimits::kMaxGap, QT_TRANSLATE_NOOP("CrosshairDesign", "diagonal gap")},
    {&CrosshairDesign::outline, 0, DesignLimits::kMaxOutline,
     QT_TRANSLATE_NOOP("CrosshairDesign", "outline thickness")},
};

// Two arms of 7 and the centre pixel make 15 pixels across, in the middle of 31: pixels 8 to 22.
CrosshairDesign classicCross()
{
    CrosshairDesign design;
    design.size = 31;
    design.cross = true;
    design.crossLength = 7;
    design.crossThickness = 1;
    design.crossGap = 0;
    return design;
}

} // namespace

bool operator==(const CrosshairDesign &a, const CrosshairDesign &b)
{
    return tied(a) == tied(b);
}

QString DesignRangeProblem(const CrosshairDesign &design)
{
    for (const Range &range : kRanges) {
        const int value = design.*range.field;
        if (value < range.low || value > range.high)
            return DesignText::tr("%1 is %2, outside %3 to %4")
                .arg(DesignText::tr(range.name))
                .arg(value)
                .arg(range.low)
                .arg(range.high);
    }
    return QString();
}

QList<DesignPreset> DesignPresets()
{
    CrosshairDesign dot = classicCross();
    dot.size = 15;
    dot.cross = false;
    dot.dot = true;
    dot.dotSize = 3;
    dot.outline = 1;

    const CrosshairDesign cross = classicCross();

    CrosshairDesign gap = classicCross();
    gap.crossLength = 6;
    gap.crossThickness = 2;
    gap.crossGap = 3;
    gap.dot = true;
    gap.dotSize = 2;
    // An even size suits the even thickness: the centre falls between pixels 15 and 16, and the
    // 2-pixel arms and dot cover just those two. At 31 they would sit half a pixel off centre.
    gap.size = 32;

    CrosshairDesign circle = classicCross();
    circle.cross = false;
    circle.dot = true;
    circle.dotSize = 1;
    circle.circle = true;
    circle.circleRadius = 9;
    circle.circleThickness = 1;
    circle.colour = {255, 64, 64};

    CrosshairDesign tee = classicCross();
    tee.crossGap = 2;
    tee.arms = CrosshairDesign::Right | CrosshairDesign::Bottom | CrosshairDesign::Left;
    tee.outline = 1;
    tee.colour = {0, 255, 255};

    // The ids stay the same in every language; only the names are translated.
    return {
        {QStringLiteral("dot"), DesignText::tr("Dot"), dot},
        {QStringLiteral("cross"), DesignText::tr("Classic Cross"), cross},
        {QStringLiteral("gap"), DesignText::tr("Cross with Gap"), gap},
        {QStringLiteral("circle"), DesignText::tr("Circle with Dot"), circle},
        {QStringLiteral("t"), DesignText::tr("T"), tee},
    };
}

QList<NamedColour> CrosshairPalette()
{
    return {
        {{0, 255, 0}, DesignText::tr("Green")},     {{255, 255, 0}, DesignText::tr("Yellow")},
        {{0, 255, 255}, DesignText::tr("Cyan")},    {{255, 64, 64}, DesignText::tr("Red")},
        {{255, 0, 255}, DesignText::tr("Magenta")}, {{255, 255, 255}, DesignText::tr("White")},
        {{0, 0, 0}, DesignText::tr("Black")},
    };
}

} // namespace vantori
