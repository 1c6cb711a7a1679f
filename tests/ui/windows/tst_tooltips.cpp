#include "bmpheader.h"
#include "filelistbox.h"
#include "fixture.h"
#include "framebox.h"
#include "windowtest.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

// Tool tips: the bitmap described in the file list and on the preview, long
// names said whole, and the base folder on the options button.
class TestToolTips : public WindowTest
{
    Q_OBJECT

private slots:
    void toolTipsDescribeBitmaps();
    void hoverTipComesWhenRead_data();
    void hoverTipComesWhenRead();
    void toolTipsSayLongNamesWhole_data();
    void toolTipsSayLongNamesWhole();
    void optionsToolTipSaysTheBaseFolder_data();
    void optionsToolTipSaysTheBaseFolder();
};

void TestToolTips::toolTipsDescribeBitmaps()
{
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 64, 64);
    fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/junk.bmp"), "not a bitmap at all, just words");
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames().size(), 2);

    const QString expected = QStringLiteral("64 x 64 pixels, 24-bit colour, 12.1 KB");
    QCOMPARE(file1()->toolTipFor(QStringLiteral("pick.bmp")), expected);
    const QString junk = file1()->toolTipFor(QStringLiteral("junk.bmp"));
    QVERIFY2(junk.contains(QStringLiteral("junk.bmp")) && !junk.contains(QStringLiteral("pixels")), qPrintable(junk));

    QVERIFY(picture1()->toolTip().isEmpty());
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    m_fixture->waitForPreview();
    QCOMPARE(picture1()->toolTip(), expected);
    // The preview frame says that its context menu is there.
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(main(), "Frame2")->toolTip(),
             QStringLiteral("Right-click for more choices."));
}

void TestToolTips::hoverTipComesWhenRead_data()
{
    QTest::addColumn<QStringList>("hovered"); // in turn, before any tip is shown
    QTest::addColumn<QString>("last");        // the entry whose tip alone is shown at the end
    const QString pick = QStringLiteral("pick.bmp");
    const QString other = QStringLiteral("other.bmp");
    QTest::newRow("one entry") << QStringList{pick} << pick;
    QTest::newRow("moved on before it came") << QStringList{pick, other} << other;
    QTest::newRow("and back") << QStringList{pick, other, pick} << pick;
}

// The pointer resting on an entry: its header is read off the window's
// thread, and the tip shows once read; a tip asked for before the newest
// one is never shown.
void TestToolTips::hoverTipComesWhenRead()
{
    QFETCH(QStringList, hovered);
    QFETCH(QString, last);
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 64, 64);
    m_fixture->saveBitmap(QStringLiteral("other.bmp"), 8, 4);
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames().size(), 2);
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
    QStringList shown;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!QToolTip::text().isEmpty() && (shown.isEmpty() || shown.constLast() != QToolTip::text()))
            shown.append(QToolTip::text());
    });
    watch.start(0);
    for (const QString &name : std::as_const(hovered)) {
        const int row = int(file1()->fileNames().indexOf(name));
        const QPoint at = file1()->visualRect(file1()->model()->index(row, 0)).center();
        QHelpEvent ask(QEvent::ToolTip, at, file1()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(file1()->viewport(), &ask);
    }
    // The header's own words, as the entry's tip gives them on this thread.
    const QString tip = file1()->toolTipFor(last);
    QVERIFY2(tip.contains(QStringLiteral(" pixels, 24-bit colour")), qPrintable(tip));
    QTRY_COMPARE(QToolTip::text(), tip);
    // The watch may not have looked since the tip came up.
    QTRY_VERIFY(!shown.isEmpty() && shown.constLast() == tip);
    QCOMPARE(shown, QStringList{tip});
}

void TestToolTips::toolTipsSayLongNamesWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bitmap");
    QTest::addColumn<bool>("namedAbove"); // the name on a line of its own, above the description
    const QString longName = QStringLiteral("a crosshair whose name runs well past the edge of the list.bmp");
    QTest::newRow("fits") << QStringLiteral("dot.bmp") << true << false;
    QTest::newRow("too long") << longName << true << true;
    // Its description names it already: said once.
    QTest::newRow("too long, not a bitmap") << longName << false << false;
}

void TestToolTips::toolTipsSayLongNamesWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, bitmap);
    QFETCH(bool, namedAbove);
    if (bitmap)
        m_fixture->saveBitmap(name, 8, 8);
    else
        fixture::writeFile(m_fixture->bitmaps + QLatin1Char('/') + name, "words, not a picture");
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames(), QStringList{name});

    const QString tip = file1()->toolTipFor(name);
    const QString description = vantori::DescribeBitmap(m_fixture->bitmaps + QLatin1Char('/') + name);
    QCOMPARE(tip, namedAbove ? name + QLatin1Char('\n') + description : description);
    QVERIFY(tip.count(name) <= 1);
}

void TestToolTips::optionsToolTipSaysTheBaseFolder_data()
{
    QTest::addColumn<QString>("base"); // under the fixture's root; empty: none saved
    QTest::addColumn<QString>("exe");  // laid beside it (or inside, with a slash) once the window is up
    QTest::addColumn<QString>("said");
    const QString none = QStringLiteral("There is no Tribes.exe beside it.");
    const QString game = QStringLiteral("The game is here (Tribes.exe beside it).");
    QTest::newRow("none saved") << QString() << QString() << QStringLiteral("No base folder is set.");
    QTest::newRow("missing") << QStringLiteral("gone/base") << QString()
                             << QStringLiteral("This folder does not exist.");
    QTest::newRow("no game") << QStringLiteral("plain/base") << QString() << none;
    QTest::newRow("the game") << QStringLiteral("game/base") << QStringLiteral("Tribes.exe") << game;
    QTest::newRow("upper case, trailing slash") << QStringLiteral("game/base/") << QStringLiteral("TRIBES.EXE") << game;
    QTest::newRow("inside, not beside") << QStringLiteral("inner/base") << QStringLiteral("base/Tribes.exe") << none;
}

// Worked out when asked: the game is laid out after the window came up.
void TestToolTips::optionsToolTipSaysTheBaseFolder()
{
    QFETCH(QString, base);
    QFETCH(QString, exe);
    QFETCH(QString, said);
    const QString folder = base.isEmpty() ? QString() : m_fixture->root + QLatin1Char('/') + base;
    m_fixture->writeStartupFile('"' + folder.toUtf8() + "\"\r\n");
    m_fixture->startAtMainWindow();
    if (!base.startsWith(QLatin1String("gone")) && !folder.isEmpty())
        QVERIFY(QDir().mkpath(folder));
    if (!exe.isEmpty())
        fixture::writeFile(QFileInfo(QDir::cleanPath(folder)).path() + QLatin1Char('/') + exe, "MZ");

    auto *options = WindowFixture::control<QPushButton>(main(), "Command4");
    QHelpEvent ask(QEvent::ToolTip, QPoint(4, 4), options->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(options, &ask);
    const QString expected = folder.isEmpty()
                                 ? said
                                 : QStringLiteral("Base folder: %1\n%2").arg(QDir::toNativeSeparators(folder), said);
    QTRY_COMPARE(QToolTip::text(), expected);
}

QTEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
