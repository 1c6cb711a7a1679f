/*
 * Follows a crosshair design through its three forms: settings, share code and bitmap bytes. Fixed
 * codes are decoded and drawn to check their digests, designs are encoded and decoded again, and
 * drawn bitmaps are read back with both the project's header reader and Qt's image loader. Further
 * tests hold each refusal of a bad code to its message, look for the code inside a bitmap, and
 * save a design to disk. The tests share no state; each builds its design from a preset, from a
 * default design or from blank(), which starts without a cross.
 */
#include "bmpheader.h"
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "designdrawing.h"
#include "designfile.h"
#include "sharecode.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace vantori;

// Lets a design travel as a test-table column: addColumn and QFETCH store values in a QVariant,
// which needs the type declared.
Q_DECLARE_METATYPE(vantori::CrosshairDesign)

namespace {

// Gives a copy of the design, so a row may change it without touching the preset list. An unknown
// id ends the whole run instead of handing back some default that a test might pass with.
CrosshairDesign preset(const QString &id)
{
    for (const DesignPreset &p : DesignPresets()) {
        if (p.id == id)
            return p.design;
    }
    // qFatal does not return, so no value is needed after the loop.
    qFatal("no preset %s", qPrintable(id));
}

// A design that draws only what a row turns on.
CrosshairDesign blank(int size)
{
    // Switching off the cross is enough because the other elements are off in a default design.
    // The rows lean on this: "circle and X" expects background at (10, 10), where a dot would lie.
    CrosshairDesign design;
    design.size = size;
    design.cross = false;
    return design;
}

// Gives 64 lower-case hex digits, the form in which the digests are written below.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// A code with one of its characters replaced by another of the alphabet.
QString changedAt(const QString &code, int at)
{
    // An 'A' turns into 'B' and any other character into 'A', so the result always differs from
    // the code and stays within its alphabet. The position must lie inside the code.
    QString changed = code;
    changed[at] = changed.at(at) == u'A' ? u'B' : u'A';
    return changed;
}

} // namespace

class tst_Designer : public QObject
{
    Q_OBJECT

private slots:
    void bitmapOfCodeNeverChanges_data();
    void bitmapOfCodeNeverChanges();
    void settingsSurviveTheirCode_data();
    void settingsSurviveTheirCode();
    void writtenBitmapReadsBack_data();
    void writtenBitmapReadsBack();
    void refusedCodes_data();
    void refusedCodes();
    void codeIsFoundOnlyInAnUnchangedDesignerBitmap();
    void saveMakesTheFolderAndWritesTheBitmap();
};

// Fixed once: a change to the drawing, the writer or the code's layout
// shows here, since a code must draw the same bytes in every version.
void tst_Designer::bitmapOfCodeNeverChanges_data()
{
    // Codes and digests are both written out. Were the code made here with EncodeShareCode, a
    // changed layout would change encoder and decoder together and pass unseen.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("digest");
    QTest::newRow("dot") << "VC1-AQIPAwcBAA8IAQUBAgEA_wAAAAAAAAAX3A"
                         << "c12ff3b2a4402225fd22ca7725b141b22f53123ce7cfdd139f8f8f737b863527";
    QTest::newRow("classic cross") << "VC1-AQQfAQcBAA8IAQUBAgAA_wAAAAAAAADhww"
                                   << "bae24868f049dba5579b369c9218eb763db3f9cff2ad9b61180abf594e1bc212";
    QTest::newRow("cross with gap") << "VC1-AQYgAgYCAw8IAQUBAgAA_wAAAAAAAADObQ"
                                    << "5c0deb9da424114121da9fcaf37396bf1e72c4988a16339d92d7a15aa60d49bf";
    QTest::newRow("circle with dot") << "VC1-AQofAQcBAA8JAQUBAgD_QEAAAAAAAABeIw"
                                     << "5f13b2b9892f0cc82a2a8b433743a0f71d37de8f261f4899138fb8c96751a9e5";
    QTest::newRow("T") << "VC1-AQQfAQcBAg4IAQUBAgEA__8AAAAAAACiFw"
                       << "5a497d80d3949cc8b5c1c09188e8af2fdafb8f020306a96e69c31c22fca56c47";
    // 64 pixels (even), 8-bit, every element, a 2-pixel outline, two arms.
    QTest::newRow("8-bit, even size, every element")
        << "VC1-AR9AAQYBAAwIAQUBAgIA_wAAAAAAAAAP2w"
        << "9ad0f17ef2cc5eb42bd7a61667bd08ac88fa86557e0590f80b8e8a5f017e18d0";
}

