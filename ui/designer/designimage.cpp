#include "designimage.h"

#include "designdrawing.h"

#include <QList>

namespace vantori {

QImage DesignImage(const CrosshairDesign &design)
{
    const DesignPicture picture = DrawDesign(design);
    // The drawing's bytes are the indexes of a three-colour table already.
    QList<QRgb> table;
    for (const DesignColour &c : picture.palette)
        table.append(qRgb(c.red, c.green, c.blue));
    QImage image(reinterpret_cast<const uchar *>(picture.pixels.constData()), picture.size, picture.size, picture.size,
                 QImage::Format_Indexed8);
    image.setColorTable(table);
    return image.copy(); // its own pixels: the drawing's go with it
}

} // namespace vantori
