#include "bmpheader.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace vantori {

namespace {

constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;
// The largest information header (version 5) and the file header before it.
constexpr qint64 kMostHeaderBytes = kFileHeaderBytes + 124;

// The context this file's texts are translated in.
struct BmpHeaderText
{
    Q_DECLARE_TR_FUNCTIONS(BmpHeader)
};

template<typename T>
T readAt(const QByteArray &bytes, qint64 offset)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): callers check the size first
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

bool knownInfoSize(quint32 size)
{
    // Windows 3 and its extensions (52, 56, version 4 and 5), and OS/2 2.
    return size == kCoreHeaderBytes || size == 40 || size == 52 || size == 56 || size == 64 || size == 108
           || size == 124;
}

bool knownDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool compressionFitsDepth(quint32 compression, int bits)
{
    switch (compression) {
    case BmpHeader::Rgb:
    case BmpHeader::Jpeg:
    case BmpHeader::Png:
        return true;
    case BmpHeader::Rle8:
        return bits == 8;
    case BmpHeader::Rle4:
        return bits == 4;
    default:
        return bits == 16 || bits == 32;
    }
}

bool uncompressed(quint32 compression)
{
    return compression == BmpHeader::Rgb || compression == BmpHeader::Bitfields
           || compression == BmpHeader::AlphaBitfields;
}

BmpHeader failed(const QString &message, const QString &reason = QString())
{
    BmpHeader header;
    header.message = message;
    header.reason = reason;
    return header;
}

// Reads the size, depth and compression fields; sets *height signed, as stored.
void readInfo(const QByteArray &bytes, quint32 infoSize, BmpHeader *header, qint64 *height)
{
    const qint64 at = kFileHeaderBytes + 4;
    if (infoSize == kCoreHeaderBytes) {
        header->width = readAt<quint16>(bytes, at);
        *height = readAt<quint16>(bytes, at + 2);
        header->bitDepth = readAt<quint16>(bytes, at + 6);
        return;
    }
    header->width = readAt<qint32>(bytes, at);
    *height = readAt<qint32>(bytes, at + 4);
    header->bitDepth = readAt<quint16>(bytes, at + 10);
    header->compression = readAt<quint32>(bytes, at + 12);
    header->coloursUsed = readAt<quint32>(bytes, at + 28);
}

// A paletted bitmap's colour table never needs more entries than its depth
// can index. Past 8 bits the table is only a hint for displays, of any
// length; it only has to lie inside the file (see checkPixels).
bool paletted(int bitDepth)
{
    return bitDepth <= 8;
}

// The checks once the fields are read; `name` is the file's, for messages.
BmpHeader checkFields(BmpHeader header, qint64 height, const QString &name)
{
    if (header.width <= 0 || header.width > kMaxBmpSide || height == 0 || qAbs(height) > kMaxBmpSide)
        return failed(BmpHeaderText::tr("%1 claims a size of %2 x %3 pixels, which cannot be right")
                          .arg(name)
                          .arg(header.width)
                          .arg(height),
                      BmpHeaderText::tr("it claims a size of %1 x %2 pixels, which cannot be right")
                          .arg(header.width)
                          .arg(height));
    if (!knownDepth(header.bitDepth))
        return failed(
            BmpHeaderText::tr("%1 has %2 bits per pixel, which a bitmap cannot have").arg(name).arg(header.bitDepth),
            BmpHeaderText::tr("it has %1 bits per pixel, which a bitmap cannot have").arg(header.bitDepth));
    if (paletted(header.bitDepth) && header.coloursUsed > (1u << header.bitDepth))
        return failed(BmpHeaderText::tr(
                          "%1 claims a colour table of %2 colours, which a bitmap of %n bit(s) per pixel cannot have",
                          nullptr, header.bitDepth)
                          .arg(name)
                          .arg(header.coloursUsed),
                      BmpHeaderText::tr(
                          "it claims a colour table of %1 colours, which a bitmap of %n bit(s) per pixel cannot have",
                          nullptr, header.bitDepth)
                          .arg(header.coloursUsed));
    if (header.compression > BmpHeader::AlphaBitfields)
        return failed(BmpHeaderText::tr("%1 uses an unknown compression (%2)").arg(name).arg(header.compression),
                      BmpHeaderText::tr("it uses an unknown compression (%1)").arg(header.compression));
    if (!compressionFitsDepth(header.compression, header.bitDepth) || (height < 0 && !uncompressed(header.compression)))
        return failed(BmpHeaderText::tr("%1 is damaged: %2 compression does not go with its other fields")
                          .arg(name, BmpCompressionName(header.compression)),
                      BmpHeaderText::tr("it is damaged: %1 compression does not go with its other fields")
                          .arg(BmpCompressionName(header.compression)));
    header.topDown = height < 0;
    header.height = static_cast<qint32>(qAbs(height));
    return header;
}

