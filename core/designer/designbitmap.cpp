/*
 * Turns a design into the bytes of a .bmp file and reads the design's code back out of such a
 * file. DesignBitmap draws the design, then joins headers, colour table (8-bit only), pixel rows
 * and code trailer in that order. ShareCodeInBitmap finds the trailer by the header's own numbers,
 * builds the bitmap again from the code and compares every byte. The same design must therefore
 * always give the same bytes: a change in what is written here stops files saved before it from
 * being recognised.
 */
#include "designbitmap.h"

#include "designdrawing.h"
#include "sharecode.h"

namespace vantori {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kTableEntries = 256;
constexpr char kCodeMark[] = "VNTRCODE";
constexpr int kCodeMarkBytes = 8;
// 72 dots an inch, in dots a metre.
constexpr quint32 kDotsPerMetre = 2835;

// Low byte first, as the bitmap format wants, whatever the machine's own byte order; put32 and
// read32 keep to the same.
void put16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value & 0xFF)).append(char(value >> 8));
}

void put32(QByteArray &bytes, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

quint32 read32(const QByteArray &bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Bitmap rows are padded to a multiple of 4 bytes: 31 pixels at 24 bits take 93 bytes, stored as
// 96.
int rowBytes(int size, int bitDepth)
{
    return (size * bitDepth / 8 + 3) / 4 * 4;
}

QByteArray pixelRows(const DesignPicture &picture, bool eightBit)
{
    const int size = picture.size;
    const int stride = rowBytes(size, eightBit ? 8 : 24);
    // Zero filled, so that the padding, which the loop does not write, is the same each time.
    QByteArray rows(qsizetype(stride) * size, 0);
    for (int y = 0; y < size; ++y) {
        const qsizetype row = qsizetype(size - 1 - y) * stride; // bottom row first
        for (int x = 0; x < size; ++x) {
            if (eightBit) {
                rows[row + x] = picture.at(x, y);
                continue;
            }
            const DesignColour colour = picture.colourAt(x, y);
            const qsizetype at = row + qsizetype(3) * x;
            rows[at] = char(colour.blue);
            rows[at + 1] = char(colour.green);
            rows[at + 2] = char(colour.red);
        }
    }
    return rows;
}

QByteArray colourTable(const DesignPicture &picture)
{
    QByteArray table;
    for (int i = 0; i < kTableEntries; ++i) {
        // Pixels use indexes 0 to 2 only; the other 253 entries are there because a colour count
        // of zero in the header means a full table of 256.
        const DesignColour colour = i < 3 ? picture.palette.at(i) : DesignColour{};
        table.append(char(colour.blue)).append(char(colour.green)).append(char(colour.red)).append(char(0));
    }
    return table;
}

QByteArray headers(int size, bool eightBit, quint32 pixelOffset, quint32 pixelBytes, quint32 fileBytes)
{
    QByteArray bytes;
    bytes.append("BM");
    put32(bytes, fileBytes);
    put32(bytes, 0);
    put32(bytes, pixelOffset);
    put32(bytes, kInfoHeaderBytes);
    put32(bytes, quint32(size));
    put32(bytes, quint32(size));
    put16(bytes, 1);
    put16(bytes, eightBit ? 8 : 24);
    put32(bytes, 0); // uncompressed
    put32(bytes, pixelBytes);
    put32(bytes, kDotsPerMetre);
    put32(bytes, kDotsPerMetre);
    put32(bytes, 0); // colours used: all the depth allows
    put32(bytes, 0);
    return bytes;
}

QByteArray codeTrailer(const CrosshairDesign &design)
{
    const QByteArray code = EncodeShareCode(design).toLatin1();
    // The length has to fit in one byte; a version 1 code is 38 characters.
    return QByteArray(kCodeMark, kCodeMarkBytes).append(char(code.size())).append(code);
}

} // namespace

QByteArray DesignBitmap(const CrosshairDesign &design)
{
    const DesignPicture picture = DrawDesign(design);
    const QByteArray rows = pixelRows(picture, design.eightBit);
    // 54 for 24-bit, 54 + 1024 = 1078 for 8-bit.
    const quint32 offset = kFileHeaderBytes + kInfoHeaderBytes + (design.eightBit ? kTableEntries * 4 : 0);
    const QByteArray trailer = codeTrailer(design);
    // The file's size counts the code too: some readers refuse a file
    // whose size is not the one its header gives.
    QByteArray bytes = headers(picture.size, design.eightBit, offset, quint32(rows.size()),
                               offset + quint32(rows.size() + trailer.size()));
    if (design.eightBit)
        bytes.append(colourTable(picture));
    bytes.append(rows).append(trailer);
    return bytes;
}

QString ShareCodeInBitmap(const QByteArray &file)
{
    constexpr int kHeadersBytes = kFileHeaderBytes + kInfoHeaderBytes;
    if (file.size() < kHeadersBytes || !file.startsWith("BM"))
        return QString();
    // The code follows the pixels, which end where the header says.
    const qint64 imageEnd = qint64(read32(file, 10)) + read32(file, 34);
    // The sum is made in 64 bits, as two 32-bit numbers from any file may exceed 32. For a 24-bit
    // design of 31 pixels it is 54 + 2976 = 3030. At least 9 bytes must follow, for the mark and
    // the length.
    if (imageEnd > file.size() - kCodeMarkBytes - 1)
        return QString();
    const int at = int(imageEnd);
    if (file.mid(at, kCodeMarkBytes) != QByteArray(kCodeMark, kCodeMarkBytes))
        return QString();
    const int length = quint8(file.at(at + kCodeMarkBytes));
    const QByteArray code = file.mid(at + kCodeMarkBytes + 1);
    if (code.size() != length)
        return QString();
    const ResultOf<CrosshairDesign> design = DecodeShareCode(QString::fromLatin1(code));
    // Redrawing catches an edited picture whose trailer is still whole; decoding has already
    // checked the ranges DrawDesign relies on.
    if (!design.ok || DesignBitmap(design.value) != file)
        return QString();
    return QString::fromLatin1(code);
}

} // namespace vantori
