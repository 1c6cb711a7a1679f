#include "artwork.h"

#include "bmpheader.h"
#include "vantoriversion.h"

#include <QApplication>
#include <QBuffer>
#include <QResource>
#include <QtEndian>

namespace vantori {

namespace {

// A resource's bytes, without a copy when it is stored uncompressed.
QByteArray ResourceBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
}

QPixmap BuiltInBitmap(const QString &path)
{
    return QPixmap::fromImage(BitmapImage(ResourceBytes(path)));
}

// Each pixel's blue, green and red bytes are read as one little-endian word
// with the next pixel's first byte on top, which the opaque alpha then
// covers; the last pixel of a row is read bytewise, as its word could reach
// past the end of the file.
void CopyRows(const QByteArray &bytes, const BmpHeader &header, QImage *image)
{
    const qsizetype rowBytes = (qsizetype(header.width) * 3 + 3) / 4 * 4;
    const auto *pixels = reinterpret_cast<const uchar *>(bytes.constData());
    uchar *bits = image->bits();
    const qsizetype bytesPerLine = image->bytesPerLine();
    const int last = header.width - 1;
    for (int y = 0; y < header.height; ++y) {
        // Rows run from the bottom up unless the file says otherwise.
        const qsizetype row = header.topDown ? y : header.height - 1 - y;
        // NOLINTBEGIN(cppcoreguidelines-pro-bounds-pointer-arithmetic): ReadBmpHeader checked that every row is there
        const uchar *in = pixels + header.pixelOffset + row * rowBytes;
        auto *out = reinterpret_cast<QRgb *>(bits + y * bytesPerLine);
        for (int x = 0; x < last; ++x, in += 3)
            out[x] = 0xff000000U | qFromLittleEndian<quint32>(in);
        out[last] = qRgb(in[2], in[1], in[0]);
        // NOLINTEND(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    }
}

} // namespace

QImage BitmapImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const BmpHeader header = ReadBmpHeader(&buffer, QString());
    if (!header.ok || header.bitDepth != 24 || header.compression != BmpHeader::Rgb)
        return QImage::fromData(bytes, "BMP");
    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (!image.isNull())
        CopyRows(bytes, header, &image);
    return image;
}

QIcon BuiltInProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/assets/icon32.png"), QSize(32, 32));
    return icon;
}

QIcon ProgramIcon()
{
    // An installed copy's icons are in the icon theme under the desktop id,
    // where the desktop may also have its own; a portable copy has only the
    // built-in one.
    return QIcon::fromTheme(QStringLiteral(VANTORI_APP_ID), BuiltInProgramIcon());
}

QPixmap BannerPicture()
{
    return BuiltInBitmap(QStringLiteral(":/assets/banner.bmp"));
}

QPixmap LogoPicture()
{
    return BuiltInBitmap(QStringLiteral(":/assets/logo.bmp"));
}

QPixmap SplashLogoPicture()
{
    return BuiltInBitmap(QStringLiteral(":/assets/logo-splash.bmp"));
}

QPixmap GameScenePicture()
{
    return QPixmap(QStringLiteral(":/assets/game-scene.png"));
}

void UseProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}

} // namespace vantori
