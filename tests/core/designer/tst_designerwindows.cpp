/*
 * Writes each design's bitmap to a temporary file, has a small Windows program load it under Wine,
 * and compares what that program prints with DrawDesign's picture. The first line printed gives
 * width, height and depth, and each later line holds one row of pixels from the top. Without the
 * loader and Wine at build time the test is skipped.
 */
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "designdrawing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vantori;

// Needed for the design column, which QTest keeps in a QVariant.
Q_DECLARE_METATYPE(vantori::CrosshairDesign)

// The designer's bitmaps as Windows itself reads them: its loader, run
// under Wine, takes each one, with the size, depth and every pixel drawn.
class TestDesignerWindows : public QObject
{
    Q_OBJECT

private slots:
    void windowsLoadsEveryPixel_data();
    void windowsLoadsEveryPixel();
};

void TestDesignerWindows::windowsLoadsEveryPixel_data()
{
    QTest::addColumn<CrosshairDesign>("design");
    for (const DesignPreset &preset : DesignPresets())
        QTest::newRow(qPrintable(preset.id)) << preset.design;
    // The cross is on in a default design, so switching on the other three draws all the elements.
    CrosshairDesign every;
    every.size = 40;
    every.eightBit = true;
    every.dot = every.circle = every.diagonals = true;
    every.outline = 2;
    every.outlineColour = {200, 10, 10};
    every.background = {1, 2, 3};
    QTest::newRow("8-bit, even, every element, outlined") << every;
    // At 24 bits a row of 33 pixels takes 99 bytes and is padded to 100, as BMP rows end on a
    // multiple of 4. The 40 bytes of the 8-bit row above need no padding.
    CrosshairDesign odd = every;
    odd.size = 33;
    odd.eightBit = false;
    QTest::newRow("24-bit, odd width padded") << odd;
}

void TestDesignerWindows::windowsLoadsEveryPixel()
{
#if !defined(VANTORI_WINDOWS_LOADER) || !defined(VANTORI_WINE)
    QSKIP("needs MinGW (x86_64-w64-mingw32-gcc) and Wine to run Windows' bitmap loader");
#else
    QFETCH(CrosshairDesign, design);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("design.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DesignBitmap(design));
    file.close();

    QProcess wine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // One prefix for the build, made on the first run; never the user's.
    environment.insert(QStringLiteral("WINEPREFIX"), QDir::currentPath() + QStringLiteral("/wineprefix"));
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // Keeps Wine from offering to install Mono and Gecko when it makes the prefix, which would
    // wait for an answer.
    environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    wine.setProcessEnvironment(environment);
    // Wine's Z: drive is the root of the file system, so /tmp/a/design.bmp is passed as
    // Z:\tmp\a\design.bmp.
    wine.start(QStringLiteral(VANTORI_WINE),
               {QStringLiteral(VANTORI_WINDOWS_LOADER),
                QStringLiteral("Z:") + QDir::toNativeSeparators(path).replace(u'/', u'\\')});
    // Four minutes, since the first run also has to make the prefix.
    QVERIFY(wine.waitForFinished(240000));
    const QStringList lines = QString::fromLatin1(wine.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(!lines.isEmpty(), wine.readAllStandardError().constData());
    // A refused bitmap prints one word and fails here. The lines are trimmed because Windows' text
    // output may end them in CR LF.
    QCOMPARE(lines.first().trimmed(), QStringLiteral("%1 %1 %2").arg(design.size).arg(design.eightBit ? 8 : 24));
    const DesignPicture picture = DrawDesign(design);
    // One line for the header and one for each row: 34 lines for a picture of 33.
    QCOMPARE(lines.size(), design.size + 1);
    for (int y = 0; y < design.size; ++y) {
        const QStringList row = lines.at(y + 1).trimmed().split(u' ');
        QCOMPARE(row.size(), design.size);
        for (int x = 0; x < design.size; ++x) {
            const DesignColour c = picture.colourAt(x, y);
            // Two hex digits a channel, padded with zero as the loader prints them: {1, 2, 3}
            // becomes 010203.
            const QString expected = QStringLiteral("%1%2%3")
                                         .arg(c.red, 2, 16, QChar(u'0'))
                                         .arg(c.green, 2, 16, QChar(u'0'))
                                         .arg(c.blue, 2, 16, QChar(u'0'));
            if (row.at(x) != expected)
                QFAIL(qPrintable(
                    QStringLiteral("(%1, %2): Windows reads %3, drawn %4").arg(x).arg(y).arg(row.at(x), expected)));
        }
    }
#endif
}

QTEST_GUILESS_MAIN(TestDesignerWindows)
#include "tst_designerwindows.moc"
