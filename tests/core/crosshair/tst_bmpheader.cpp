/*
 * Checks ReadBmpHeader against bitmaps built in memory, good and damaged alike. A row starts as a
 * Fields value, adjusted by the small with... helpers; bmp() turns it into file bytes, and read()
 * writes those to a temporary folder, reads the header back and compares it with the row's
 * columns. Rows with an empty message expect the parsed values, the others a refusal with that
 * text in its message. The helpers can make a header disagree with the bytes that follow it, which
 * is how the damaged files come about.
 */
#include "bitmapwriter.h"
#include "bmpheader.h"
#include "fixture.h"
#include "systemreason.h"
#include "translations.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <limits>
#include <utility>

using namespace vantori;

namespace {

// The fields of a bitmap to build; pixel bytes follow the headers, as many
// as the picture needs unless `pixelBytes` says otherwise.
struct Fields
{
    qint32 width = 8;
    // Negative for a picture stored top row first; the reader reports the height without its sign
    // and sets topDown.
    qint32 height = 8;
    quint16 bits = 24;
    quint32 compression = 0;
    quint32 infoSize = 40;
    // Negative means as many as the picture needs. Zero is a real value: headers with no pixels
    // after them.
    qint64 pixelBytes = -1;
    qint64 pixelOffset = -1;
    // Only what the header claims; the colour table bmp() leaves room for does not shrink or grow
    // with it.
    quint32 coloursUsed = 0;
    quint16 planes = 1;
    qint64 storedOffset = -1; // what the file header says, when not where the pixels are
};

// Room for a full colour table: 2^bits entries of 4 bytes, or of 3 after the 12-byte OS/2 header.
// At 8 bits that is 1024 or 768 bytes; deeper pictures get none.
qint64 paletteBytes(const Fields &f)
{
    if (f.bits > 8)
        return 0;
    return (qint64(1) << f.bits) * (f.infoSize == 12 ? 3 : 4);
}

qint64 imageBytes(const Fields &f)
{
    // Rows are padded to a multiple of 4 bytes: 33 pixels of 24 bits are 792 bits, (792 + 31) / 32
    // = 25 words, so 100 bytes rather than 99.
    const qint64 row = (qint64(f.width) * f.bits + 31) / 32 * 4;
    // Widened before qAbs, as the lowest qint32 has no positive counterpart in 32 bits.
    return row * qAbs(qint64(f.height));
}

// A 16 x 16 bitmap of 32 bits a pixel in bit fields, its red, green and
// blue masks after the 40-byte header.
QByteArray withMasks(quint32 red, quint32 green, quint32 blue);

// Builds the file in order: headers, filler up to the pixel offset, then the pixels. The sizes in
// the header come from the fields, not from the finished bytes, so an offset inside the headers
// gives a file longer than its fileSize says.
QByteArray bmp(const Fields &f)
{
    const qint64 pixels = f.pixelBytes >= 0 ? f.pixelBytes : imageBytes(f);
    const qint64 offset = f.pixelOffset >= 0 ? f.pixelOffset : 14 + f.infoSize + paletteBytes(f);

    bitmapwriter::Header header;
    header.fileSize = quint32(offset + pixels);
    header.pixelOffset = quint32(f.storedOffset >= 0 ? f.storedOffset : offset);
    header.infoSize = f.infoSize;
    header.width = f.width;
    header.height = f.height;
    header.bitCount = f.bits;
    header.compression = f.compression;
    header.imageSize = quint32(pixels);
    header.coloursUsed = f.coloursUsed;
    QByteArray bytes = bitmapwriter::headerBytes(header);
    // The planes field follows the size, width and height: 14 + 4 + 2 + 2 = 22 in the OS/2 header,
    // whose sides take 2 bytes each, and 14 + 4 + 4 + 4 = 26 in the others. Only its low byte is
    // written, enough for the counts used here.
    const qsizetype planesAt = f.infoSize == 12 ? 22 : 26;
    bytes[planesAt] = char(f.planes);
    // The filler stands in for the colour table, the masks or a gap. With an offset inside the
    // headers the difference is negative, so nothing is added and the pixels simply follow the
    // headers.
    bytes.append(QByteArray(qMax<qint64>(0, offset - bytes.size()), '\x7f'));
    bytes.append(fixture::pattern('p', pixels));
    return bytes;
}

Fields fields(qint32 width, qint32 height, quint16 bits, quint32 compression = 0, qint64 pixelBytes = -1)
{
    Fields s;
    s.width = width;
    s.height = height;
    s.bits = bits;
    s.compression = compression;
    s.pixelBytes = pixelBytes;
    return s;
}

Fields withColours(Fields s, quint32 coloursUsed)
{
    s.coloursUsed = coloursUsed;
    return s;
}

Fields withPlanes(Fields s, quint16 planes)
{
    s.planes = planes;
    return s;
}

// Pixels where they would be, the file header saying `storedOffset`.
Fields withStoredOffset(Fields s, qint64 storedOffset, qint64 pixelOffset = -1)
{
    // Both offsets are overwritten, so a pixelOffset set by an inner withHeader is lost unless it
    // is passed again here.
    s.storedOffset = storedOffset;
    s.pixelOffset = pixelOffset;
    return s;
}

Fields withHeader(Fields s, quint32 infoSize, qint64 pixelOffset = -1)
{
    s.infoSize = infoSize;
    s.pixelOffset = pixelOffset;
    return s;
}

QByteArray withMasks(quint32 red, quint32 green, quint32 blue)
{
    // The offset of 66 leaves 12 bytes of filler at 54 to 65, which the three masks then replace
    // without moving the pixels.
    QByteArray bytes = bmp(withHeader(fields(16, 16, 32, 3), 40, 14 + 40 + 12));
    for (const auto &[at, mask] : {std::pair{54, red}, std::pair{58, green}, std::pair{62, blue}}) {
        QByteArray field(4, '\0');
        qToLittleEndian<quint32>(mask, field.data());
        bytes.replace(at, 4, field);
    }
    return bytes;
}

} // namespace

class TestBmpHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void read_data();
    void read();
    void missingFileNamesTheReason();
};

void TestBmpHeader::initTestCase()
{
    // As the programs do at start: the English plural forms ("1 bit").
    vantori::InstallTranslations(QLocale(QLocale::English));
}

// The rows stream their values in the order and types of these columns; a new column must be added
// to both the good and the bad kinds of row.
void TestBmpHeader::read_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // empty when the header is good
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<int>("bits");
    QTest::addColumn<uint>("compression");
    QTest::addColumn<uint>("pixelOffset");

    // Where the file header says the pixels start, unless `pixelOffset` is given.
    const auto good = [](const char *name, const QByteArray &bytes, int width, int height, int bits,
                         uint compression = 0, bool topDown = false, uint pixelOffset = 0) {
        // Zero means the expected offset is taken from the file header itself, bytes 10 to 13.
        // Rows that store 0 or 14 there must give the offset, because the reader has to work out
        // another.
        if (pixelOffset == 0)
            pixelOffset = qFromLittleEndian<quint32>(bytes.mid(10, 4).constData());
        QTest::newRow(name) << bytes << QString() << width << height << topDown << bits << compression << pixelOffset;
    };
    good("1-bit", bmp(fields(32, 32, 1)), 32, 32, 1);
    good("4-bit", bmp(fields(16, 8, 4)), 16, 8, 4);
    good("8-bit", bmp(fields(32, 30, 8)), 32, 30, 8);
    good("24-bit, rows padded", bmp(fields(33, 7, 24)), 33, 7, 24);
    good("32-bit", bmp(fields(8, 8, 32)), 8, 8, 32);
    good("16-bit bit fields", bmp(fields(10, 3, 16, 3)), 10, 3, 16, 3);
    good("top-down", bmp(fields(12, -5, 24)), 12, 5, 24, 0, true);
    good("OS/2 header", bmp(withHeader(fields(4, 6, 8), 12)), 4, 6, 8);
    good("version 5 header", bmp(withHeader(fields(16, 16, 32), 124)), 16, 16, 32);
    // 40 bytes where the plain picture would take 4096: a compressed picture must not be held to
    // its unpacked size.
    good("RLE8, smaller than its picture", bmp(fields(64, 64, 8, 1, 40)), 64, 64, 8, 1);
    good("8-bit, short colour table", bmp(withColours(fields(8, 8, 8), 16)), 8, 8, 8);
    // Past 8 bits a colour table is an optional hint of any length.
    good("24-bit, colour table of 300 entries", bmp(withHeader(withColours(fields(8, 8, 24), 300), 40, 14 + 40 + 1200)),
         8, 8, 24);
    good("32-bit, colour table of 256 entries", bmp(withHeader(withColours(fields(8, 8, 32), 256), 40, 14 + 40 + 1024)),
         8, 8, 32);
    good("pixels after a gap", bmp(withHeader(fields(8, 8, 24), 40, 200)), 8, 8, 24);
    good("32-bit bit fields", withMasks(0x00ff0000, 0x0000ff00, 0x000000ff), 16, 16, 32, 3);
    good("version 4 header", bmp(withHeader(fields(16, 16, 24), 108)), 16, 16, 24);
    good("top-down RLE8", bmp(fields(8, -8, 8, 1)), 8, 8, 8, 1, true);
    good("40000 x 1", bmp(fields(40000, 1, 24)), 40000, 1, 24);
    good("widest the loader takes", bmp(fields(65535, 1, 8)), 65535, 1, 8);
    // The loader reads no more than 256 entries, whatever the header claims.
    good("8-bit, colour table of 300 entries", bmp(withColours(fields(8, 8, 8), 300)), 8, 8, 8);
    good("4-bit, colour table past the depth", bmp(withColours(fields(8, 8, 4), 17)), 8, 8, 4);
    // At 4 bytes an entry this claim comes to 8589934588 bytes, more than 32 bits hold, and must
    // still not lead to a refusal.
    good("8-bit, colour table of 2^31 - 1 entries", bmp(withColours(fields(8, 8, 8), 0x7fffffff)), 8, 8, 8);
    good("24-bit, colour table of 100000 entries, pixels after 256",
         bmp(withHeader(withColours(fields(8, 8, 24), 100000), 40, 14 + 40 + 1024)), 8, 8, 24);
    // No offset, or the file header's own size: the pixels follow the colour table.
    good("pixel offset 0", bmp(withStoredOffset(fields(8, 8, 8), 0)), 8, 8, 8, 0, false, 14 + 40 + 1024);
    good("pixel offset 14", bmp(withStoredOffset(fields(8, 8, 8), 14)), 8, 8, 8, 0, false, 14 + 40 + 1024);
    good("pixel offset 0, OS/2 header", bmp(withStoredOffset(withHeader(fields(4, 6, 8), 12), 0)), 4, 6, 8, 0, false,
         14 + 12 + 768);
    good("pixel offset 0, 16-bit bit fields", bmp(withStoredOffset(fields(10, 3, 16, 3), 0, 14 + 40 + 12)), 10, 3, 16,
         3, false, 14 + 40 + 12);
    // Here the claimed count does matter: 16 entries of 4 bytes put the pixels at 118, not at the
    // 1078 of a full table.
    good("pixel offset 0, 8-bit, 16 colours", bmp(withStoredOffset(withColours(fields(8, 8, 8), 16), 0, 14 + 40 + 64)),
         8, 8, 8, 0, false, 14 + 40 + 64);
    // Read from where it says, header bytes and all.
    good("pixels inside the information header", bmp(withHeader(fields(8, 8, 24), 40, 20)), 8, 8, 24);

    // The message is a fragment to look for. The zeros only fill the columns, as read() returns
    // before comparing them.
    const auto bad = [](const char *name, const QByteArray &bytes, const char *message) {
        QTest::newRow(name) << bytes << QString::fromLatin1(message) << 0 << 0 << false << 0 << 0u << 0u;
    };
    // Where the loader reads past the end of the file, or before its start.
    const auto crashes = [](const char *name, const QByteArray &bytes, const char *message) {
        // read() takes the expected mayCrash from this ending, so the wording here and there must
        // change together.
        QTest::newRow(name) << bytes << QString::fromLatin1(message) + QStringLiteral(", so the game may crash on it")
                            << 0 << 0 << false << 0 << 0u << 0u;
    };
    bad("zero bytes", QByteArray(), "is empty, not a bitmap");
    bad("not a bitmap", QByteArray("\x89PNG\r\n\x1a\n rest of a picture"), "is not a bitmap");
    bad("one byte", QByteArray("B"), "is not a bitmap");
    bad("file header cut short", bmp(fields(8, 8, 24)).left(16), "is cut short: its header ends after 16 bytes");
    bad("information header cut short", bmp(fields(8, 8, 24)).left(30), "is cut short: its header ends after 30 bytes");
    // 32 rows of 96 bytes and 54 of headers make 3126; the file has 54 + 100.
    crashes("pixels cut short", bmp(fields(32, 32, 24, 0, 100)),
            "is cut short: its pixels need 3126 bytes but the file holds 154");
    // Each row lacks its one byte of padding: 54 + 7 * 99 = 747 against 54 + 7 * 100 = 754.
    crashes("rows without their padding", bmp(fields(33, 7, 24, 0, qint64(33) * 3 * 7)),
            "its pixels need 754 bytes but the file holds 747");
    // The file is 54 bytes long, so a start at 54 already counts as past its end.
    crashes("pixels past the end of the file", bmp(withHeader(fields(8, 8, 24, 0, 0), 40, 54)),
            "its pixels are said to start past the end of the file");
    crashes("pixels far past the end of the file", bmp(withStoredOffset(fields(8, 8, 24), 0x7fffffff)),
            "its pixels are said to start past the end of the file");
    crashes("pixels inside the file header", bmp(withHeader(fields(8, 8, 24), 40, 10)),
            "its pixels are said to start inside its file header");
    // The pixels start at 54 where the table should, and the file ends at 118, well before the
    // table would at 1078.
    crashes("colour table cut short", bmp(withHeader(fields(8, 8, 8), 40, 14 + 40)),
            "its colour table runs past the end of the file");
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    // The 4 pixel bytes keep the file tiny; a row this wide would otherwise take 256 MB.
    bad("absurd width", bmp(fields(most, 1, 1, 0, 4)), "claims a size of 2147483647 x 1 pixels");
    bad("absurd height", bmp(fields(1, least, 1, 0, 4)), "claims a size of 1 x -2147483648 pixels");
    bad("zero width", bmp(fields(0, 8, 24)), "claims a size of 0 x 8 pixels");
    bad("zero height", bmp(fields(8, 0, 24)), "claims a size of 8 x 0 pixels");
    bad("absurd width, compressed", bmp(fields(100000, 1, 8, 1, 4)), "claims a size of 100000 x 1 pixels");
    bad("unknown header", bmp(withHeader(fields(8, 8, 24), 20)), "has a header of an unknown kind (20 bytes)");
    bad("version 2 header", bmp(withHeader(fields(8, 8, 24), 52)), "has a header of an unknown kind (52 bytes)");
    bad("version 3 header", bmp(withHeader(fields(8, 8, 24), 56)), "has a header of an unknown kind (56 bytes)");
    bad("OS/2 2.x header", bmp(withHeader(fields(8, 8, 24), 64)), "has a header of an unknown kind (64 bytes)");
    bad("two colour planes", bmp(withPlanes(fields(8, 8, 24), 2)), "claims 2 colour planes, where a bitmap has one");
    bad("no colour plane, OS/2 header", bmp(withPlanes(withHeader(fields(4, 6, 8), 12), 0)), "claims 0 colour planes");
    bad("wider than the loader takes", bmp(fields(65536, 1, 8)), "claims a size of 65536 x 1 pixels");
    bad("JPEG inside", bmp(fields(8, 8, 24, 4, 40)), "holds JPEG pixels, which the game cannot show");
    bad("PNG inside", bmp(fields(8, 8, 24, 5, 40)), "holds PNG pixels");
    bad("bit fields on 24 bits", bmp(fields(8, 8, 24, 3)), "bit fields compression does not go with");
    // No pixel bytes makes the stored image size 0. The two bytes added afterwards keep the pixel
    // start inside the file, so that the missing length is what gets refused.
    bad("RLE8 without its length", bmp(withHeader(fields(8, 8, 8, 1, 0), 40)) + QByteArray("\0\1", 2),
        "does not say how long its compressed pixels are");
    bad("no such depth", bmp(fields(8, 8, 7)), "has 7 bits per pixel");
    bad("unknown compression", bmp(fields(8, 8, 24, 9)), "uses an unknown compression (9)");
    bad("RLE8 on 24 bits", bmp(fields(8, 8, 24, 1)), "RLE8 compression does not go with");
    // The decoder refuses masks that share bits; so must the header reader.
    bad("32-bit bit fields, overlapping masks", withMasks(0x00ff0000, 0x00ffff00, 0x000000ff),
        "its colour masks overlap");
}

