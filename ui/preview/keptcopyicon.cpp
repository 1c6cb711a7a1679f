#include "keptcopyicon.h"

#include "previewloader.h"

#include <QFileInfo>
#include <QPixmap>

namespace vantori {

namespace {

constexpr int kIconPixels = 32;

} // namespace

QIcon KeptCopyIcon(const QString &path, bool isLink)
{
    if (isLink || QFileInfo(path).size() > kKeptCopyIconBytes)
        return {};
    const PreviewImage preview = LoadPreviewImage(path);
    if (!preview.ok())
        return {};
    QImage image = preview.image;
    if (image.width() > kIconPixels || image.height() > kIconPixels)
        image = image.scaled(kIconPixels, kIconPixels, Qt::KeepAspectRatio, Qt::FastTransformation);
    return QIcon(QPixmap::fromImage(image));
}

} // namespace vantori
