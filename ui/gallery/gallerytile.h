#pragma once

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

class QSemaphore;

namespace vantori {

// One bitmap as the gallery shows it: the picture at its own size, or
// scaled down to fit the tile, with what its header says; or why there is
// no picture.
struct GalleryTile
{
    QImage picture; // at most the tile's picture area; null on failure
    QSize size;     // the bitmap's own size, in pixels
    int bitDepth = 0;
    QString error; // empty when the picture was read

    bool ok() const { return error.isEmpty(); }
    bool scaledDown() const { return ok() && picture.size() != size; }
    // "64 x 64, 8-bit"; the reason when there is no picture.
    QString description() const;
    // The picture's width in the tile against its own, in percent.
    int shownPercent() const;
    // The description, and how far it is scaled down when it is:
    // "4096 x 4096, 24-bit, shown at 3%".
    QString info() const;
    // Bytes the tile holds, for the cache's bound.
    qint64 bytes() const { return picture.sizeInBytes(); }
};

// The side of the square a tile's picture fits in, in pixels.
constexpr int kTilePictureSide = 128;

// Reads the bitmap at `path` for a tile: only regular files, opened without
// waiting (OpenRegularFile), checked from their header before anything is decoded, decoded
// as BMP alone and never past the preview's allocation limit. `name` is what
// the reason for a failure calls the file. While a picture is decoded its
// pixels at 4 bytes each are held from `budget` (counted in megabytes), so
// that tiles made side by side never decode more than the budget at once.
// Safe to call from any thread.
GalleryTile MakeGalleryTile(const QString &path, const QString &name, QSemaphore *budget = nullptr);

// The size a picture of `size` is shown at in a tile: its own when it fits,
// else scaled down to fit, keeping its proportions.
QSize TilePictureSize(const QSize &size);

} // namespace vantori

Q_DECLARE_METATYPE(vantori::GalleryTile)
