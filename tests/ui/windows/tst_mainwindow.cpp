/*
 * Drives the main window against a temporary set of folders and checks its labels, its lists, the
 * preview and the crosshair file on disk. A test usually writes its bitmaps first, starts the
 * program at the main window, picks a file with selectFile(), clicks or presses a key, and then
 * compares widgets and files. Lists, previews and installs work off the window's thread, so a
 * check of their results has to follow waitForPreview(), waitForCrosshairChange() or a QTRY macro.
 * Warnings and questions are collected in the fixture's sink, whose answer and callback are set
 * before the click.
 */
#include "bitmapwriter.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "fixture.h"
#include "form1.h"
#include "framebox.h"
#include "previewloader.h"
#include "previewpanel.h"
#include "systemreason.h"
#include "textfit.h"
#include "twips.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <atomic>

using vantori::DirListBox;
using vantori::FileListBox;

// The main window: its captions, the preview, the file list and the two
// install buttons, driven as a player drives them. Its layout and focus
// order are in tst_windowlayout.
class TestMainWindow : public WindowTest
{
    Q_OBJECT

private slots:
    void captionsAndToolTips();
    void fileListShowsBitmapsOnly();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void previewIsCentred_data();
    void previewIsCentred();
    void previewOfABadFile_data();
    void previewOfABadFile();
    void installButtons_data();
    void installButtons();
    void installAsksBeforeWhatTheGameCannotRead_data();
    void installAsksBeforeWhatTheGameCannotRead();
    void previewFollowsTheInstalledCrosshair();
    void previewShowsTheBytesInstalled_data();
    void previewShowsTheBytesInstalled();
    void unreadableFolderKeepsTheLists();
    void unreadableDriveKeepsTheLists();
    void fileListReadAgain_data();
    void fileListReadAgain();

private:
    // Waits until the name is listed, selects it and waits for its picture. It reports failure as
    // a result because a QVERIFY inside a helper would leave only the helper; callers wrap the
    // call in QVERIFY.
    bool selectFile(const QString &name);
};

bool TestMainWindow::selectFile(const QString &name)
{
    // The list fills off the user-interface thread; wait for the name.
    if (!QTest::qWaitFor([&] { return file1()->fileNames().contains(name); }))
        return false;
    if (!file1()->selectFileName(name))
        return false;
    // The picture is decoded off the user-interface thread too.
    m_fixture->waitForPreview();
    return true;
}

void TestMainWindow::captionsAndToolTips()
{
    m_fixture->startAtMainWindow();
    QCOMPARE(main()->windowTitle(), QStringLiteral("Vantori"));
    // Object name, expected caption and expected tool tip. Command4 has no tip, and since QString
    // treats null and empty as equal, a button without a tool tip matches "".
    const struct
    {
        const char *name;
        const char *caption;
        const char *tip;
    } buttons[] = {
        {"Command1", "Exit", "Quits the program."},
        {"Command2", "Install This Crosshair", "Sets the selected image as the crosshair for use in Tribes"},
        {"Command3", "Install Default Crosshair", "Installs the default Tribes crosshair."},
        {"Command4", "Options", ""},
    };
    for (const auto &b : buttons) {
        auto *button = WindowFixture::control<QPushButton>(main(), b.name);
        QCOMPARE(button->text(), QString::fromLatin1(b.caption));
        QCOMPARE(button->toolTip(), QString::fromLatin1(b.tip));
        // Long captions wrap inside the button rather than being cut off.
        QString why;
        QVERIFY2(TextFits(button, &why), qPrintable(QString::fromLatin1(b.name) + QLatin1Char(' ') + why));
    }
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(main(), "Frame1")->title(), QStringLiteral("File Selection"));
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(main(), "Frame2")->title(), QStringLiteral("Preview"));
    // isHidden() tells that the widget itself is hidden; a child that merely sits in a parent not
    // yet shown would not pass.
    QVERIFY(WindowFixture::control<QWidget>(main(), "Text1")->isHidden());
    QVERIFY(!WindowFixture::control<QLabel>(main(), "Picture2")->pixmap().isNull());
}

