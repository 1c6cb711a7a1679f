#include "windowsetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

using namespace vantori;

// The fonts the windows ask for, installed or not.
class TestWindowSetup : public QObject
{
    Q_OBJECT

private slots:
    void namedFont_data();
    void namedFont();
};

void TestWindowSetup::namedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    const QString fallback = QApplication::font().family();
    QTest::newRow("missing family, bold") << "Vantori No Such Font" << fallback << 9.75 << true;
    QTest::newRow("missing family, regular") << "Vantori No Such Font" << fallback << 24.0 << false;
    QTest::newRow("empty family") << "" << fallback << 8.25 << false;

    // An installed family other than the fallback, so keeping it is seen.
    QString installed;
    for (const QString &family : QFontDatabase::families()) {
        if (family != fallback) {
            installed = family;
            break;
        }
    }
    if (installed.isEmpty())
        return;
    QTest::newRow("installed family") << installed << installed << 12.0 << true;
    QTest::newRow("installed family, other case") << installed.toUpper() << installed << 12.0 << false;
}

void TestWindowSetup::namedFont()
{
    QFETCH(QString, family);
    QFETCH(QString, expectedFamily);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont font = NamedFont(family, points, bold);
    QCOMPARE(font.family(), expectedFamily);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
}

QTEST_MAIN(TestWindowSetup)
#include "tst_windowsetup.moc"