void TestBmpHeader::read()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, topDown);
    QFETCH(int, bits);
    QFETCH(uint, compression);
    QFETCH(uint, pixelOffset);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/pick.bmp");
    fixture::writeFile(path, bytes);

    const BmpHeader header = ReadBmpHeader(path);
    if (!message.isEmpty()) {
        QVERIFY(!header.ok);
        // Checked both ways: a plain refusal must not warn of a crash either.
        QCOMPARE(header.mayCrash, message.endsWith(QStringLiteral("may crash on it")));
        QVERIFY2(header.message.contains(message), qPrintable(header.message));
        QVERIFY2(header.message.contains(QDir::toNativeSeparators(path)), qPrintable(header.message));
        return;
    }
    QVERIFY2(header.ok, qPrintable(header.message));
    QVERIFY(header.message.isEmpty());
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height);
    QCOMPARE(header.topDown, topDown);
    QCOMPARE(header.bitDepth, bits);
    QCOMPARE(header.compression, compression);
    QCOMPARE(header.pixelOffset, pixelOffset);
}

void TestBmpHeader::missingFileNamesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const BmpHeader header = ReadBmpHeader(dir.path() + QStringLiteral("/gone.bmp"));
    QVERIFY(!header.ok);
    // The system's own reason must come straight after the file name.
    QVERIFY2(header.message.contains(QStringLiteral("gone.bmp: ") + systemreason::missingFile()),
             qPrintable(header.message));
}

QTEST_GUILESS_MAIN(TestBmpHeader)
#include "tst_bmpheader.moc"
