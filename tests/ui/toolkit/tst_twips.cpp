/*
 * Checks the conversion between twips and pixels, at 15 twips to a pixel (10425 / 15 = 695), and
 * the top left corner CentrePreview gives a picture in a frame, which is in twips. Both tests are
 * tables of plain numbers, with no widget involved.
 */
#include "twips.h"

#include <QTest>

#include <limits>

using namespace vantori;

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void centrePreview_data();
    void centrePreview();
    void conversion_data();
    void conversion();
};

void TestTwips::centrePreview_data()
{
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<double>("frameHeight");
    QTest::addColumn<double>("pictureWidth");
    QTest::addColumn<double>("pictureHeight");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("81 x 65 px picture") << 4455.0 << 3015.0 << 1215.0 << 975.0 << QPoint(1620, 1020);
    QTest::newRow("odd width truncates its half") << 4455.0 << 3015.0 << 615.0 << 975.0 << QPoint(1920, 1020);
    QTest::newRow("empty picture sits at the centre") << 4455.0 << 3015.0 << 0.0 << 0.0 << QPoint(2227, 1507);
    QTest::newRow("picture fills the frame") << 4455.0 << 3015.0 << 4455.0 << 3015.0 << QPoint(0, 0);
    // The halves are cut to whole numbers before they are subtracted: 2227 - 7680 = -5453. Halving
    // the difference instead, -10905 / 2, would truncate to -5452.
    QTest::newRow("larger picture goes negative")
        << 4455.0 << 3015.0 << 15360.0 << 11520.0 << QPoint(2227 - 7680, 1507 - 5760);
    QTest::newRow("larger odd picture truncates toward zero")
        << 4455.0 << 3015.0 << 9001.0 << 3015.0 << QPoint(2227 - 4500, 0);
    QTest::newRow("half rounds to even, down") << 4455.0 << 3015.0 << 614.5 << 974.5 << QPoint(2227 - 307, 1507 - 487);
    // The size is rounded before it is halved: 615.5 becomes 616, and half of that is 308. Halving
    // first would give 307.75, cut to 307.
    QTest::newRow("half rounds to even, up") << 4455.0 << 3015.0 << 615.5 << 975.5 << QPoint(2227 - 308, 1507 - 488);
    // Converting a double too large for an int is undefined in C++, so the size has to be limited
    // to the largest int first.
    QTest::newRow("huge picture stays in 32 bits")
        << 4455.0 << 3015.0 << 1e12 << 1e12
        << QPoint(2227 - std::numeric_limits<int>::max() / 2, 1507 - std::numeric_limits<int>::max() / 2);
}

void TestTwips::centrePreview()
{
    QFETCH(double, frameWidth);
    QFETCH(double, frameHeight);
    QFETCH(double, pictureWidth);
    QFETCH(double, pictureHeight);
    QFETCH(QPoint, expected);
    QCOMPARE(CentrePreview(frameWidth, frameHeight, pictureWidth, pictureHeight), expected);
}

void TestTwips::conversion_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("main window width") << 10425 << 695;
    QTest::newRow("preview frame") << 4455 << 297;
    QTest::newRow("options logo box") << 3810 << 254;
    QTest::newRow("zero") << 0 << 0;
    // 7 / 15 is about 0.47 and 8 / 15 about 0.53.
    QTest::newRow("half a pixel rounds to even") << 7 << 0;
    QTest::newRow("more than half") << 8 << 1;
}

void TestTwips::conversion()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(TwipsToPixels(twips), pixels);
    // The round trip starts from pixels because twips do not survive it: 7 twips become 0 pixels,
    // and those 0 twips.
    QCOMPARE(TwipsToPixels(PixelsToTwips(pixels)), pixels);
}

QTEST_GUILESS_MAIN(TestTwips)
#include "tst_twips.moc"
