#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace vantori {

// Loading the picture the main window previews. Only Windows bitmaps are
// decoded, whatever else Qt could read: a file that is no bitmap, is cut
// short, has vanished, is not a regular file, or would decode to more
// memory than the limit below gives an error message and no picture;
// nothing here blocks, throws or ends the program.

// Largest decoded picture the preview accepts, in megabytes.
constexpr int kPreviewAllocationLimitMb = 256;

struct PreviewImage
{
    QImage image;
    QString error; // empty when the picture loaded
    // What DescribeBitmap says of the file, from the header read for the
    // preview: "64 x 64 pixels, 8-bit colour, 4.2 KB". Set when it loaded.
    QString description;

    bool ok() const { return error.isEmpty(); }
};

PreviewImage LoadPreviewImage(const QString &path);

// The same from an open device; `name` is what messages call it.
PreviewImage LoadPreviewImage(QIODevice *device, const QString &name);

} // namespace vantori