void TestMainWindow::fileListShowsBitmapsOnly()
{
    // Written in the reverse of the expected order, so the list cannot pass by keeping the order
    // of creation. The capital extension must be accepted as well.
    m_fixture->saveBitmap(QStringLiteral("b.bmp"), 4, 4);
    m_fixture->saveBitmap(QStringLiteral("A.BMP"), 4, 4);
    fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/notes.txt"), "x");
    // A folder with a bitmap's name: the list has to go by what an entry is, not only by its
    // extension.
    QVERIFY(QDir().mkpath(m_fixture->bitmaps + QStringLiteral("/folder.bmp")));
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames(), (QStringList{QStringLiteral("A.BMP"), QStringLiteral("b.bmp")}));
    QCOMPARE(file1()->fileName(), QString());
}

void TestMainWindow::previewIsCentred_data()
{
    QTest::addColumn<QSize>("picture"); // pixels; the box adds a 2-pixel border all round
    QTest::addColumn<int>("zoom");
    // The expected top left corner. The box's centre lies at about 2227, 1507, and a pixel is 15
    // twips. The first row: 77 + 4 = 81 pixels are 1215 twips, half of it is 607.5, and 2227 -
    // 607.5 = 1619.5 gives 1620; the height gives 1507 - 487.5 = 1019.5, so 1020.
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<bool>("cut"); // the picture reaches past the frame
    QTest::newRow("1215 x 975 twips box") << QSize(77, 61) << 1 << QPoint(1620, 1020) << false;
    QTest::newRow("615 twips wide box") << QSize(37, 61) << 1 << QPoint(1920, 1020) << false;
    // 404 x 304 pixels with the border are 6060 x 4560 twips, halves 3030 and 2280. The corner
    // comes out negative, -803 and -773, so the picture sticks out at the left and the top.
    QTest::newRow("larger than the frame") << QSize(400, 300) << 1 << QPoint(2227 - 3030, 1507 - 2280) << true;
    // Zoomed, the box is centred on its zoomed size: 2 x 77 + 4 pixels wide.
    QTest::newRow("2x, 2370 x 1890 twips box") << QSize(77, 61) << 2 << QPoint(2227 - 1185, 1507 - 945) << false;
    QTest::newRow("2x, 600 twips wide box") << QSize(18, 61) << 2 << QPoint(2227 - 300, 1507 - 945) << false;
    QTest::newRow("4x, 4680 x 3720 twips box, cut") << QSize(77, 61) << 4 << QPoint(2227 - 2340, 1507 - 1860) << true;
    // At 1x the box is 154 x 94 pixels. At 2x it is 304 x 184, or 4560 x 2760 twips: the left edge
    // is at 2227 - 2280 = -53 while the top stays at 127, so reaching past the frame in width
    // alone is enough to count as cut.
    QTest::newRow("fits at 1x, cut at 2x") << QSize(150, 90) << 2 << QPoint(2227 - 2280, 1507 - 1380) << true;
    QTest::newRow("4x, a single pixel") << QSize(1, 1) << 4 << QPoint(2227 - 60, 1507 - 60) << false;
}

void TestMainWindow::previewIsCentred()
{
    QFETCH(QSize, picture);
    QFETCH(int, zoom);
    QFETCH(QPoint, twips);
    QFETCH(bool, cut);
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), picture.width(), picture.height());
    m_fixture->startAtMainWindow();
    // 1x is what the window starts with, so only other factors need their action, such as
    // zoom2Action. It is chosen before the file, so the picture is laid out at that zoom when it
    // first appears.
    if (zoom != 1) {
        auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
        auto *choice = frame->findChild<QAction *>(QStringLiteral("zoom%1Action").arg(zoom));
        QVERIFY(choice);
        choice->trigger();
    }
    QVERIFY(selectFile(QStringLiteral("pick.bmp")));

    QLabel *box = picture1();
    QVERIFY(box->isVisible());
    // The border is not zoomed: 77 x 61 at 2x is 154 + 4 by 122 + 4, so 158 x 126 pixels.
    QCOMPARE(box->size(), picture * zoom + QSize(4, 4));
    QCOMPARE(box->pos(), QPoint(vantori::TwipsToPixels(twips.x()), vantori::TwipsToPixels(twips.y())));
    // The picture itself stays at its own size; only its drawing is zoomed.
    QCOMPARE(box->pixmap().size(), picture);
    QCOMPARE(WindowFixture::control<QLabel>(main(), "cutMark")->isVisible(), cut);
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestMainWindow::previewOfABadFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("vanishes");
    QTest::addColumn<QString>("reason");
    // A run-length bitmap claiming 9000 x 9000 pixels in a few bytes: its
    // header is sound, its picture would be far past the memory limit.
    bitmapwriter::Spec claim;
    // At 8 bits a pixel the claim is 81,000,000 bytes of picture, while the file has only its
    // headers and two bytes of data.
    claim.width = 9000;
    claim.height = 9000;
    claim.bitCount = 8;
    claim.compression = bitmapwriter::Spec::Rle8;
    // A zero and a one end a run-length bitmap. The length is given because the leading zero would
    // otherwise end the string at once.
    const QByteArray endOfBitmap("\0\1", 2);
    const QByteArray huge = bitmapwriter::headers(claim, quint32(endOfBitmap.size())) + endOfBitmap;
    QTest::newRow("not a picture") << QByteArray("these are not the pixels you are looking for") << false
                                   << QStringLiteral("bad.bmp");
    // The literal ends at its zero byte, so the file holds three bytes: B, M and 16.
    QTest::newRow("cut short") << QByteArray("BM\x10\x00") << false << QStringLiteral("bad.bmp");
    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("bad.bmp");
    QTest::newRow("over the memory limit") << huge << false << QStringLiteral("too large");
    QTest::newRow("vanished after listing") << QByteArray("x") << true << systemreason::missingFile();
}

