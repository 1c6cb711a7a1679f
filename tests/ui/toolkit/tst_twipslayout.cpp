/*
 * Checks on widgets that are never shown that PlaceInTwips and SetClientSizeInTwips turn twips
 * into pixels, 15 to the pixel.
 */
#include "twipslayout.h"

#include <QTest>
#include <QWidget>

using namespace vantori;

// Placing widgets and sizing windows in twips.
class TestTwipsLayout : public QObject
{
    Q_OBJECT

private slots:
    void placeInTwips_data();
    void placeInTwips();
    void clientSizeInTwips();
};

void TestTwipsLayout::placeInTwips_data()
{
    QTest::addColumn<QList<int>>("twips");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("whole pixels") << QList<int>{120, 240, 10425, 4455} << QRect(8, 16, 695, 297);
    // Position and size are rounded separately: 7 / 15 gives 0 and 22 / 15 gives 1. Rounding the
    // right edge instead, 29 / 15, would make the widget 2 pixels wide.
    QTest::newRow("just under half a pixel rounds down") << QList<int>{7, 7, 22, 22} << QRect(0, 0, 1, 1);
    QTest::newRow("just over half a pixel rounds up") << QList<int>{8, 8, 23, 23} << QRect(1, 1, 2, 2);
    QTest::newRow("zero size") << QList<int>{1500, 30, 0, 0} << QRect(100, 2, 0, 0);
}

void TestTwipsLayout::placeInTwips()
{
    QFETCH(QList<int>, twips);
    QFETCH(QRect, pixels);
    QWidget parent;
    parent.resize(1000, 1000);
    auto *child = new QWidget(&parent);
    child->setMinimumSize(0, 0);
    PlaceInTwips(child, twips[0], twips[1], twips[2], twips[3]);
    QCOMPARE(child->geometry(), pixels);
}

void TestTwipsLayout::clientSizeInTwips()
{
    QWidget window;
    SetClientSizeInTwips(&window, 10425, 4455);
    QCOMPARE(window.size(), QSize(695, 297));
    // With the minimum and maximum both equal to the size, the user cannot resize the window.
    QCOMPARE(window.minimumSize(), QSize(695, 297));
    QCOMPARE(window.maximumSize(), QSize(695, 297));
}

QTEST_MAIN(TestTwipsLayout)
#include "tst_twipslayout.moc"
