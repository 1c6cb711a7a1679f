#include "designdrawing.h"

#include <algorithm>
#include <vector>

namespace vantori {

// Positions are measured in half pixels from the picture's centre: pixel x
// has its middle at 2x + 1 - size, so odd and even sizes are drawn by the
// same integer rules. A band of thickness t is the half-open -t <= d < t,
// which holds exactly t pixels whatever the parity.
namespace {

bool inBand(int d, int thickness)
{
    return -thickness <= d && d < thickness;
}

// An arm from `gap` to `gap + length` pixels past the centre, on the
// positive side when `positive`, measured along `d` in units of `unit`
// half pixels.
bool inReach(int d, int gap, int length, int unit, bool positive)
{
    if (positive)
        return unit * gap < d && d <= unit * (gap + length);
    return -unit * (gap + length) <= d && d < -unit * gap;
}

bool inCross(const CrosshairDesign &design, int dx, int dy)
{
    const int t = design.crossThickness;
    const int g = design.crossGap;
    const int l = design.crossLength;
    if (g == 0 && design.arms != 0 && inBand(dx, t) && inBand(dy, t))
        return true;
    return ((design.arms & CrosshairDesign::Right) && inBand(dy, t) && inReach(dx, g, l, 2, true))
           || ((design.arms & CrosshairDesign::Left) && inBand(dy, t) && inReach(dx, g, l, 2, false))
           || ((design.arms & CrosshairDesign::Bottom) && inBand(dx, t) && inReach(dy, g, l, 2, true))
           || ((design.arms & CrosshairDesign::Top) && inBand(dx, t) && inReach(dy, g, l, 2, false));
}

bool inDiagonals(const CrosshairDesign &design, int dx, int dy)
{
    const int t = design.diagonalThickness;
    const int g = design.diagonalGap;
    const int l = design.diagonalLength;
    // Along a diagonal dx + dy (or dx - dy) grows by 4 half pixels a step.
    return (inBand(dx - dy, t) && (inReach(dx + dy, g, l, 4, true) || inReach(dx + dy, g, l, 4, false)))
           || (inBand(dx + dy, t) && (inReach(dx - dy, g, l, 4, true) || inReach(dx - dy, g, l, 4, false)));
}

bool inCircle(const CrosshairDesign &design, int dx, int dy)
{
    const qint64 distance = qint64(dx) * dx + qint64(dy) * dy;
    const qint64 outer = 2 * qint64(design.circleRadius) + 1;
    // A ring as thick as its radius, or thicker, is a disc.
    const int innerRadius = design.circleRadius - design.circleThickness;
    const qint64 inner = innerRadius < 0 ? 0 : 2 * qint64(innerRadius) + 1;
    return distance < outer * outer && distance >= inner * inner;
}

bool inElement(const CrosshairDesign &design, int dx, int dy)
{
    return (design.dot && inBand(dx, design.dotSize) && inBand(dy, design.dotSize))
           || (design.cross && inCross(design, dx, dy)) || (design.circle && inCircle(design, dx, dy))
           || (design.diagonals && inDiagonals(design, dx, dy));
}

// Whether any byte of a line within `reach` of each position is set: one
// pass of a square dilation, along rows or along columns, counted with a
// running sum so that a wide outline costs no more than a narrow one.
QByteArray spread(const QByteArray &mask, int size, int reach, bool alongRows)
{
    QByteArray out(mask.size(), 0);
    std::vector<int> sums(std::size_t(size) + 1);
    const auto index = [size, alongRows](int line, int at) {
        return alongRows ? qsizetype(line) * size + at : qsizetype(at) * size + line;
    };
    for (int line = 0; line < size; ++line) {
        for (int at = 0; at < size; ++at)
            sums.at(std::size_t(at) + 1) = sums.at(std::size_t(at)) + (mask.at(index(line, at)) ? 1 : 0);
        for (int at = 0; at < size; ++at) {
            const int from = std::max(0, at - reach);
            const int to = std::min(size - 1, at + reach);
            if (sums.at(std::size_t(to) + 1) > sums.at(std::size_t(from)))
                out[index(line, at)] = 1;
        }
    }
    return out;
}

} // namespace

DesignPicture DrawDesign(const CrosshairDesign &design)
{
    DesignPicture picture;
    const int size = design.size;
    picture.size = size;
    picture.palette = {design.background, design.colour, design.outlineColour};
    picture.pixels = QByteArray(qsizetype(size) * size, DesignPicture::Background);
    for (int y = 0; y < size; ++y) {
        const int dy = 2 * y + 1 - size;
        for (int x = 0; x < size; ++x) {
            if (inElement(design, 2 * x + 1 - size, dy))
                picture.pixels[y * size + x] = DesignPicture::Element;
        }
    }
    if (design.outline > 0) {
        const QByteArray around = spread(spread(picture.pixels, size, design.outline, true), size, design.outline,
                                         false);
        for (int i = 0; i < picture.pixels.size(); ++i) {
            if (around.at(i) && picture.pixels.at(i) == DesignPicture::Background)
                picture.pixels[i] = DesignPicture::Outline;
        }
    }
    return picture;
}

} // namespace vantori