void TestMainWindow::previewOfABadFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, vanishes);
    QFETCH(QString, reason);
    m_fixture->saveBitmap(QStringLiteral("good.bmp"), 20, 20);
    fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/bad.bmp"), content);
    m_fixture->startAtMainWindow();
    // A good picture is up first, so the bad file has to take down a box that is really showing.
    QVERIFY(selectFile(QStringLiteral("good.bmp")));
    QVERIFY(picture1()->isVisible());
    if (vanishes)
        QVERIFY(QFile::remove(m_fixture->bitmaps + QStringLiteral("/bad.bmp")));

    // Browsing: the reason in the frame, no box.
    QVERIFY(file1()->selectFileName(QStringLiteral("bad.bmp")));
    m_fixture->waitForPreview();
    QVERIFY(m_fixture->sink.warnings.isEmpty());
    auto *note = WindowFixture::control<QLabel>(main(), "previewNote");
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY2(note->text().contains(reason), qPrintable(note->text()));
    QVERIFY(note->text().contains(QStringLiteral("bad.bmp")) || vanishes);
    // geometry() is in the parent's coordinates, so this says that the note lies wholly inside the
    // frame, even when its text is long.
    QVERIFY(note->parentWidget()->rect().contains(note->geometry()));
    QVERIFY(!picture1()->isVisible());
    QVERIFY(main()->isVisible());

    // The next good file shows again, the note gone.
    QVERIFY(file1()->selectFileName(QStringLiteral("good.bmp")));
    m_fixture->waitForPreview();
    QVERIFY(picture1()->isVisible());
    QVERIFY(!note->isVisible());

    // Asked for by name (dropped, or on the command line): told in a box too.
    if (vanishes)
        return;
    qobject_cast<vantori::Form1 *>(main())->browseTo(m_fixture->bitmaps + QStringLiteral("/bad.bmp"));
    QTRY_COMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY2(m_fixture->sink.warnings.first().contains(reason), qPrintable(m_fixture->sink.warnings.first()));
    QVERIFY(note->isVisible());
}

void TestMainWindow::installButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("warning"); // empty: success stays quiet
    // What the crosshair holds at the end: the bitmap's bytes, the old text, or no file at all,
    // since the game's default comes back by removing the file.
    QTest::addColumn<QString>("after");   // "new", "old" or "none"
    QTest::newRow("install") << QStringLiteral("Command2") << true << false << QString() << QStringLiteral("new");
    QTest::newRow("install with nothing selected") << QStringLiteral("Command2") << false << false
                                                   << QStringLiteral("No bitmap is selected") << QStringLiteral("old");
    QTest::newRow("install over a read-only crosshair")
        << QStringLiteral("Command2") << true << true << QStringLiteral("read-only") << QStringLiteral("old");
    QTest::newRow("default") << QStringLiteral("Command3") << false << false << QString() << QStringLiteral("none");
    QTest::newRow("default over a read-only crosshair")
        << QStringLiteral("Command3") << false << true << QStringLiteral("read-only") << QStringLiteral("old");
}

