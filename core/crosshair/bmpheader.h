#pragma once

#include <QString>

class QIODevice;

namespace vantori {

// What the start of a .bmp file says about its picture, judged as Windows'
// own loader (LoadImage from a file) takes it: the file header and the
// information header are read (the 12-byte OS/2 1.x kind, the 40-byte
// Windows kind and its versions 4 and 5), nothing more; the pixels are
// only checked to be all there when they are uncompressed. `ok` means that
// loader draws the picture; a decoder may still refuse what it cannot draw.
// Our own, not QImageReader: it names which field of a header is wrong, for
// the messages and tool tips, where Qt says only that it cannot read the
// image; no library in Debian reads a BMP's header alone.
struct BmpHeader
{
    // The compression field's values.
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, Bitfields = 3, Jpeg = 4, Png = 5, AlphaBitfields = 6 };

    bool ok = false;
    QString message; // on failure, why the file is not a readable bitmap, naming it
    // On a header refused, the same without the name, completing "... is not
    // a bitmap the game can read: ": "it does not start with "BM"". Empty
    // when the file could not be read at all.
    QString reason;
    // Refused because the loader would read past the end of the file (or
    // before its pixels' start): the game may crash on it, and the message
    // says so.
    bool mayCrash = false;
    qint32 width = 0;
    qint32 height = 0;    // always positive
    bool topDown = false; // the file gives a negative height: its first row is the top one
    int bitDepth = 0;     // bits per pixel
    quint32 compression = Rgb;
    quint32 coloursUsed = 0; // the colour table's stated length; 0: as the depth implies
    // Where the pixels start, counted from the file's first byte: as the file
    // header says, or right after the colour table when it gives 0 (or 14,
    // the file header's own size), as the loader reads it.
    quint32 pixelOffset = 0;
};

// Sides longer than this are taken for a damaged header, as the loader does.
constexpr qint32 kMaxBmpSide = 65535;

BmpHeader ReadBmpHeader(const QString &path);
// The same from an open device, left where it was; `name` is what messages
// call it.
BmpHeader ReadBmpHeader(QIODevice *device, const QString &name);

// A short name for a compression field's value: "none", "RLE8", ...
QString BmpCompressionName(quint32 compression);

} // namespace vantori

namespace vantori {

// What a player wants to know of a bitmap, read from its header alone:
// "64 x 64 pixels, 8-bit colour, 4.2 KB", or why it is not a readable
// bitmap.
QString DescribeBitmap(const QString &path);
// The same from a header already read, of a file of `fileSize` bytes.
QString DescribeBitmap(const BmpHeader &header, qint64 fileSize);

// A file size as "512 bytes", "4.2 KB" or "10.0 MB" (1024 to the kilobyte).
QString DescribeFileSize(qint64 bytes);

} // namespace vantori
