#include "designimage.h"

#include "designdrawing.h"

namespace vantori {

QImage DesignImage(const CrosshairDesign &design)
{
    const DesignPicture picture = DrawDesign(design);
    QImage image(picture.size, picture.size, QImage::Format_RGB32);
    QRgb colours[3];
    for (int i = 0; i < 3; ++i)
        colours[i] = qRgb(picture.palette[i].red, picture.palette[i].green, picture.palette[i].blue);
    for (int y = 0; y < picture.size; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < picture.size; ++x)
            line[x] = colours[int(picture.at(x, y))];
    }
    return image;
}

} // namespace vantori
