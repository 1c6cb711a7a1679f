/*
 * Judges from a bitmap's first 138 bytes and its file size whether Windows' loader would draw it,
 * and words the answer for messages. ReadBmpHeader peeks those bytes, settles which header kind
 * they hold, and passes a BmpHeader by value through readInfo, checkFields, masksOverlap and
 * checkPixels. The order matters: each step relies on the ranges the earlier ones enforced, and
 * the first refusal ends the reading. A refusal travels as a filled-in message with ok left false.
 * DescribeBitmap turns either outcome into one line of text.
 */
#include "bmpheader.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace vantori {

namespace {

// Two bytes of "BM", the file size, two reserved fields and, at byte 10, the pixel offset. The
// information header follows and begins with its own size.
constexpr qint64 kFileHeaderBytes = 14;
constexpr quint32 kCoreHeaderBytes = 12;
// The largest information header (version 5) and the file header before it.
constexpr qint64 kMostHeaderBytes = kFileHeaderBytes + 124;

// The context this file's texts are translated in.
struct BmpHeaderText
{
    // Gives this plain struct a static tr(), so the free functions here can translate without a
    // QObject.
    Q_DECLARE_TR_FUNCTIONS(BmpHeader)
};

// BMP fields are little-endian and, after the 14-byte file header, not aligned for their type.
// qFromLittleEndian on a raw pointer copes with both, where a cast pointer would not.
template<typename T>
T readAt(const QByteArray &bytes, qint64 offset)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): callers check the size first
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Also bounds what follows: no accepted size exceeds 124, so the headers end by byte 138 at the
// latest and the peeked bytes can hold them whole.
bool knownInfoSize(quint32 size)
{
    // OS/2 1.x, Windows 3 and its versions 4 and 5. The loader refuses the
    // rest, the 52- and 56-byte extensions and OS/2 2.x's 64 bytes among them.
    return size == kCoreHeaderBytes || size == 40 || size == 108 || size == 124;
}

