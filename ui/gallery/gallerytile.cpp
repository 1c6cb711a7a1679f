#include "gallerytile.h"

#include "bmpheader.h"
#include "previewloader.h"
#include "safefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSemaphore>

namespace vantori {

namespace {

constexpr qint64 kMegabyte = qint64(1024) * 1024;
constexpr qint64 kBytesPerPixel = 4;

// The context this file's texts are translated in.
struct GalleryTileText
{
    Q_DECLARE_TR_FUNCTIONS(GalleryTile)
};

GalleryTile failure(const QString &reason)
{
    GalleryTile tile;
    tile.error = reason;
    return tile;
}

// Holds part of the decoding budget while it lives.
class BudgetShare
{
public:
    BudgetShare(QSemaphore *budget, int megabytes)
        : m_budget(budget)
        , m_megabytes(megabytes)
    {
        if (m_budget)
            m_budget->acquire(m_megabytes);
    }
    ~BudgetShare()
    {
        if (m_budget)
            m_budget->release(m_megabytes);
    }
    BudgetShare(const BudgetShare &) = delete;
    BudgetShare &operator=(const BudgetShare &) = delete;

private:
    QSemaphore *m_budget;
    int m_megabytes;
};

QString readFailure(const QImageReader &reader, const QString &name)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return GalleryTileText::tr("%1 is not a bitmap this program can read").arg(name);
    case QImageReader::InvalidDataError:
        return GalleryTileText::tr("%1 is damaged: its pixels cannot be read").arg(name);
    default:
        return GalleryTileText::tr("Could not read %1: %2").arg(name, reader.errorString());
    }
}

// The decoded picture at the tile's size, in the format painted fastest.
QImage fitted(QImage image, const QSize &shown)
{
    if (image.size() == shown)
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Smooth scaling wants 32-bit pixels; converting the decoded picture in
    // place spares a second copy at full size.
    const QImage::Format wide = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    image = std::move(image).convertToFormat(wide);
    return image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QString GalleryTile::description() const
{
    if (!ok())
        return error;
    return GalleryTileText::tr("%1 x %2, %3-bit").arg(size.width()).arg(size.height()).arg(bitDepth);
}

int GalleryTile::shownPercent() const
{
    if (!ok() || size.width() <= 0)
        return 0;
    // Never 0% for a picture that is there.
    return qMax(1, qRound(100.0 * picture.width() / size.width()));
}

QString GalleryTile::info() const
{
    if (!scaledDown())
        return description();
    return GalleryTileText::tr("%1, shown at %2%").arg(description()).arg(shownPercent());
}

QSize TilePictureSize(const QSize &size)
{
    if (size.width() <= kTilePictureSide && size.height() <= kTilePictureSide)
        return size;
    const QSize scaled = size.scaled(kTilePictureSide, kTilePictureSide, Qt::KeepAspectRatio);
    return {qMax(1, scaled.width()), qMax(1, scaled.height())};
}

GalleryTile MakeGalleryTile(const QString &path, const QString &name, QSemaphore *budget)
{
    // Never a FIFO or a device: opened without waiting, checked on what was
    // opened.
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return failure(GalleryTileText::tr("Could not read %1: %2").arg(name, reason));

    // The header says what is wrong with a broken bitmap, and how large the
    // picture is, before any decoding.
    const BmpHeader header = ReadBmpHeader(&file, name);
    if (!header.ok)
        return failure(header.message);
    const QSize size(header.width, header.height);
    const qint64 bytes = qint64(header.width) * header.height * kBytesPerPixel;
    if (bytes > kPreviewAllocationLimitMb * kMegabyte)
        return failure(GalleryTileText::tr("%1 is too large to show (%2 x %3 pixels)")
                           .arg(name)
                           .arg(header.width)
                           .arg(header.height));

    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kPreviewAllocationLimitMb);
    const QSize shown = TilePictureSize(size);
    // Qt's bitmap reader decodes at full size whatever is asked, and its
    // own scaling afterwards would copy the picture once more; fitted()
    // scales it then, unless a reader can do better.
    if (shown != size && reader.supportsOption(QImageIOHandler::ScaledSize))
        reader.setScaledSize(shown);

    GalleryTile tile;
    {
        const BudgetShare share(budget, int((bytes + kMegabyte - 1) / kMegabyte));
        QImage image;
        if (!reader.read(&image) || image.isNull())
            return failure(readFailure(reader, name));
        tile.picture = fitted(std::move(image), shown);
    }
    tile.size = size;
    tile.bitDepth = header.bitDepth;
    return tile;
}

} // namespace vantori
