#include "previewloader.h"

#include "bmpheader.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct PreviewText
{
    Q_DECLARE_TR_FUNCTIONS(Preview)
};

PreviewImage failure(const QString &name, const QString &reason)
{
    return {QImage(), PreviewText::tr("Could not show %1: %2").arg(name, reason), QString()};
}

} // namespace

PreviewImage LoadPreviewImage(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return failure(name, reason);
    return LoadPreviewImage(&file, name);
}

PreviewImage LoadPreviewImage(QIODevice *device, const QString &name)
{
    // A bitmap's own header says, in a player's words, what is wrong with
    // a broken one, before any decoding. Only bitmaps are previewed: content
    // of any other kind, whatever its name, never reaches another decoder.
    if (device->size() == 0 && !device->isSequential())
        return failure(name, PreviewText::tr("the file is empty"));
    const BmpHeader header = ReadBmpHeader(device, name);
    if (!header.ok)
        return {QImage(), header.message, QString()};

    QImageReader reader(device, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kPreviewAllocationLimitMb);

    // Refuse absurd sizes from the header alone.
    const qint64 width = header.width;
    const qint64 height = header.height;
    constexpr qint64 kBytesPerPixel = 4;
    if (width * height * kBytesPerPixel > qint64(kPreviewAllocationLimitMb) * 1024 * 1024)
        return failure(name,
                       PreviewText::tr("the picture is too large to preview (%1 x %2 pixels)").arg(width).arg(height));

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        QString reason = reader.errorString();
        if (reader.error() == QImageReader::UnsupportedFormatError)
            reason = PreviewText::tr("it is not a picture this program can read");
        else if (reader.error() == QImageReader::InvalidDataError)
            reason = PreviewText::tr("its picture data is damaged");
        return failure(name, reason);
    }
    return {image, QString(), DescribeBitmap(header, device->size())};
}

} // namespace vantori
