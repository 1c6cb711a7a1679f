#pragma once

#include <QByteArray>
#include <QtGlobal>

// The one writer of Windows bitmaps for the tests, the benchmarks and the
// fuzz seeds: whole files as the game's own tools would write them, or
// headers field by field, claiming whatever a case needs.
namespace bitmapwriter {

// What a bitmap is; file() writes pixel data that agrees with it.
struct Spec
{
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

    qint32 width = 16;
    qint32 height = 16; // negative: rows stored top-down
    quint16 bitCount = 24;
    Compression compression = Rgb;
    // Up to 8 bits: the palette's entries, 0 for the whole table for
    // bitCount. Past 8 bits: a colour table of that many entries after the
    // header, an optional hint; 0 for none.
    quint32 coloursUsed = 0;
};

// A complete bitmap with a recognisable pattern: a small cross on a
// checked ground, so that a wrong row order or palette shows.
QByteArray file(const Spec &spec);

// The file header, the info header and the colour table alone, the file
// header claiming `dataBytes` of pixel data after them.
QByteArray headers(const Spec &spec, quint32 dataBytes);

// The two headers' fields, written as given: nothing is derived from
// anything else, so a header can claim what no bitmap holds.
struct Header
{
    quint32 fileSize = 0;
    quint32 pixelOffset = 0;
    // 12: the OS/2 1.x core header, its width and height in 16 bits. Any
    // other size: the 40 bytes of fields, then zeros up to that size.
    quint32 infoSize = 40;
    qint32 width = 0;
    qint32 height = 0;
    quint16 bitCount = 24;
    quint32 compression = 0;
    quint32 imageSize = 0;
    quint32 coloursUsed = 0;
};

// The 14-byte file header and the info header; no colour table, no pixels.
QByteArray headerBytes(const Header &header);

} // namespace bitmapwriter
