/*
 * Checks two helpers of window setup against the machine the test runs on. NamedFont must return
 * the requested family when it is installed and the application's family otherwise, with size and
 * weight kept in both cases. BrowsePlaces must list the home folder, and the designs folder only
 * when it exists on disk. The font rows are built at run time from the installed families, so
 * their number depends on the system.
 */
#include "folderbrowser.h"
#include "windowsetup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace vantori;

// The fonts the windows ask for, installed or not, and the places their
// drive lists offer besides the drives.
class TestWindowSetup : public QObject
{
    Q_OBJECT

private slots:
    void namedFont_data();
    void namedFont();
    void designsFolderIsOfferedOnceMade_data();
    void designsFolderIsOfferedOnceMade();
};

void TestWindowSetup::namedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expectedFamily");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");

    // Taken from the running application, so the expected family holds on any system.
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
    // Where no family but the fallback is installed, the last two rows are left out, as they could
    // not tell a kept family from a replaced one.
    if (installed.isEmpty())
        return;
    QTest::newRow("installed family") << installed << installed << 12.0 << true;
    // The name is asked for in capitals but must come back in the spelling the font database
    // lists.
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

void TestWindowSetup::designsFolderIsOfferedOnceMade_data()
{
    QTest::addColumn<bool>("made");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("made by a save") << true << QStringList{QStringLiteral("Home (~)"), QStringLiteral("Crosshairs")};
    QTest::newRow("not made yet") << false << QStringList{QStringLiteral("Home (~)")};
}

void TestWindowSetup::designsFolderIsOfferedOnceMade()
{
    QFETCH(bool, made);
    QFETCH(QStringList, labels);
    // A temporary folder stands in for home, so the result does not depend on the user's own
    // folders.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString designs = home.filePath(QStringLiteral("Pictures/Crosshairs"));
    if (made)
        QVERIFY(QDir().mkpath(designs));

    const QList<ExtraDrive> places = BrowsePlaces(home.path(), {}, designs);
    QStringList shown;
    for (const ExtraDrive &place : places)
        shown << place.label;
    // Compares order as well as content: home comes first and the designs folder last, which the
    // check on last() relies on.
    QCOMPARE(shown, labels);
    if (made)
        QCOMPARE(places.last().folder, QDir::toNativeSeparators(designs));
    // Without a home path the list must be empty, even in the row where the designs folder exists.
    QVERIFY(BrowsePlaces(QString(), {}, designs).isEmpty());
}

QTEST_MAIN(TestWindowSetup)
#include "tst_windowsetup.moc"