void TestMainWindow::installButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, select);
    QFETCH(bool, readOnly);
    QFETCH(QString, warning);
    QFETCH(QString, after);
    const QString crosshair = m_fixture->base + QStringLiteral("/h_reticle.bmp");
    const QByteArray old("old crosshair");
    fixture::writeFile(crosshair, old);
    // On Unix a read-only file can still be deleted or renamed over, as that needs only a writable
    // folder; the refusal expected here is therefore about the file's own mode.
    if (readOnly)
        QVERIFY(QFile::setPermissions(crosshair, QFileDevice::ReadOwner));
    const QString source = m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);
    m_fixture->startAtMainWindow();
    if (select)
        QVERIFY(selectFile(QStringLiteral("pick.bmp")));

    WindowFixture::click(main(), button.toLatin1().constData());
    m_fixture->waitForCrosshairChange();
    if (warning.isEmpty()) {
        QVERIFY(m_fixture->sink.warnings.isEmpty());
    } else {
        QCOMPARE(m_fixture->sink.warnings.size(), 1);
        QVERIFY2(m_fixture->sink.warnings.first().contains(warning), qPrintable(m_fixture->sink.warnings.first()));
    }
    if (after == QLatin1String("new"))
        QCOMPARE(fixture::readFile(crosshair), fixture::readFile(source));
    else if (after == QLatin1String("old"))
        QCOMPARE(fixture::readFile(crosshair), old);
    else
        QVERIFY(!QFile::exists(crosshair));
    // Makes the file writable again so that the temporary folder can be deleted where a read-only
    // file cannot be. On the row that ends without a crosshair the call just fails, and its result
    // is ignored.
    QFile::setPermissions(crosshair, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestMainWindow::installAsksBeforeWhatTheGameCannotRead_data()
{
    QTest::addColumn<QByteArray>("content"); // of pick.bmp; empty: a real bitmap
    QTest::addColumn<QString>("arrange");    // "answer yes", "vanishes", "no base folder" or nothing
    QTest::addColumn<QString>("reason");     // in the question; empty: nothing is asked
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("installed");

    bitmapwriter::Spec huge;
    huge.width = 70000;
    huge.height = 70000;
    const QByteArray words("a text file, not a picture");
    // A null array, which makes the test save a real bitmap. The row "empty" below uses
    // QByteArray(""), which is empty but not null, and so writes a file of zero bytes.
    QTest::newRow("a bitmap") << QByteArray() << QString() << QString() << QString() << true;
    QTest::newRow("not BM, No") << words << QString() << QStringLiteral("it does not start with \"BM\"") << QString()
                                << false;
    QTest::newRow("not BM, Yes") << words << QStringLiteral("answer yes")
                                 << QStringLiteral("it does not start with \"BM\"") << QString() << true;
    QTest::newRow("empty") << QByteArray("") << QString() << QStringLiteral("it is empty") << QString() << false;
    // The length of 6 is passed because the string would otherwise end at its first zero, after
    // three bytes; the reason quotes the 6.
    QTest::newRow("header cut short") << QByteArray("BM\x10\x00\x00\x00", 6) << QString()
                                      << QStringLiteral("it is cut short: its header ends after 6 bytes") << QString()
                                      << false;
    QTest::newRow("impossible header") << bitmapwriter::headers(huge, 0) << QString()
                                       << QStringLiteral(
                                              "it claims a size of 70000 x 70000 pixels, which cannot be right")
                                       << QString() << false;
    // The whole file is 822 bytes; with 100 cut off the end 722 are left, the two numbers in the
    // reason. Its header stays intact, and Yes installs the short file as it is.
    QTest::newRow("pixels cut short, Yes")
        << bitmapwriter::file(bitmapwriter::Spec()).chopped(100) << QStringLiteral("answer yes")
        << QStringLiteral(
               "it is cut short: its pixels need 822 bytes but the file holds 722, so the game may crash on it")
        << QString() << true;
    // Nothing to ask about: the install says why at once.
    QTest::newRow("gone since it was selected")
        << words << QStringLiteral("vanishes") << QString() << systemreason::missingFile() << false;
    QTest::newRow("no base folder") << words << QStringLiteral("no base folder") << QString()
                                    << QStringLiteral("No Tribes base folder is set") << false;
}

void TestMainWindow::installAsksBeforeWhatTheGameCannotRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, arrange);
    QFETCH(QString, reason);
    QFETCH(QString, warning);
    QFETCH(bool, installed);
    const QString crosshair = m_fixture->base + QStringLiteral("/h_reticle.bmp");
    const QByteArray old("old crosshair");
    fixture::writeFile(crosshair, old);
    const QString source = m_fixture->bitmaps + QStringLiteral("/pick.bmp");
    if (content.isNull())
        m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);
    else
        fixture::writeFile(source, content);
    const QByteArray bytes = fixture::readFile(source);
    // An empty pair of quotes where the base folder would stand. It must be written before the
    // start.
    if (arrange == QLatin1String("no base folder"))
        m_fixture->writeStartupFile("\"\"\r\n");
    // What the sink replies to the question. The row with a real bitmap also has No set and is
    // still installed, which shows that the install did not wait for a Yes.
    m_fixture->sink.answer = arrange == QLatin1String("answer yes");
    m_fixture->startAtMainWindow();
    QVERIFY(selectFile(QStringLiteral("pick.bmp")));
    m_fixture->sink.warnings.clear(); // what the preview said of it
    if (arrange == QLatin1String("vanishes"))
        QVERIFY(QFile::remove(source));

    // While the question is up the frame still shows the file asked about:
    // its picture, or why it has none.
    bool blankWhileAsked = false;
    // The sink calls this while a message is up. It only sets a flag, because a failed QVERIFY in
    // here would leave the lambda and not the test.
    m_fixture->sink.whileShown = [&] {
        auto *note = WindowFixture::control<QLabel>(main(), "previewNote");
        blankWhileAsked = !picture1()->isVisible() && !(note && note->isVisible());
    };
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    const RecordingSink &sink = m_fixture->sink;
    QVERIFY(!blankWhileAsked);
    QVERIFY(sink.questions.isEmpty());
    // Compared as a whole, with the path in the system's own separators. The two values go into
    // one arg() call, so a percent sign in the path is not taken for the second placeholder.
    if (reason.isEmpty())
        QCOMPARE(sink.questionsNoByDefault, QStringList());
    else
        QCOMPARE(sink.questionsNoByDefault,
                 QStringList{QStringLiteral("%1 is not a bitmap the game can read: %2. Install it anyway?")
                                 .arg(QDir::toNativeSeparators(source), reason)});
    if (warning.isEmpty()) {
        QVERIFY2(sink.warnings.isEmpty(), qPrintable(sink.warnings.join(u'\n')));
    } else {
        QCOMPARE(sink.warnings.size(), 1);
        QVERIFY2(sink.warnings.first().contains(warning), qPrintable(sink.warnings.first()));
    }
    // Yes installs the file byte for byte, as it is.
    QCOMPARE(fixture::readFile(crosshair), installed ? bytes : old);
}

