#include "twips.h"

#include <cmath>
#include <limits>

namespace vantori {

namespace {

// Rounds to the nearest integer, halves to the even neighbour, clamped into
// the signed 32-bit range.
std::int32_t roundHalfEven(double value)
{
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    const double clamped = value < lo ? lo : (value > hi ? hi : value);
    const double floor = std::floor(clamped);
    const double diff = clamped - floor;
    double result = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0))
        result = floor + 1.0;
    return static_cast<std::int32_t>(result > hi ? hi : result);
}

} // namespace

int TwipsToPixels(int twips)
{
    return roundHalfEven(static_cast<double>(twips) / kTwipsPerPixel);
}

int PixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

std::int32_t CentreOffset(double frameSize, double pictureSize)
{
    // Halving each side separately (not the difference) is what places a
    // 615-twip picture at 2227 - 307 = 1920.
    const std::int64_t half = static_cast<std::int64_t>(roundHalfEven(frameSize)) / 2
                              - static_cast<std::int64_t>(roundHalfEven(pictureSize)) / 2;
    return static_cast<std::int32_t>(half);
}

QPoint CentrePreview(double frameWidth, double frameHeight, double pictureWidth, double pictureHeight)
{
    return {CentreOffset(frameWidth, pictureWidth), CentreOffset(frameHeight, pictureHeight)};
}

} // namespace vantori
