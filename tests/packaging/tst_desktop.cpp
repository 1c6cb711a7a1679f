#include "artwork.h"
#include "dirlistbox.h"
#include "filelistbox.h"
#include "fixture.h"
#include "printedtext.h"
#include "vantoriversion.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;

namespace {

QImage at32(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// What the program does to fit in a desktop: the bitmap a file manager
// opens it with, its command line, its icon from the icon theme.
class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void bitmapOnTheCommandLine_data();
    void bitmapOnTheCommandLine();
    void commandLine_data();
    void commandLine();
    void lostOutputFails_data();
    void lostOutputFails();
    void iconFromTheTheme_data();
    void iconFromTheTheme();

private:
    std::unique_ptr<QTemporaryDir> m_themes;
};

void TestDesktop::cleanup()
{
    QIcon::setThemeSearchPaths({});
    m_themes.reset();
}

void TestDesktop::bitmapOnTheCommandLine_data()
{
    QTest::addColumn<QString>("given");    // the argument, {root} for the fixture's folder
    QTest::addColumn<QString>("selected"); // the bitmap then selected, or empty
    QTest::addColumn<QString>("warning");  // what the player is told, or empty

    const QString sniper = QStringLiteral("{root}/downloads/pack/Sniper.BMP");
    QTest::newRow("a bitmap elsewhere") << sniper << sniper << QString();
    QTest::newRow("a bitmap by a relative path")
        << QStringLiteral("../downloads/pack/Sniper.BMP") << sniper << QString();
    QTest::newRow("a bitmap in the folder shown")
        << QStringLiteral("{bitmaps}/here.bmp") << QStringLiteral("{bitmaps}/here.bmp") << QString();
    QTest::newRow("a missing file")
        << QStringLiteral("{root}/downloads/gone.bmp") << QString()
        << QStringLiteral("Vantori was asked to open {root}/downloads/gone.bmp, which does not exist.");
    QTest::newRow("a folder") << QStringLiteral("{root}/downloads/pack") << QString()
                              << QStringLiteral("Vantori was asked to open {root}/downloads/pack, which is a folder, "
                                                "not a bitmap.");
    QTest::newRow("a file that is no .bmp")
        << QStringLiteral("{root}/downloads/pack/readme.txt") << QString()
        << QStringLiteral("Vantori was asked to open {root}/downloads/pack/readme.txt, which is not a .bmp file.");
}

void TestDesktop::bitmapOnTheCommandLine()
{
    QFETCH(QString, given);
    QFETCH(QString, selected);
    QFETCH(QString, warning);
    WindowFixture fixture;
    QVERIFY(fixture.isValid());
    fixture.writeStartupFile('"' + fixture.base.toUtf8() + "\"\r\n");
    const QString pack = fixture.root + QStringLiteral("/downloads/pack");
    QVERIFY(QDir().mkpath(pack));
    QVERIFY(QFile::copy(fixture.saveBitmap(QStringLiteral("here.bmp"), 20, 16), pack + QStringLiteral("/Sniper.BMP")));
    fixture::writeFile(pack + QStringLiteral("/readme.txt"), "hello");
    const auto expand = [&fixture](QString text) {
        return text.replace(QStringLiteral("{root}"), fixture.root)
            .replace(QStringLiteral("{bitmaps}"), fixture.bitmaps);
    };
    // The player is shown the path in the system's own form.
    const QString shownWarning = QDir::toNativeSeparators(expand(warning));

    // The start is the usual one: the splash window alone, and a word about
    // the argument only once it is up.
    fixture.start(expand(given));
    QCOMPARE(fixture.visibleWindows(), QList<QWidget *>{fixture.splash()});
    QVERIFY(fixture.sink.warnings.isEmpty());
    QVERIFY(QTest::qWaitForWindowExposed(fixture.splash()));
    if (!warning.isEmpty())
        QTRY_COMPARE(fixture.sink.warnings, QStringList{shownWarning});
    QCOMPARE(fixture.visibleWindows(), QList<QWidget *>{fixture.splash()});

    WindowFixture::click(fixture.splash(), "Command1");
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form1()));
    auto *dir1 = WindowFixture::control<vantori::DirListBox>(fixture.form1(), "Dir1");
    auto *file1 = WindowFixture::control<vantori::FileListBox>(fixture.form1(), "File1");
    auto *picture1 = WindowFixture::control<QLabel>(fixture.form1(), "Picture1");
    QTRY_VERIFY(!file1->isLoading());
    if (selected.isEmpty()) {
        // As if nothing had been given: the lists at the current folder.
        QCOMPARE(dir1->path(), QDir::toNativeSeparators(fixture.bitmaps));
        QVERIFY(file1->fileName().isEmpty());
        QVERIFY(picture1->pixmap().isNull());
    } else {
        // As a drop leaves it: browsed there, selected, previewed.
        const QFileInfo bitmap(expand(selected));
        QCOMPARE(dir1->path(), QDir::toNativeSeparators(bitmap.absolutePath()));
        QTRY_COMPARE(file1->fileName(), bitmap.fileName());
        fixture.waitForPreview();
        QCOMPARE(picture1->pixmap().size(), QSize(20, 16));
    }
    QCOMPARE(fixture.sink.warnings, warning.isEmpty() ? QStringList() : QStringList{shownWarning});
}

