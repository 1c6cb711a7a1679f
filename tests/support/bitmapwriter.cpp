/*
 * Builds BMP files byte by byte from a Spec, or just their headers from a hand-filled Header. file
 * makes the pixel data first, run-length coded or plain, because headers needs its size for the
 * length fields; headers then works out the offsets and has headerBytes write them. The colour
 * count from tableColours is used for both the pixel indices and the table, which keeps the two in
 * step. Numbers go out through put16 and put32, low byte first whatever the machine's own order.
 */
#include "bitmapwriter.h"

namespace bitmapwriter {

namespace {

constexpr quint32 kFileHeaderBytes = 14;
// Also the value by which headerBytes recognises the short layout.
constexpr quint32 kCoreHeaderBytes = 12;
constexpr quint32 kInfoHeaderBytes = 40;

void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// For 4 bits and coloursUsed 0 this gives 16, and for 8 bits and coloursUsed 16 it gives 16 as
// well. The early return for deeper pixels also keeps the shift small.
quint32 tableColours(const Spec &spec)
{
    // Past 8 bits a colour table is an optional hint, of coloursUsed entries.
    if (spec.bitCount > 8)
        return spec.coloursUsed;
    return spec.coloursUsed != 0 ? spec.coloursUsed : 1u << spec.bitCount;
}

// Rounds a row up to whole 4-byte units: 13 pixels of 24 bits are 312 bits, (312 + 31) / 32 = 10
// units, so 40 bytes. The width is widened before qAbs because the lowest 32-bit value has no
// positive counterpart.
quint32 rowBytes(const Spec &spec)
{
    return (quint32(qAbs(qint64(spec.width))) * spec.bitCount + 31) / 32 * 4;
}

// The pattern: a small cross on a checked ground, so a wrong row order or
// palette shows when a picture is looked at.
int colourIndex(int x, int y, int colours)
{
    // No table (a run-length spec past 8 bits) or a single colour: index 0,
    // not a division by zero.
    if (colours < 2)
        return 0;
    if (x == y || x + 1 == y)
        return colours - 1;
    // The ground is made of 2 x 2 blocks. With 16 colours it alternates between 0 and 8, and the
    // lines above use 15.
    return ((x / 2 + y / 2) % 2) * (colours / 2) % colours;
}

struct Colour
{
    int red, green, blue;
};

// The mask wraps the ramps: x = 15 gives 255 and x = 16 gives 16.
Colour colourAt(int x, int y)
{
    return {(x * 17) & 0xff, (y * 17) & 0xff, x == y ? 255 : 64};
}

QByteArray colourTable(quint32 colours)
{
    QByteArray out;
    for (quint32 i = 0; i < colours; ++i) {
        // Spreads the levels over 0 to 255, and a single colour avoids the division by zero. Entry
        // 8 of 16 has level 136, so its blue is 136, green 119 and red 184.
        const quint32 level = colours > 1 ? i * 255 / (colours - 1) : 0;
        out.append(char(level));              // blue
        out.append(char(255 - level));        // green
        out.append(char((level * 7) & 0xff)); // red
        out.append('\0');
    }
    return out;
}

// Rows go out in counting order whatever the sign of the height. The header alone tells a reader
// whether row 0 is the bottom or the top one.
QByteArray uncompressedPixels(const Spec &spec)
{
    const int width = spec.width;
    const int height = qAbs(spec.height);
    const int colours = int(tableColours(spec));
    QByteArray out;
    for (int row = 0; row < height; ++row) {
        QByteArray line;
        quint32 bits = 0;
        int bitsHeld = 0;
        for (int x = 0; x < width; ++x) {
            const Colour c = colourAt(x, row);
            switch (spec.bitCount) {
            case 1:
            case 4:
            case 8:
                // Earlier pixels move up, so the leftmost ends in the highest bits. Depths 1, 4
                // and 8 divide 8, which is why bitsHeld hits 8 exactly.
                bits = (bits << spec.bitCount) | quint32(colourIndex(x, row, colours));
                bitsHeld += spec.bitCount;
                if (bitsHeld == 8) {
                    line.append(char(bits));
                    bits = 0;
                    bitsHeld = 0;
                }
                break;
            case 16:
                // The bit positions must match the masks that headers writes for 16-bit bit
                // fields.
                if (spec.compression == Spec::BitFields) // 5-6-5
                    put16(line, quint16((c.red >> 3) << 11 | (c.green >> 2) << 5 | c.blue >> 3));
                else // 5-5-5
                    put16(line, quint16((c.red >> 3) << 10 | (c.green >> 3) << 5 | c.blue >> 3));
                break;
            case 24:
                line.append(char(c.blue)).append(char(c.green)).append(char(c.red));
                break;
            case 32:
                put32(line, quint32(c.red) << 16 | quint32(c.green) << 8 | quint32(c.blue));
                break;
            }
        }
        // Leftover pixels move to the top of the last byte: at 1 bit and width 13, five remain and
        // are shifted by 3.
        if (bitsHeld > 0)
            line.append(char(bits << (8 - bitsHeld)));
        // Fills the row to its 4-byte boundary. A depth the switch does not know has added
        // nothing, so its rows are all zeros.
        line.append(QByteArray(int(rowBytes(spec)) - line.size(), '\0'));
        out += line;
    }
    return out;
}

// Run-length data, always stored bottom-up: the first row in absolute mode,
// the rest as runs, one row skipped with a delta, closed with end of bitmap.
QByteArray runLengthPixels(const Spec &spec)
{
    const bool four = spec.compression == Spec::Rle4;
    const int colours = int(tableColours(spec));
    QByteArray out;
    for (int row = 0; row < spec.height; ++row) {
        // The cursor already stands at the start of row 2, so the delta leads to row 3. The height
        // test makes sure there is such a row.
        if (row == 2 && spec.height > 3) {
            out.append('\0').append('\2').append('\0').append('\1'); // delta: one row down
            continue;
        }
        // Absolute mode needs a count from 3 to 255, since 0, 1 and 2 after a zero byte mean end
        // of line, end of bitmap and delta. Other widths use runs.
        if (row == 0 && spec.width >= 3 && spec.width <= 255) {
            out.append('\0').append(char(spec.width));
            QByteArray absolute;
            for (int x = 0; x < spec.width; ++x) {
                const int index = colourIndex(x, row, colours);
                if (!four)
                    absolute.append(char(index));
                else if (x % 2 == 0)
                    absolute.append(char(index << 4));
                else
                    absolute.back() = char(absolute.back() | index);
            }
            // Absolute data must end on a 16-bit boundary: 13 pixels of 4 bits take 7 bytes and
            // get one more.
            if (absolute.size() % 2 != 0)
                absolute.append('\0');
            out += absolute;
        } else {
            int x = 0;
            while (x < spec.width) {
                // The count is one byte, so a row of 300 pixels becomes runs of 255 and 45.
                const int run = qMin(255, spec.width - x);
                const int first = colourIndex(x, row, colours);
                const int second = colourIndex(x + 1, row, colours);
                // A run repeats its first pixel, or its first two in turn for 4 bits, so these
                // rows are plainer than the pattern. With 16 colours row 3 starts with 8 and 8,
                // giving the byte 0x88.
                out.append(char(run)).append(char(four ? (first << 4 | second) : first));
                x += run;
            }
        }
        out.append('\0').append('\0'); // end of line
    }
    out.append('\0').append('\1'); // end of bitmap
    return out;
}

} // namespace

// Writes the fields as given without checking them against each other, so a header can claim sizes
// that no data backs.
QByteArray headerBytes(const Header &header)
{
    QByteArray out("BM");
    put32(out, header.fileSize);
    put32(out, 0);
    put32(out, header.pixelOffset);
    put32(out, header.infoSize);
    // The short layout ends after the bit count and cuts width and height to 16 bits.
    if (header.infoSize == kCoreHeaderBytes) {
        put16(out, quint16(header.width));
        put16(out, quint16(header.height));
        put16(out, 1);
        put16(out, header.bitCount);
        return out;
    }
    put32(out, quint32(header.width));
    // A negative height keeps its two's complement form: -16 is stored as 0xfffffff0.
    put32(out, quint32(header.height));
    put16(out, 1);
    put16(out, header.bitCount);
    put32(out, header.compression);
    put32(out, header.imageSize);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, header.coloursUsed);
    put32(out, 0);
    // Zeros fill a longer header up to its stated size, for instance 84 of them for 124. A size
    // under 40 other than 12 still gets the 40-byte layout.
    if (header.infoSize > kInfoHeaderBytes)
        out.append(QByteArray(qsizetype(header.infoSize - kInfoHeaderBytes), '\0'));
    return out;
}