void tst_Designer::bitmapOfCodeNeverChanges()
{
    QFETCH(QString, code);
    QFETCH(QString, digest);
    // The decoding is checked first, so a refused code fails with its message and not with the
    // digest of a default design.
    const ResultOf<CrosshairDesign> design = DecodeShareCode(code);
    QVERIFY2(design.ok, qPrintable(design.message));
    QCOMPARE(sha256(DesignBitmap(design.value)), digest);
}

// Presets cover the ordinary settings; the rows after them sit at the ends of the ranges, where a
// field packed too narrowly would lose its value.
void tst_Designer::settingsSurviveTheirCode_data()
{
    QTest::addColumn<CrosshairDesign>("design");
    for (const DesignPreset &p : DesignPresets())
        QTest::newRow(qPrintable(QStringLiteral("preset ") + p.id)) << p.design;
    // The low end: the smallest picture, with gap, arms and outline all zero. A zero must come
    // back as zero and not be taken for a setting left out.
    CrosshairDesign smallest = blank(DesignLimits::kMinSize);
    smallest.crossGap = 0;
    smallest.arms = 0;
    smallest.outline = 0;
    QTest::newRow("smallest, nothing drawn") << smallest;
    CrosshairDesign largest;
    largest.size = DesignLimits::kMaxSize;
    largest.eightBit = true;
    // All the switches are on together, so one flag stored over another would show.
    largest.dot = largest.cross = largest.circle = largest.diagonals = true;
    largest.dotSize = DesignLimits::kMaxDot;
    largest.crossLength = largest.diagonalLength = DesignLimits::kMaxLength;
    largest.crossThickness = largest.circleThickness = largest.diagonalThickness = DesignLimits::kMaxThickness;
    largest.crossGap = largest.diagonalGap = DesignLimits::kMaxGap;
    largest.circleRadius = DesignLimits::kMaxRadius;
    largest.outline = DesignLimits::kMaxOutline;
    largest.colour = {255, 255, 255};
    // Three different channel values, unlike those of the background, show channels or colours
    // that changed places; equal ones would hide it.
    largest.outlineColour = {1, 2, 3};
    largest.background = {254, 253, 252};
    QTest::newRow("every setting at its largest") << largest;
    CrosshairDesign oneArm = blank(16);
    oneArm.cross = true;
    oneArm.arms = CrosshairDesign::Left;
    QTest::newRow("even size, one arm") << oneArm;
}

void tst_Designer::settingsSurviveTheirCode()
{
    QFETCH(CrosshairDesign, design);
    const QString code = EncodeShareCode(design);
    QVERIFY(code.startsWith(QLatin1String("VC1-")));
    // Four characters of prefix and 34 of payload. At 6 bits each, 34 characters carry 204 bits:
    // 25 whole bytes and 4 bits left over, which the "unused bits set" row below is about.
    QCOMPARE(code.size(), 38);
    for (const QChar c : code.mid(4))
        QVERIFY2(c.isLetterOrNumber() || c == u'-' || c == u'_', qPrintable(code));
    const ResultOf<CrosshairDesign> decoded = DecodeShareCode(code);
    QVERIFY2(decoded.ok, qPrintable(decoded.message));
    QVERIFY(decoded.value == design);
    // Encoding the decoded design must give the same text again, so one design has one code.
    QCOMPARE(EncodeShareCode(decoded.value), code);
}