void TestDesktop::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // false: run with no display at all
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a part of standard output
    QTest::addColumn<QString>("err"); // all of standard error

    const QString usage = QStringLiteral("Run \"vantori --help\" for the options.\n");
#ifdef Q_OS_WIN
    // Named as a console finds it, not by the full path of the .exe.
    const QString usageLine = QStringLiteral("Usage: vantori [options] [FILE]\n");
#else
    const QString usageLine = QStringLiteral("Usage: " VANTORI_PATH " [options] [FILE]\n");
#endif
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << false << 0 << usageLine << QString();
    QTest::newRow("-h after a file") << QStringList{QStringLiteral("a.bmp"), QStringLiteral("-h")} << false << 0
                                     << QStringLiteral("-v, --version") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false << 0
                               << QStringLiteral("Vantori " VANTORI_VERSION "\n") << QString();
    QTest::newRow("two files") << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")} << true << 2
                               << QString() << QStringLiteral("vantori: only one FILE can be given\n") + usage;
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--fullscreen")} << true << 2 << QString()
                                       << QStringLiteral("vantori: Unknown option 'fullscreen'.\n") + usage;
    QTest::newRow("--help-all") << QStringList{QStringLiteral("--help-all")} << true << 2 << QString()
                                << QStringLiteral("vantori: Unknown option 'help-all'.\n") + usage;
    // Read before Qt looks for a display: a usage error stays one without.
    QTest::newRow("an unknown option, no display") << QStringList{QStringLiteral("--bogus")} << false << 2 << QString()
                                                   << QStringLiteral("vantori: Unknown option 'bogus'.\n") + usage;
    QTest::newRow("Qt's own options, no display")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-style=Fusion"),
                       QStringLiteral("--version")}
        << false << 0 << QStringLiteral("Vantori " VANTORI_VERSION "\n") << QString();
    QTest::newRow("two files, no display")
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")} << false << 2 << QString()
        << QStringLiteral("vantori: only one FILE can be given\n") + usage;
#ifndef Q_OS_WIN
    // Windows always has a display to start on: these are X11's and Wayland's.
    const QString noDisplay = QStringLiteral(
        "vantori: no display to show the windows on: neither DISPLAY nor WAYLAND_DISPLAY is set. Start Vantori in a "
        "desktop session; vantori-cli does the same work in a terminal.\n");
    QTest::newRow("the windows, no display") << QStringList() << false << 1 << QString() << noDisplay;
    QTest::newRow("a file, no display") << QStringList{QStringLiteral("a.bmp")} << false << 1 << QString() << noDisplay;
#endif
}

void TestDesktop::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QTemporaryDir runtime; // made for the owner alone, as Qt wants it
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VANTORI_PATH), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString stdOut = PrintedText(program.readAllStandardOutput());
    const QString stdErr = PrintedText(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == exitCode, qPrintable(stdErr));
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QCOMPARE(stdErr, err);
}

void TestDesktop::lostOutputFails_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}

// The help or the version written to a full disk is a failure, as
// coreutils have it.
void TestDesktop::lostOutputFails()
{
    QFETCH(QString, argument);
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("there is no /dev/full here");
    QProcess program;
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(VANTORI_PATH), {argument});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(PrintedText(program.readAllStandardError()),
             QStringLiteral("vantori: write error: No space left on device\n"));
    QCOMPARE(program.exitCode(), 1);
}

void TestDesktop::iconFromTheTheme_data()
{
    QTest::addColumn<bool>("installed"); // the theme has an icon under the desktop id
    QTest::newRow("installed in the theme") << true;
    QTest::newRow("not in the theme") << false;
}

void TestDesktop::iconFromTheTheme()
{
    QFETCH(bool, installed);
    // A theme of one folder, holding a plain blue icon under the desktop id
    // when it is installed.
    m_themes = std::make_unique<QTemporaryDir>();
    QVERIFY(m_themes->isValid());
    const QString theme = m_themes->filePath(QStringLiteral("hicolor"));
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/32x32/apps")));
    fixture::writeFile(theme + QStringLiteral("/index.theme"),
                       "[Icon Theme]\nName=hicolor\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    QImage blue(32, 32, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    if (installed)
        QVERIFY(blue.save(theme + QStringLiteral("/32x32/apps/" VANTORI_APP_ID ".png")));
    QIcon::setThemeSearchPaths({m_themes->path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));

    QVERIFY(at32(BuiltInProgramIcon()) != blue);
    QCOMPARE(at32(ProgramIcon()), installed ? blue : at32(BuiltInProgramIcon()));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