QByteArray headers(const Spec &spec, quint32 dataBytes)
{
    const quint32 colours = tableColours(spec);
    const quint32 masks = spec.compression == Spec::BitFields ? 12 : 0;
    // An absurd colour count for a palette gets no table behind it: the
    // point is the claim. A hint past 8 bits is written whole.
    const quint32 tableBytes = colours <= 256 || spec.bitCount > 8 ? colours * 4 : 0;
    // An 8-bit file with a full table has its pixels at 14 + 40 + 1024 = 1078; a 16-bit one with
    // masks and no table has them at 66.
    const quint32 offset = kFileHeaderBytes + kInfoHeaderBytes + masks + tableBytes;

    Header header;
    header.fileSize = offset + dataBytes;
    header.pixelOffset = offset;
    header.width = spec.width;
    header.height = spec.height;
    header.bitCount = spec.bitCount;
    header.compression = spec.compression;
    // Zero is allowed for uncompressed rows, whose size follows from the dimensions.
    header.imageSize = spec.compression == Spec::Rgb ? 0 : dataBytes;
    header.coloursUsed = colours;
    QByteArray out = headerBytes(header);
    // Masks come right after the header and before the table, the order the offset above counts
    // on.
    if (masks != 0) {
        if (spec.bitCount == 16) {
            put32(out, 0xf800);
            put32(out, 0x07e0);
            put32(out, 0x001f);
        } else {
            put32(out, 0xff0000);
            put32(out, 0x00ff00);
            put32(out, 0x0000ff);
        }
    }
    if (tableBytes != 0)
        out += colourTable(colours);
    return out;
}

QByteArray file(const Spec &spec)
{
    const bool runLength = spec.compression == Spec::Rle8 || spec.compression == Spec::Rle4;
    const QByteArray pixels = runLength ? runLengthPixels(spec) : uncompressedPixels(spec);
    return headers(spec, quint32(pixels.size())) + pixels;
}

} // namespace bitmapwriter