// The pixels at the points that show a fault: the centre, the arms' tips
// and the pixel past them, the gap, the outline.
void tst_Designer::writtenBitmapReadsBack_data()
{
    // The test sets the element colour and the background itself, so a row gives points for those
    // and needs an outline colour of its own only where it lists outline points.
    QTest::addColumn<CrosshairDesign>("design");
    QTest::addColumn<QList<QPoint>>("element");
    QTest::addColumn<QList<QPoint>>("outline");
    QTest::addColumn<QList<QPoint>>("background");

    // With 21 pixels the centre is (21 - 1) / 2 = 10. An arm of 5 without a gap reaches 10 + 5 =
    // 15 and 10 - 5 = 5, so 16 and 4 are already background.
    CrosshairDesign cross = blank(21); // centre (10, 10)
    cross.cross = true;
    cross.crossLength = 5;
    QTest::newRow("odd size: a cross on the centre pixel")
        << cross << QList<QPoint>{{10, 10}, {15, 10}, {5, 10}, {10, 5}, {10, 15}} << QList<QPoint>{}
        << QList<QPoint>{{16, 10}, {4, 10}, {11, 11}, {10, 16}};

    // The gap of 2 leaves out 11 and 12 as well as the centre, and the arm takes 13 to 17. Three
    // pixels of thickness cover rows 9 to 11, so (17, 12) is background.
    CrosshairDesign gap = cross;
    gap.crossGap = 2;
    gap.crossThickness = 3;
    gap.eightBit = true;
    QTest::newRow("8-bit: a gap and thick arms")
        << gap << QList<QPoint>{{13, 10}, {17, 9}, {17, 11}, {3, 10}} << QList<QPoint>{}
        << QList<QPoint>{{10, 10}, {12, 10}, {8, 10}, {17, 12}, {18, 10}};

    // Without the top arm, the pixel above the centre, (10, 9), becomes outline. (16, 11) touches
    // the tip (15, 10) by its corner alone, so the outline must reach diagonally too.
    CrosshairDesign tee = cross;
    tee.arms = CrosshairDesign::AllArms & ~CrosshairDesign::Top;
    tee.outline = 1;
    tee.outlineColour = {255, 0, 0};
    QTest::newRow("T with an outline") << tee << QList<QPoint>{{10, 10}, {10, 15}, {15, 10}}
                                       << QList<QPoint>{{10, 9}, {16, 10}, {10, 16}, {16, 11}, {11, 14}}
                                       << QList<QPoint>{{10, 7}, {17, 10}};

    // With 20 pixels no pixel is the centre; a dot of 2 covers 9 and 10 both ways, and 8 and 11
    // stay background.
    CrosshairDesign even = blank(20); // centre between 9 and 10
    even.dot = true;
    even.dotSize = 2;
    QTest::newRow("even size: a 2-pixel dot on the middle four")
        << even << QList<QPoint>{{9, 9}, {10, 10}, {9, 10}, {10, 9}} << QList<QPoint>{}
        << QList<QPoint>{{8, 9}, {11, 10}, {9, 11}};

    // The ring crosses the axes at 10 + 6 = 16 and 10 - 6 = 4. On the diagonals the gap of 1 skips
    // offset 1, and the length of 2 takes offsets 2 and 3, so (12, 12) and (13, 13) are drawn and
    // (11, 11) is not.
    CrosshairDesign ring = blank(21);
    ring.circle = true;
    ring.circleRadius = 6;
    ring.diagonals = true;
    ring.diagonalGap = 1;
    ring.diagonalLength = 2;
    QTest::newRow("circle and X") << ring << QList<QPoint>{{16, 10}, {4, 10}, {10, 4}, {12, 12},
                                                           {13, 13}, {8, 8},  {12, 8}, {7, 13}}
                                  << QList<QPoint>{} << QList<QPoint>{{10, 10}, {11, 11}, {15, 15}, {15, 10}, {17, 10}};
}