// "Preview - installed" stands only over what is installed: an install
// shows the new crosshair under it, Install Default empties the frame and
// says the game draws its own; neither says anything in a box.
void TestMainWindow::previewFollowsTheInstalledCrosshair()
{
    // Different sizes, 8 x 8 and 12 x 10, so that the size of the shown picture tells which
    // crosshair it is.
    m_fixture->saveBitmap(QStringLiteral("first.bmp"), 8, 8);
    m_fixture->saveBitmap(QStringLiteral("second.bmp"), 12, 10, Qt::blue);
    m_fixture->startAtMainWindow();
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    auto *note = WindowFixture::control<QLabel>(main(), "previewNote");
    QVERIFY(note);
    // Looked up among the frame's own actions rather than as a child anywhere, so the test also
    // fails if the frame no longer offers it.
    QAction *showInstalled = nullptr;
    for (QAction *action : frame->actions()) {
        if (action->objectName() == QLatin1String("showInstalledAction"))
            showInstalled = action;
    }
    QVERIFY(showInstalled);
    // The base folder is listed and the picture decoded off the window's
    // thread.
    const auto showInstalledNow = [&] {
        showInstalled->trigger();
        m_fixture->waitForPreview();
    };
    const QString installed = QStringLiteral("Preview - installed");

    QVERIFY(selectFile(QStringLiteral("first.bmp")));
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    QCOMPARE(frame->title(), installed);
    QCOMPARE(picture1()->pixmap().size(), QSize(8, 8));

    // Shown installed, then another installed: the caption is over it.
    showInstalledNow();
    QCOMPARE(frame->title(), installed);
    QVERIFY(selectFile(QStringLiteral("second.bmp")));
    QCOMPARE(frame->title(), QStringLiteral("Preview"));
    showInstalledNow();
    QCOMPARE(picture1()->pixmap().size(), QSize(8, 8));
    QVERIFY(file1()->selectFileName(QStringLiteral("second.bmp")));
    m_fixture->waitForPreview();
    // Leaves second.bmp selected while the frame shows the installed 8 x 8 picture. The install
    // below has to replace that picture with the 12 x 10 one, not just keep the caption that
    // already stands there.
    showInstalledNow();
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    QCOMPARE(frame->title(), installed);
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    QVERIFY(picture1()->isVisible());
    QVERIFY(!note->isVisible());

    // Install Default: nothing under the caption any more.
    WindowFixture::click(main(), "Command3");
    m_fixture->waitForCrosshairChange();
    QVERIFY(!QFile::exists(m_fixture->base + QStringLiteral("/h_reticle.bmp")));
    QCOMPARE(frame->title(), QStringLiteral("Preview"));
    QVERIFY(!picture1()->isVisible());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("The game's own crosshair is in use."));
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
}

