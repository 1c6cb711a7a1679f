#pragma once

#include "crosshairdesign.h"

#include <QImage>

namespace vantori {

// The design as the bitmap written for it shows it, pixel for pixel.
QImage DesignImage(const CrosshairDesign &design);

} // namespace vantori
