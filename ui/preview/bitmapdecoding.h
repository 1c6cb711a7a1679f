#pragma once

#include "bmpheader.h"

#include <QImage>
#include <QString>

class QIODevice;
class QSemaphore;

namespace vantori {

// The one way a picked bitmap becomes a picture, for the preview, the
// gallery's tiles and the kept copies' icons alike: only regular files,
// opened without waiting; the header read and judged before anything is
// decoded; nothing over the memory limit below; decoded as BMP alone,
// whatever else Qt could read. Every failure is one message naming the
// file, worded the same wherever it is shown. Safe to call from any thread;
// nothing here blocks on a pipe, throws or ends the program.

// Largest decoded picture accepted, in megabytes, each pixel counted at 4
// bytes.
constexpr int kPreviewAllocationLimitMb = 256;

struct DecodedBitmap
{
    QImage image;  // null on failure
    QString error; // empty when the picture was decoded
    BmpHeader header;
    qint64 fileSize = 0;

    bool ok() const { return error.isEmpty(); }
};

struct DecodeOptions
{
    // While the picture is decoded its pixels at 4 bytes each are held from
    // this budget, counted in megabytes, so that decodes side by side never
    // hold more than it between them.
    QSemaphore *budget = nullptr;
};

// `name` is what a message calls the file.
DecodedBitmap DecodeBitmap(const QString &path, const QString &name, const DecodeOptions &options = {});
DecodedBitmap DecodeBitmap(QIODevice *device, const QString &name, const DecodeOptions &options = {});

} // namespace vantori