// Whether the colour masks of a 32-bit bit-field bitmap share bits, which
// leaves no colour to be told from another: the decoder refuses such a
// bitmap, and so does the header reader. They follow the 40 bytes of
// fields, after the header of that size or inside a longer one.
bool masksOverlap(const QByteArray &bytes, const BmpHeader &header)
{
    constexpr qint64 kMasksAt = kFileHeaderBytes + 40;
    const bool alpha = header.compression == BmpHeader::AlphaBitfields;
    const int count = alpha ? 4 : 3;
    if (header.bitDepth != 32 || (header.compression != BmpHeader::Bitfields && !alpha)
        || bytes.size() < kMasksAt + qint64(4) * count)
        return false;
    quint32 seen = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 mask = readAt<quint32>(bytes, kMasksAt + qint64(4) * i);
        if ((seen & mask) != 0)
            return true;
        seen |= mask;
    }
    return false;
}

BmpHeader checkPixels(BmpHeader header, quint32 pixelOffset, qint64 headersEnd, qint64 fileSize, const QString &name)
{
    if (pixelOffset < headersEnd)
        return failed(BmpHeaderText::tr("%1 is damaged: its pixels are said to start inside its header").arg(name),
                      BmpHeaderText::tr("it is damaged: its pixels are said to start inside its header"));
    if (!paletted(header.bitDepth) && headersEnd + qint64(header.coloursUsed) * 4 > fileSize)
        return failed(BmpHeaderText::tr("%1 claims a colour table of %2 colours, which runs past the end of the file")
                          .arg(name)
                          .arg(header.coloursUsed),
                      BmpHeaderText::tr("it claims a colour table of %1 colours, which runs past the end of the file")
                          .arg(header.coloursUsed));
    qint64 needed = qint64(pixelOffset) + 1;
    if (uncompressed(header.compression)) {
        const qint64 rowBytes = (qint64(header.width) * header.bitDepth + 31) / 32 * 4;
        needed = qint64(pixelOffset) + rowBytes * header.height;
    }
    if (needed > fileSize)
        return failed(BmpHeaderText::tr("%1 is cut short: its pixels need %2 bytes but the file holds %3")
                          .arg(name)
                          .arg(needed)
                          .arg(fileSize),
                      BmpHeaderText::tr("it is cut short: its pixels need %1 bytes but the file holds %2")
                          .arg(needed)
                          .arg(fileSize));
    header.pixelOffset = pixelOffset;
    header.ok = true;
    return header;
}

} // namespace

BmpHeader ReadBmpHeader(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return failed(BmpHeaderText::tr("Could not read %1: %2").arg(name, reason));
    return ReadBmpHeader(&file, name);
}