// Later arithmetic leans on this list: with 0, negative and odd depths gone, the shift that sizes
// a palette is by 1, 4 or 8.
bool knownDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The compressions the loader draws, and the depths each goes with; with
// any other pairing it hands back a picture of nothing.
bool compressionFitsDepth(quint32 compression, int bits)
{
    switch (compression) {
    // Any depth will do, since checkFields has already limited it to those in knownDepth.
    case BmpHeader::Rgb:
        return true;
    case BmpHeader::Rle8:
        return bits == 8;
    case BmpHeader::Rle4:
        return bits == 4;
    case BmpHeader::Bitfields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// These two store every row at a fixed length, so checkPixels can work out how many bytes the
// picture needs. Run-length rows vary and cannot be measured from the header.
bool uncompressed(quint32 compression)
{
    return compression == BmpHeader::Rgb || compression == BmpHeader::Bitfields;
}

// Starts from a fresh header, so a refused one carries no width, depth or other field read so far.
// The message must not be empty: ReadBmpHeader tells a refusal by checkFields from a pass by that
// alone.
BmpHeader failed(const QString &message, const QString &reason = QString())
{
    BmpHeader header;
    header.message = message;
    header.reason = reason;
    return header;
}

BmpHeader crashes(const QString &message, const QString &reason)
{
    BmpHeader header = failed(message, reason);
    header.mayCrash = true;
    return header;
}

// The fields the checks need besides those a BmpHeader keeps.
struct RawFields
{
    // 64 bits wide so that qAbs works on every stored value: -2147483648 has no positive
    // counterpart in 32 bits.
    qint64 height = 0; // signed, as stored
    quint32 planes = 1;
    // Stays 0 for the 12-byte header, which has no such field. That does no harm, as its
    // compression stays Rgb and the length is asked for only with run-length data.
    quint32 imageSize = 0;
};

// The caller must have checked that the whole information header is in `bytes`; nothing is checked
// here. The furthest field read ends at byte 50, inside even the 40-byte header's end at 54.
RawFields readInfo(const QByteArray &bytes, quint32 infoSize, BmpHeader *header)
{
    // Byte 18, just past the header's size field.
    const qint64 at = kFileHeaderBytes + 4;
    RawFields raw;
    // The old header has 16-bit unsigned sides, so its height cannot be negative, and it ends
    // after the depth. Compression and coloursUsed keep their defaults, Rgb and 0.
    if (infoSize == kCoreHeaderBytes) {
        header->width = readAt<quint16>(bytes, at);
        raw.height = readAt<quint16>(bytes, at + 2);
        raw.planes = readAt<quint16>(bytes, at + 4);
        header->bitDepth = readAt<quint16>(bytes, at + 6);
        return raw;
    }
    // From here sides are 32-bit and signed, and a negative height means top row first. The
    // versions 4 and 5 begin with the same 40 bytes, so one set of offsets serves all three sizes.
    header->width = readAt<qint32>(bytes, at);
    raw.height = readAt<qint32>(bytes, at + 4);
    raw.planes = readAt<quint16>(bytes, at + 8);
    header->bitDepth = readAt<quint16>(bytes, at + 10);
    header->compression = readAt<quint32>(bytes, at + 12);
    raw.imageSize = readAt<quint32>(bytes, at + 16);
    header->coloursUsed = readAt<quint32>(bytes, at + 28);
    return raw;
}

// The bytes the loader takes for the colour table (and the bit masks a
// 40-byte header is followed by): a paletted depth's whole table unless
// the header states fewer, never more than 256 entries whatever it states.
qint64 colourTableBytes(const BmpHeader &header, quint32 infoSize)
{
    constexpr quint32 kMostColours = 256;
    // Entries here are three bytes, not four, and there is no count to shorten the table: 8 bits
    // per pixel give 256 * 3 = 768 bytes.
    if (infoSize == kCoreHeaderBytes)
        return header.bitDepth <= 8 ? (qint64(1) << header.bitDepth) * 3 : 0;
    quint32 colours = header.bitDepth <= 8 ? 1u << header.bitDepth : 0;
    // A stated count applies to depths without a palette too: a 24-bit bitmap stating 10 colours
    // has 40 bytes of table before its pixels. The cap also keeps a damaged count from inflating
    // the sum.
    if (header.coloursUsed != 0)
        colours = qMin(header.coloursUsed, kMostColours);
    // Three masks of four bytes. The longer headers hold them among their own fields, which the
    // caller has counted already.
    const qint64 masks = header.compression == BmpHeader::Bitfields && infoSize == 40 ? 12 : 0;
    return masks + qint64(colours) * 4;
}

// The checks once the fields are read; `name` is the file's, for messages.
BmpHeader checkFields(BmpHeader header, const RawFields &raw, const QString &name)
{
    const qint64 height = raw.height;
    // Besides refusing nonsense, this keeps the later sums small: 65535 pixels of 32 bits make
    // rows of 262140 bytes, and 65535 such rows about 17 billion bytes, well within qint64.
    if (header.width <= 0 || header.width > kMaxBmpSide || height == 0 || qAbs(height) > kMaxBmpSide)
        return failed(BmpHeaderText::tr("%1 claims a size of %2 x %3 pixels, which cannot be right")
                          .arg(name)
                          .arg(header.width)
                          .arg(height),
                      BmpHeaderText::tr("it claims a size of %1 x %2 pixels, which cannot be right")
                          .arg(header.width)
                          .arg(height));
    if (raw.planes != 1)
        return failed(BmpHeaderText::tr("%1 claims %2 colour planes, where a bitmap has one").arg(name).arg(raw.planes),
                      BmpHeaderText::tr("it claims %1 colour planes, where a bitmap has one").arg(raw.planes));
    if (!knownDepth(header.bitDepth))
        return failed(
            BmpHeaderText::tr("%1 has %2 bits per pixel, which a bitmap cannot have").arg(name).arg(header.bitDepth),
            BmpHeaderText::tr("it has %1 bits per pixel, which a bitmap cannot have").arg(header.bitDepth));
    if (header.compression > BmpHeader::AlphaBitfields)
        return failed(BmpHeaderText::tr("%1 uses an unknown compression (%2)").arg(name).arg(header.compression),
                      BmpHeaderText::tr("it uses an unknown compression (%1)").arg(header.compression));
    // Values above AlphaBitfields are gone by now, so this catches exactly Jpeg, Png and
    // AlphaBitfields.
    if (header.compression >= BmpHeader::Jpeg)
        return failed(BmpHeaderText::tr("%1 holds %2 pixels, which the game cannot show")
                          .arg(name, BmpCompressionName(header.compression)),
                      BmpHeaderText::tr("it holds %1 pixels, which the game cannot show")
                          .arg(BmpCompressionName(header.compression)));
    if (!compressionFitsDepth(header.compression, header.bitDepth))
        return failed(BmpHeaderText::tr("%1 is damaged: %2 compression does not go with its other fields")
                          .arg(name, BmpCompressionName(header.compression)),
                      BmpHeaderText::tr("it is damaged: %1 compression does not go with its other fields")
                          .arg(BmpCompressionName(header.compression)));
    // Run-length data is read as far as the header says it reaches.
    if (!uncompressed(header.compression) && raw.imageSize == 0)
        return failed(BmpHeaderText::tr("%1 is damaged: it does not say how long its compressed pixels are").arg(name),
                      BmpHeaderText::tr("it is damaged: it does not say how long its compressed pixels are"));
    // The sign is noted before it is dropped. The narrowing loses nothing, since the height is at
    // most 65535 here.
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
    // A file with a 40-byte header may end before its masks. That is no overlap; checkPixels then
    // finds the table running past the end and refuses it there.
    if (header.bitDepth != 32 || (header.compression != BmpHeader::Bitfields && !alpha)
        || bytes.size() < kMasksAt + qint64(4) * count)
        return false;
    // Gathers the bits taken so far. With masks 0x00FF0000 and 0x0000FF00 it holds 0x00FFFF00, so
    // a third mask of 0x0000FFFF shares 0x0000FF00 with it and is refused. A mask of 0 overlaps
    // nothing.
    quint32 seen = 0;
    for (int i = 0; i < count; ++i) {
        const quint32 mask = readAt<quint32>(bytes, kMasksAt + qint64(4) * i);
        if ((seen & mask) != 0)
            return true;
        seen |= mask;
    }
    return false;
}

// Expects a header that passed checkFields. `tableEnd` is the first byte after the headers, masks
// and colour table, and `fileSize` the whole file's size, not that of the peeked bytes.
BmpHeader checkPixels(BmpHeader header, quint32 storedOffset, qint64 tableEnd, qint64 fileSize, const QString &name)
{
    // An offset of 0, or of the file header's own size, is taken for "right
    // after the colour table"; one inside the file header sends the loader
    // before the start of the file.
    if (storedOffset > 0 && storedOffset < kFileHeaderBytes)
        return crashes(
            BmpHeaderText::tr(
                "%1 is damaged: its pixels are said to start inside its file header, so the game may crash on it")
                .arg(name),
            BmpHeaderText::tr(
                "it is damaged: its pixels are said to start inside its file header, so the game may crash on it"));
    const qint64 pixelOffset = storedOffset <= kFileHeaderBytes ? tableEnd : qint64(storedOffset);
    // Checked even when the file states a pixel offset of its own, since the table is read
    // whatever that offset says.
    if (tableEnd > fileSize)
        return crashes(
            BmpHeaderText::tr(
                "%1 is cut short: its colour table runs past the end of the file, so the game may crash on it")
                .arg(name),
            BmpHeaderText::tr(
                "it is cut short: its colour table runs past the end of the file, so the game may crash on it"));
    // Equality is refused too, as it leaves not one byte of pixels. For run-length data this is
    // the last check made.
    if (pixelOffset >= fileSize)
        return crashes(
            BmpHeaderText::tr(
                "%1 is damaged: its pixels are said to start past the end of the file, so the game may crash on it")
                .arg(name),
            BmpHeaderText::tr(
                "it is damaged: its pixels are said to start past the end of the file, so the game may crash on it"));
    if (uncompressed(header.compression)) {
        // Rows are padded to a multiple of four bytes. Three pixels of 24 bits are 72 bits; (72 +
        // 31) / 32 gives 3 whole words, so 12 bytes for 9 of colour.
        const qint64 rowBytes = (qint64(header.width) * header.bitDepth + 31) / 32 * 4;
        // For 100 x 2 pixels of 24 bits after a 40-byte header: 54 + 300 * 2 = 654 bytes. Bytes
        // beyond that are allowed.
        const qint64 needed = pixelOffset + rowBytes * header.height;
        if (needed > fileSize)
            return crashes(
                BmpHeaderText::tr(
                    "%1 is cut short: its pixels need %2 bytes but the file holds %3, so the game may crash on it")
                    .arg(name)
                    .arg(needed)
                    .arg(fileSize),
                BmpHeaderText::tr(
                    "it is cut short: its pixels need %1 bytes but the file holds %2, so the game may crash on it")
                    .arg(needed)
                    .arg(fileSize));
    }
    header.pixelOffset = quint32(pixelOffset);
    // The one place where ok becomes true, so it stands for every check above having passed.
    header.ok = true;
    return header;
}

} // namespace

BmpHeader ReadBmpHeader(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file;
    QString reason;
    // The cause goes into the message only; the header's own reason stays empty, which is how a
    // caller tells a file that could not be opened from a bitmap refused.
    if (!OpenRegularFile(file, path, &reason))
        return failed(BmpHeaderText::tr("Could not read %1: %2").arg(name, reason));
    return ReadBmpHeader(&file, name);
}

BmpHeader ReadBmpHeader(QIODevice *device, const QString &name)
{
    // Peeked, so that whoever reads the device next starts at its beginning.
    const QByteArray bytes = device->peek(kMostHeaderBytes);
    // An empty peek alone does not tell a failed read from an empty file; a size above 0 does.
    // This must come before the check for emptiness, or a read error would be reported as an empty
    // file.
    if (bytes.isEmpty() && !device->errorString().isEmpty() && device->size() > 0)
        return failed(BmpHeaderText::tr("Could not read %1: %2").arg(name, device->errorString()));
    const qint64 fileSize = device->size();

    if (bytes.isEmpty())
        return failed(BmpHeaderText::tr("%1 is empty, not a bitmap").arg(name), BmpHeaderText::tr("it is empty"));
    if (!bytes.startsWith("BM"))
        return failed(BmpHeaderText::tr("%1 is not a bitmap: it does not start with \"BM\"").arg(name),
                      BmpHeaderText::tr("it does not start with \"BM\""));
    // 18 bytes are the least needed to read the information header's size, which decides how much
    // more must be there.
    if (bytes.size() < kFileHeaderBytes + 4)
        return failed(BmpHeaderText::tr("%1 is cut short: its header ends after %2 bytes").arg(name).arg(bytes.size()),
                      BmpHeaderText::tr("it is cut short: its header ends after %1 bytes").arg(bytes.size()));

    const quint32 infoSize = readAt<quint32>(bytes, kFileHeaderBytes);
    if (!knownInfoSize(infoSize))
        return failed(BmpHeaderText::tr("%1 has a header of an unknown kind (%2 bytes)").arg(name).arg(infoSize),
                      BmpHeaderText::tr("it has a header of an unknown kind (%1 bytes)").arg(infoSize));
    const qint64 headersEnd = kFileHeaderBytes + infoSize;
    // `bytes` is shorter than this only when the file is, because the peek asks for as much as the
    // largest header needs.
    if (bytes.size() < headersEnd)
        return failed(BmpHeaderText::tr("%1 is cut short: its header ends after %2 bytes").arg(name).arg(bytes.size()),
                      BmpHeaderText::tr("it is cut short: its header ends after %1 bytes").arg(bytes.size()));

    BmpHeader header;
    const RawFields raw = readInfo(bytes, infoSize, &header);
    header = checkFields(header, raw, name);
    // An empty message means the fields passed. ok cannot be asked yet: it is still false until
    // checkPixels has run.
    if (!header.message.isEmpty())
        return header;
    if (masksOverlap(bytes, header))
        return failed(BmpHeaderText::tr("%1 is damaged: its colour masks overlap").arg(name),
                      BmpHeaderText::tr("it is damaged: its colour masks overlap"));
    // With a 40-byte header and a full 8-bit palette: 54 + 256 * 4 = 1078.
    const qint64 tableEnd = headersEnd + colourTableBytes(header, infoSize);
    return checkPixels(header, readAt<quint32>(bytes, 10), tableEnd, fileSize, name);
}

// Format names that read the same in every language are left untranslated. An unlisted value is
// shown by number, so a message can still say what the file held.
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
    // Each unit starts at exactly 1024 of the one before: 1023 is given in bytes, 4301 as "4.2
    // KB". Megabytes are the largest unit, so a gigabyte reads "1024.0 MB".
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
    // Header and size come from the same open file, so they describe one file even if the path is
    // replaced meanwhile.
    return DescribeBitmap(ReadBmpHeader(&file, QDir::toNativeSeparators(path)), file.size());
}

QString DescribeBitmap(const BmpHeader &header, qint64 fileSize)
{
    // A refused header's fields hold defaults, so its message is returned in place of a
    // description.
    if (!header.ok)
        return header.message;
    return BmpHeaderText::tr("%1 x %2 pixels, %3-bit colour, %4")
        .arg(header.width)
        .arg(header.height)
        .arg(header.bitDepth)
        .arg(DescribeFileSize(fileSize));
}

} // namespace vantori
