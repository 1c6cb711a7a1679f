#include "previewloader.h"

#include <QDir>

#include <utility>

namespace vantori {

namespace {

PreviewImage previewOf(DecodedBitmap decoded)
{
    if (!decoded.ok())
        return {QImage(), decoded.error, QString()};
    return {std::move(decoded.image), QString(), DescribeBitmap(decoded.header, decoded.fileSize)};
}

} // namespace

PreviewImage LoadPreviewImage(const QString &path)
{
    return previewOf(DecodeBitmap(path, QDir::toNativeSeparators(path)));
}

PreviewImage LoadPreviewImage(QIODevice *device, const QString &name)
{
    return previewOf(DecodeBitmap(device, name));
}

} // namespace vantori