BmpHeader ReadBmpHeader(QIODevice *device, const QString &name)
{
    // Peeked, so that whoever reads the device next starts at its beginning.
    const QByteArray bytes = device->peek(kMostHeaderBytes);
    if (bytes.isEmpty() && !device->errorString().isEmpty() && device->size() > 0)
        return failed(BmpHeaderText::tr("Could not read %1: %2").arg(name, device->errorString()));
    const qint64 fileSize = device->size();

    if (bytes.isEmpty())
        return failed(BmpHeaderText::tr("%1 is empty, not a bitmap").arg(name), BmpHeaderText::tr("it is empty"));
    if (!bytes.startsWith("BM"))
        return failed(BmpHeaderText::tr("%1 is not a bitmap: it does not start with \"BM\"").arg(name),
                      BmpHeaderText::tr("it does not start with \"BM\""));
    if (bytes.size() < kFileHeaderBytes + 4)
        return failed(BmpHeaderText::tr("%1 is cut short: its header ends after %2 bytes").arg(name).arg(bytes.size()),
                      BmpHeaderText::tr("it is cut short: its header ends after %1 bytes").arg(bytes.size()));

    const quint32 infoSize = readAt<quint32>(bytes, kFileHeaderBytes);
    if (!knownInfoSize(infoSize))
        return failed(BmpHeaderText::tr("%1 has a header of an unknown kind (%2 bytes)").arg(name).arg(infoSize),
                      BmpHeaderText::tr("it has a header of an unknown kind (%1 bytes)").arg(infoSize));
    const qint64 headersEnd = kFileHeaderBytes + infoSize;
    if (bytes.size() < headersEnd)
        return failed(BmpHeaderText::tr("%1 is cut short: its header ends after %2 bytes").arg(name).arg(bytes.size()),
                      BmpHeaderText::tr("it is cut short: its header ends after %1 bytes").arg(bytes.size()));

    BmpHeader header;
    qint64 height = 0;
    readInfo(bytes, infoSize, &header, &height);
    header = checkFields(header, height, name);
    if (!header.message.isEmpty())
        return header;
    if (masksOverlap(bytes, header))
        return failed(BmpHeaderText::tr("%1 is damaged: its colour masks overlap").arg(name),
                      BmpHeaderText::tr("it is damaged: its colour masks overlap"));
    return checkPixels(header, readAt<quint32>(bytes, 10), headersEnd, fileSize, name);
}

QString BmpCompressionName(quint32 compression)
{
    switch (compression) {
    case BmpHeader::Rgb:
        return BmpHeaderText::tr("none");
    case BmpHeader::Rle8:
        return QStringLiteral("RLE8");
    case BmpHeader::Rle4:
        return QStringLiteral("RLE4");
    case BmpHeader::Bitfields:
        return BmpHeaderText::tr("bit fields");
    case BmpHeader::Jpeg:
        return QStringLiteral("JPEG");
    case BmpHeader::Png:
        return QStringLiteral("PNG");
    case BmpHeader::AlphaBitfields:
        return BmpHeaderText::tr("bit fields with alpha");
    default:
        return BmpHeaderText::tr("unknown (%1)").arg(compression);
    }
}

} // namespace vantori

namespace vantori {

QString DescribeFileSize(qint64 bytes)
{
    constexpr double kKilo = 1024.0;
    if (bytes < 1024)
        return BmpHeaderText::tr("%n byte(s)", nullptr, int(bytes));
    if (bytes < qint64(1024) * 1024)
        return BmpHeaderText::tr("%1 KB").arg(double(bytes) / kKilo, 0, 'f', 1);
    return BmpHeaderText::tr("%1 MB").arg(double(bytes) / (kKilo * kKilo), 0, 'f', 1);
}

QString DescribeBitmap(const QString &path)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, path, &reason))
        return BmpHeaderText::tr("Could not read %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return DescribeBitmap(ReadBmpHeader(&file, QDir::toNativeSeparators(path)), file.size());
}

QString DescribeBitmap(const BmpHeader &header, qint64 fileSize)
{
    if (!header.ok)
        return header.message;
    return BmpHeaderText::tr("%1 x %2 pixels, %3-bit colour, %4")
        .arg(header.width)
        .arg(header.height)
        .arg(header.bitDepth)
        .arg(DescribeFileSize(fileSize));
}

} // namespace vantori
