#include "gallerytile.h"

#include "bitmapdecoding.h"

#include <QCoreApplication>

namespace vantori {

namespace {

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
    // Qt's bitmap reader decodes at full size whatever is asked; fitted()
    // scales the picture then, in place where it can.
    DecodeOptions options;
    options.budget = budget;
    DecodedBitmap decoded = DecodeBitmap(path, name, options);
    if (!decoded.ok())
        return failure(decoded.error);
    const QSize size(decoded.header.width, decoded.header.height);
    GalleryTile tile;
    tile.picture = fitted(std::move(decoded.image), TilePictureSize(size));
    tile.size = size;
    tile.bitDepth = decoded.header.bitDepth;
    return tile;
}

} // namespace vantori
