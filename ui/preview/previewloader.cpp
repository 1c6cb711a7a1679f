#include "previewloader.h"

#include "contentdigest.h"
#include "safefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <utility>

namespace vantori {

namespace {

PreviewImage previewOf(DecodedBitmap decoded)
{
    if (!decoded.ok())
        return {QImage(), decoded.error, QString(), QString()};
    return {std::move(decoded.image), QString(), DescribeBitmap(decoded.header, decoded.fileSize), QString()};
}

// Up to this size a file is read whole at once and decoded from memory, so
// that the digest of the very bytes decoded comes at next to no cost. Past
// it the picture is decoded from the file: a second copy of a large file
// would outweigh the decoded image.
constexpr qint64 kDigestedBytes = qint64(16) * 1024 * 1024;

} // namespace

PreviewImage LoadPreviewImage(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file;
    QString reason;
    // Opened again by DecodeBitmap when it fails, for its own message.
    if (!OpenRegularFile(file, path, &reason))
        return previewOf(DecodeBitmap(path, name));
    if (file.size() > kDigestedBytes)
        return previewOf(DecodeBitmap(&file, name));
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PreviewImage preview = previewOf(DecodeBitmap(&buffer, name));
    if (preview.ok())
        preview.digest = DigestOf(bytes);
    return preview;
}

PreviewImage LoadPreviewImage(QIODevice *device, const QString &name)
{
    return previewOf(DecodeBitmap(device, name));
}

} // namespace vantori