void tst_Designer::writtenBitmapReadsBack()
{
    QFETCH(CrosshairDesign, design);
    QFETCH(QList<QPoint>, element);
    QFETCH(QList<QPoint>, outline);
    QFETCH(QList<QPoint>, background);
    design.colour = {0, 200, 0};
    // The background's channels all differ, so red and blue written in the wrong order would be
    // seen.
    design.background = {10, 20, 30};
    const QByteArray bytes = DesignBitmap(design);

    // The project's own header reader sees the bytes first. It takes a device, so the array is
    // wrapped in a buffer that must be open before the call.
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const BmpHeader header = ReadBmpHeader(&buffer, QStringLiteral("design.bmp"));
    QVERIFY2(header.ok, qPrintable(header.message));
    QCOMPARE(header.width, design.size);
    QCOMPARE(header.height, design.size);
    QCOMPARE(header.bitDepth, design.eightBit ? 8 : 24);
    QCOMPARE(header.compression, quint32(BmpHeader::Rgb));
    QVERIFY(header.reason.isEmpty());

    QImage image;
    QVERIFY(image.loadFromData(bytes, "BMP"));
    QCOMPARE(image.size(), QSize(design.size, design.size));
    // Qt loads an 8-bit bitmap as an indexed image and a 24-bit one as a deeper format, so the
    // depth shows which of the two was written.
    QCOMPARE(image.depth() == 8 || image.format() == QImage::Format_Indexed8, design.eightBit);
    // Returns the first point of another colour as text, or an empty string when all match, so a
    // failed comparison names the place. A gap pixel wrongly drawn in the element colour would
    // read "(12, 10) is ff00c800". An empty list passes, and alpha is not compared.
    const auto expect = [&image](const QList<QPoint> &points, DesignColour colour) {
        for (const QPoint &point : points) {
            const QRgb pixel = image.pixel(point);
            if (qRed(pixel) != colour.red || qGreen(pixel) != colour.green || qBlue(pixel) != colour.blue)
                return QStringLiteral("(%1, %2) is %3").arg(point.x()).arg(point.y()).arg(pixel, 8, 16);
        }
        return QString();
    };
    QCOMPARE(expect(element, design.colour), QString());
    QCOMPARE(expect(outline, design.outlineColour), QString());
    QCOMPARE(expect(background, design.background), QString());
}

void tst_Designer::refusedCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("says");
    // The bad codes below are mostly this valid one with a single thing wrong, so that the refusal
    // can be about nothing else.
    const QString good = EncodeShareCode(preset(QStringLiteral("cross")));
    QTest::newRow("empty") << QString() << "not a crosshair code";
    QTest::newRow("another text") << "hello"
                                  << "not a crosshair code";
    QTest::newRow("no version") << "VC-AQQf"
                                << "not a crosshair code";
    QTest::newRow("version with a leading zero") << QStringLiteral("VC01-") + good.mid(4) << "not a crosshair code";
    // The NUL lands between the digit and the dash: good.mid(3) still begins with "-". A reader
    // that stopped at the NUL would see a plain "VC1".
    QTest::newRow("NUL in the version") << QStringLiteral("VC1") + QChar(0) + good.mid(3) << "not a crosshair code";
    QTest::newRow("newer version") << QStringLiteral("VC2-") + good.mid(4)
                                   << "newer version of Vantori (code version 2)";
    // This code is also far too short, but the version has to be reported first, since another
    // version may have another length.
    QTest::newRow("far newer version") << "VC99999-AAAA"
                                       << "code version 99999";
    QTest::newRow("cut short") << good.left(30) << "cut short: 30 of its 38 characters";
    QTest::newRow("prefix only") << QStringLiteral("VC1-") << "cut short: 4 of its 38";
    QTest::newRow("too long") << good + QStringLiteral("AA") << "40 characters long, not 38";
    // Position 10 lies in the settings and position 35 near the end, in the check value. Both give
    // the same message, as a mismatch does not tell which side changed.
    QTest::newRow("a character changed") << changedAt(good, 10) << "check value does not match";
    QTest::newRow("check value changed") << changedAt(good, 35) << "check value does not match";
    // In the base64url alphabet x is 49 and y is 50, binary 110001 and 110010. Both set some of
    // the 4 bits that belong to no byte. The rest of the code stays valid, so this alone must be
    // refused.
    QTest::newRow("unused bits set") << good.left(37) + (good.at(37) == u'x' ? u'y' : u'x') << "last character";
    // The replacement keeps the length at 38; otherwise the length would be reported instead.
    QTest::newRow("foreign character") << good.left(20) + u'*' + good.mid(21) << "the character \"*\"";
    QTest::newRow("padding") << good.left(37) + u'=' << "the character \"=\"";

    // EncodeShareCode writes an out-of-range setting as it stands, with a matching check value.
    // That lets these rows get past the check and reach the range test in the decoder.
    CrosshairDesign tooSmall = preset(QStringLiteral("cross"));
    tooSmall.size = 1;
    QTest::newRow("size out of range") << EncodeShareCode(tooSmall) << "picture size is 1, outside 3 to 255";
    CrosshairDesign thick = preset(QStringLiteral("cross"));
    thick.crossThickness = 200;
    QTest::newRow("thickness out of range") << EncodeShareCode(thick) << "arm thickness is 200, outside 1 to 32";
    CrosshairDesign arms = preset(QStringLiteral("cross"));
    // The four arms are bits 1, 2, 4 and 8, together 15; 16 is the first bit that names no arm.
    arms.arms = 16;
    QTest::newRow("unknown arm") << EncodeShareCode(arms) << "arms is 16, outside 0 to 15";
}

