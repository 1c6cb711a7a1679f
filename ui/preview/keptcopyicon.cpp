/*
 * Makes a kept copy's menu icon in two steps, so that the slow decoding can run off the window's
 * thread and only the pixmap is made on it; a null picture becomes a null icon.
 */
#include "keptcopyicon.h"

#include "bitmapdecoding.h"
#include "threadcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>

namespace vantori {

namespace {

constexpr int kIconPixels = 32;

} // namespace

QImage KeptCopyPicture(const QString &path, bool isLink)
{
    if (isLink || QFileInfo(path).size() > kKeptCopyIconBytes)
        return {};
    DecodedBitmap decoded = DecodeBitmap(path, QDir::toNativeSeparators(path));
    if (!decoded.ok())
        return {};
    QImage image = std::move(decoded.image);
    // Only shrinks: 64 x 16 becomes 32 x 8, while 16 x 16 stays as it is.
    if (image.width() > kIconPixels || image.height() > kIconPixels)
        image = image.scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::FastTransformation);
    return image;
}

QIcon KeptCopyIcon(const QImage &picture)
{
    AssertWindowThread("KeptCopyIcon");
    if (picture.isNull())
        return {};
    return QIcon(QPixmap::fromImage(picture));
}

} // namespace vantori
