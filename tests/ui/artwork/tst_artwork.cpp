#include "artwork.h"
#include "bitmapwriter.h"

#include <QImage>
#include <QTest>

using namespace vantori;

// The built-in pictures, read from their bitmaps' pixels without Qt's image
// reader, and the bitmaps they are read from.
class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void bitmapImageMatchesQt_data();
    void bitmapImageMatchesQt();
    void topDownRowsStayOnTop();
    void cutShortIsLeftToQt();
    void builtInPictures_data();
    void builtInPictures();
};

namespace {

bitmapwriter::Spec spec(qint32 width, qint32 height, quint16 bitCount = 24)
{
    bitmapwriter::Spec s;
    s.width = width;
    s.height = height;
    s.bitCount = bitCount;
    return s;
}

QImage opaque(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void TestArtwork::bitmapImageMatchesQt_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Rows of 24-bit pixels end on 1, 2 or 3 bytes of padding, or none.
    QTest::newRow("24 bits, 1 wide") << bitmapwriter::file(spec(1, 3));
    QTest::newRow("24 bits, 2 wide") << bitmapwriter::file(spec(2, 3));
    QTest::newRow("24 bits, 3 wide") << bitmapwriter::file(spec(3, 3));
    QTest::newRow("24 bits, 4 wide") << bitmapwriter::file(spec(4, 3));
    QTest::newRow("24 bits, 37 x 19") << bitmapwriter::file(spec(37, 19));
    QTest::newRow("24 bits, top-down") << bitmapwriter::file(spec(5, -7));
    // Everything else goes through Qt's reader.
    QTest::newRow("8 bits") << bitmapwriter::file(spec(9, 4, 8));
    QTest::newRow("32 bits") << bitmapwriter::file(spec(6, 6, 32));
    QTest::newRow("not a bitmap") << QByteArray("\x89PNG\r\n\x1a\n and no more");
    QTest::newRow("nothing") << QByteArray();
}

void TestArtwork::bitmapImageMatchesQt()
{
    QFETCH(QByteArray, bytes);
    const QImage expected = QImage::fromData(bytes, "BMP");
    const QImage image = BitmapImage(bytes);
    QCOMPARE(image.isNull(), expected.isNull());
    if (expected.isNull())
        return;
    QCOMPARE(image.size(), expected.size());
    QCOMPARE(opaque(image), opaque(expected));
}

// Told apart by a picture that is not the same upside down, without Qt's
// reader as the judge.
void TestArtwork::topDownRowsStayOnTop()
{
    // Bottom-up: the file's first row is the picture's last.
    QByteArray file = bitmapwriter::headers(spec(1, 2), 8);
    file += QByteArray("\xff\x00\x00\x00", 4); // blue, padded to 4 bytes
    file += QByteArray("\x00\x00\xff\x00", 4); // red
    QImage image = BitmapImage(file);
    QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(0, 1), qRgb(0, 0, 255));

    QByteArray topDown = bitmapwriter::headers(spec(1, -2), 8);
    topDown += file.right(8);
    image = BitmapImage(topDown);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(0, 1), qRgb(255, 0, 0));
}

// Pixels the file does not hold are never read (as the sanitizer build
// would tell): such a bitmap goes to Qt's reader, which makes what it can
// of it, its missing rows undefined.
void TestArtwork::cutShortIsLeftToQt()
{
    const QByteArray bytes = bitmapwriter::file(spec(16, 16)).chopped(100);
    const QImage expected = QImage::fromData(bytes, "BMP");
    const QImage image = BitmapImage(bytes);
    QCOMPARE(image.isNull(), expected.isNull());
    QCOMPARE(image.size(), expected.size());
}

void TestArtwork::builtInPictures_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("banner") << BannerPicture() << QStringLiteral(":/assets/banner.bmp") << QSize(400, 50);
    QTest::newRow("logo") << LogoPicture() << QStringLiteral(":/assets/logo.bmp") << QSize(250, 250);
    QTest::newRow("splash logo") << SplashLogoPicture() << QStringLiteral(":/assets/logo-splash.bmp")
                                 << QSize(289, 247);
}

void TestArtwork::builtInPictures()
{
    QFETCH(QPixmap, picture);
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QCOMPARE(picture.size(), size);
    QCOMPARE(opaque(picture.toImage()), opaque(QImage(resource, "BMP")));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