void tst_Designer::refusedCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, says);
    const ResultOf<CrosshairDesign> decoded = DecodeShareCode(code);
    QVERIFY(!decoded.ok);
    QVERIFY2(decoded.message.contains(says), qPrintable(decoded.message));
    // A refused code must leave a default design behind, not one half filled in before the fault
    // was met.
    QVERIFY(decoded.value == CrosshairDesign());
}

void tst_Designer::codeIsFoundOnlyInAnUnchangedDesignerBitmap()
{
    const CrosshairDesign design = preset(QStringLiteral("circle"));
    const QByteArray bytes = DesignBitmap(design);
    QCOMPARE(ShareCodeInBitmap(bytes), EncodeShareCode(design));
    QByteArray painted = bytes;
    // Flipping the lowest bit changes the byte whatever it held, by the least possible amount.
    painted[60] = char(painted.at(60) ^ 1);
    QCOMPARE(ShareCodeInBitmap(painted), QString());
    QCOMPARE(ShareCodeInBitmap(bytes.left(bytes.size() - 1)), QString());
    // Forty bytes end inside the headers: a BMP's file header takes 14 bytes and the common info
    // header 40 more.
    QCOMPARE(ShareCodeInBitmap(bytes.left(40)), QString());
    QCOMPARE(ShareCodeInBitmap(QByteArray()), QString());
    // The right signature, then fields that are all ones: a 32-bit size or offset read here is
    // 4294967295, or -1 if signed, and must not be followed.
    QCOMPARE(ShareCodeInBitmap(QByteArray("BM") + QByteArray(60, '\xff')), QString());
}

void tst_Designer::saveMakesTheFolderAndWritesTheBitmap()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Neither of the two folder levels exists yet, so saving has to make both.
    const QString folder = dir.filePath(QStringLiteral("Pictures/Crosshairs"));
    const CrosshairDesign design = preset(QStringLiteral("t"));
    const Result saved = SaveDesign(design, folder, QStringLiteral("t.bmp"));
    QVERIFY2(saved.ok, qPrintable(saved.message));
    QFile file(folder + QStringLiteral("/t.bmp"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), DesignBitmap(design));
    QVERIFY(ReadBmpHeader(file.fileName()).ok);
}

// Runs without a display: the images here need no GUI application object. The moc include after it
// is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_Designer)
#include "tst_designer.moc"