// The picture already on screen stands for the new crosshair only when it
// was decoded from the bytes the install wrote; a file changed on disk
// after it was previewed is installed as it is now, and shown so.
void TestMainWindow::previewShowsTheBytesInstalled_data()
{
    QTest::addColumn<QSize>("rewrittenSize");
    QTest::addColumn<bool>("decodedAgain");

    // An invalid size stands for leaving the file alone.
    QTest::newRow("unchanged since previewed") << QSize() << false;
    // Only the colour changes here, from green to red, so a check by picture size would miss it.
    QTest::newRow("rewritten, same size") << QSize(8, 8) << true;
    QTest::newRow("rewritten, other size") << QSize(6, 5) << true;
}

void TestMainWindow::previewShowsTheBytesInstalled()
{
    QFETCH(QSize, rewrittenSize);
    QFETCH(bool, decodedAgain);
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8, Qt::green);
    m_fixture->startAtMainWindow();
    auto *panel = main()->findChild<vantori::PreviewPanel *>(QStringLiteral("previewPanel"));
    QVERIFY(panel);
    // The decoder runs on another thread, hence the atomic. It is shared with the lambda, which
    // the panel may still hold after this function has returned.
    auto decodes = std::make_shared<std::atomic<int>>(0);
    panel->setDecoder([decodes](const QString &path) {
        ++*decodes;
        return vantori::LoadPreviewImage(path);
    });
    QVERIFY(selectFile(QStringLiteral("pick.bmp")));
    QCOMPARE(picture1()->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    if (rewrittenSize.isValid())
        m_fixture->saveBitmap(QStringLiteral("pick.bmp"), rewrittenSize.width(), rewrittenSize.height(), Qt::red);
    // Taken after the first preview, so only decoding that follows it counts.
    const int decodesBefore = *decodes;

    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();

    const QImage installed(m_fixture->base + QStringLiteral("/h_reticle.bmp"));
    QVERIFY2(!installed.isNull(), "the crosshair was not installed");
    const QImage shown = picture1()->pixmap().toImage();
    QCOMPARE(shown.size(), installed.size());
    QCOMPARE(shown.pixelColor(0, 0), installed.pixelColor(0, 0));
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(main(), "Frame2")->title(),
             QStringLiteral("Preview - installed"));
    // Only whether there was another decode is compared, not how many. Without a rewrite the count
    // must stay the same: the picture on screen is reused.
    QCOMPARE(*decodes > decodesBefore, decodedAgain);
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
}

