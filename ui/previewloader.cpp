/*
 * Reads a picture from a path or an open device with QImageReader and returns either the image or
 * a translated message naming the file. The path overload opens the file and hands it to the
 * device overload, which checks the size in the header before it decodes.
 */
#include "previewloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace vantori {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Preview", text);
}

PreviewImage failure(const QString &name, const QString &reason)
{
    return {QImage(), tr("Could not show %1: %2").arg(name, reason)};
}

} // namespace

PreviewImage LoadPreviewImage(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(name, file.errorString());
    return LoadPreviewImage(&file, name);
}

PreviewImage LoadPreviewImage(QIODevice *device, const QString &name)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    // A static setting in Qt: it holds for every QImageReader in the process.
    reader.setAllocationLimit(kPreviewAllocationLimitMb);

    // Refuse absurd sizes from the header alone, before any decoding.
    const QSize size = reader.size();
    constexpr qint64 kBytesPerPixel = 4;
    // Widened to qint64 before multiplying: 40000 x 40000 x 4 is 6.4 billion, past the range of
    // int. When the header gives no size, the check is skipped and the allocation limit applies in
    // read().
    if (size.isValid()
        && qint64(size.width()) * size.height() * kBytesPerPixel > qint64(kPreviewAllocationLimitMb) * 1024 * 1024)
        return failure(name, tr("the picture is too large to preview (%1 x %2 pixels)")
                                 .arg(size.width())
                                 .arg(size.height()));

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        const QString reason = reader.error() == QImageReader::UnsupportedFormatError
                                   ? tr("it is not a picture this program can read")
                                   : reader.errorString();
        return failure(name, reason);
    }
    return {image, QString()};
}

} // namespace vantori
