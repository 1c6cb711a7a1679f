#pragma once

#include "bitmapdecoding.h"

#include <QImage>
#include <QString>

class QIODevice;

namespace vantori {

// The picture the main window previews, decoded by DecodeBitmap: a file
// that is no bitmap, is cut short, has vanished, is not a regular file, or
// would decode to more than kPreviewAllocationLimitMb gives its message and
// no picture.
struct PreviewImage
{
    QImage image;
    QString error; // empty when the picture loaded
    // What DescribeBitmap says of the file, from the header read for the
    // preview: "64 x 64 pixels, 8-bit colour, 4.2 KB". Set when it loaded.
    QString description;
    // ContentDigest::text() of the bytes the picture was decoded from, when
    // LoadPreviewImage read the file whole; empty otherwise.
    QString digest;

    bool ok() const { return error.isEmpty(); }
};

PreviewImage LoadPreviewImage(const QString &path);

// The same from an open device; `name` is what messages call it.
PreviewImage LoadPreviewImage(QIODevice *device, const QString &name);

} // namespace vantori