void TestMainWindow::unreadableFolderKeepsTheLists()
{
    const QString doomed = m_fixture->bitmaps + QStringLiteral("/doomed");
    QVERIFY(QDir().mkpath(doomed));
    m_fixture->saveBitmap(QStringLiteral("here.bmp"), 4, 4);
    m_fixture->startAtMainWindow();
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    QTRY_VERIFY(dir1->subfolders().contains(QStringLiteral("doomed")));
    const QString before = dir1->path();

    // The folder goes away after it was listed; opening it must not move on.
    const QList<QListWidgetItem *> found = dir1->findItems(QStringLiteral("doomed"), Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // Made current while it still exists, because Return opens the current item.
    dir1->setCurrentItem(found.first());
    QVERIFY(QDir(doomed).removeRecursively());
    QTest::keyClick(dir1, Qt::Key_Return);
    // Compared at once, without waiting: the warning has to be there when the key press has been
    // handled.
    QCOMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY2(m_fixture->sink.warnings.first().contains(QDir::toNativeSeparators(doomed)),
             qPrintable(m_fixture->sink.warnings.first()));
    QCOMPARE(dir1->path(), before);
    QCOMPARE(file1()->path(), before);
    QTRY_COMPARE(file1()->fileNames(), QStringList{QStringLiteral("here.bmp")});
}

void TestMainWindow::unreadableDriveKeepsTheLists()
{
    // A drive that went away after the list was filled: picking it is said
    // to fail, and all three lists stay where they were.
#ifdef Q_OS_WIN
    // There a drive is a letter: one that names none.
    QString gone;
    // Tries Y: down to D: and stops at the first without a root folder; with Y: and X: taken the
    // result is W: if that is free. The slash is needed because a bare "Y:" means the current
    // folder of that drive.
    for (char letter = 'Y'; letter > 'C' && gone.isEmpty(); --letter) {
        const QString candidate = QStringLiteral("%1:").arg(QLatin1Char(letter));
        if (!QFileInfo::exists(candidate + QLatin1Char('/')))
            gone = candidate;
    }
    QVERIFY2(!gone.isEmpty(), "every drive letter is taken");
#else
    // Elsewhere a drive is a folder, and this one is never created.
    const QString gone = m_fixture->root + QStringLiteral("/unplugged");
#endif
    m_fixture->saveBitmap(QStringLiteral("here.bmp"), 4, 4);
    m_fixture->startAtMainWindow();
    auto *drive1 = WindowFixture::control<vantori::DriveListBox>(main(), "Drive1");
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    const QString driveBefore = drive1->drive();
    const QString folderBefore = dir1->path();

    drive1->setDrive(gone);
    QCOMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY2(m_fixture->sink.warnings.first().contains(QDir::toNativeSeparators(gone)),
             qPrintable(m_fixture->sink.warnings.first()));
    QCOMPARE(drive1->drive(), driveBefore);
    QCOMPARE(dir1->path(), folderBefore);
    QTRY_COMPARE(file1()->fileNames(), QStringList{QStringLiteral("here.bmp")});
    QVERIFY(main()->isVisible());
}

void TestMainWindow::fileListReadAgain_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("F5 in File1") << "File1";
    QTest::newRow("F5 in Dir1") << "Dir1";
    QTest::newRow("double click on the open folder in Dir1") << "open folder";
}

void TestMainWindow::fileListReadAgain()
{
    QFETCH(QString, how);
    m_fixture->saveBitmap(QStringLiteral("a.bmp"), 4, 4);
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames(), QStringList{QStringLiteral("a.bmp")});
    QVERIFY(selectFile(QStringLiteral("a.bmp")));
    // Added after the list was read. Its 6 x 6 size lets the last check tell it from a.bmp's 4 x
    // 4.
    m_fixture->saveBitmap(QStringLiteral("b.bmp"), 6, 6);
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    const QString folder = dir1->path();

    if (how == QLatin1String("open folder")) {
        // The current row is the open folder. Its rectangle is in viewport coordinates, so the
        // mouse events go to the viewport and not to the list itself.
        const QRect open = dir1->visualItemRect(dir1->item(dir1->currentRow()));
        QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, open.center());
        QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, open.center());
    } else {
        // The cast gives both branches a common type, since pointers to two different list classes
        // do not convert to each other.
        QWidget *list = how == QLatin1String("Dir1") ? static_cast<QWidget *>(dir1) : file1();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F5);
    }
    QTRY_COMPARE(file1()->fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}));
    // Still in the same folder, with the same bitmap selected and previewed.
    QCOMPARE(dir1->path(), folder);
    QCOMPARE(file1()->fileName(), QStringLiteral("a.bmp"));
    m_fixture->waitForPreview();
    QCOMPARE(picture1()->pixmap().size(), QSize(4, 4));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
