#include "designimage.h"

#include "designdrawing.h"

namespace vantori {

QImage DesignImage(const CrosshairDesign &design)
{
    const DesignPicture picture = DrawDesign(design);
    QImage image(picture.size, picture.size, QImage::Format_RGB32);
    for (int y = 0; y < picture.size; ++y) {
        for (int x = 0; x < picture.size; ++x) {
            const DesignColour c = picture.colourAt(x, y);
            image.setPixel(x, y, qRgb(c.red, c.green, c.blue));
        }
    }
    return image;
}

} // namespace vantori
