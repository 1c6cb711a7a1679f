/*
 * Drives the main and options windows through their controls and through events, and looks for the
 * result in the controls, in the fixture's folders and in the recording sink, which collects
 * warnings, notes, questions and opened folders and holds the answers to give. init() makes a new
 * fixture for each row; files, settings and answers are mostly laid out before
 * startAtMainWindow(), as the windows read them from there on. A change of the crosshair ends some
 * time after the click that asks for it, so the tests call waitForCrosshairChange() before they
 * look at files or messages.
 */
#include "artwork.h"
#include "backup.h"
#include "bmpheader.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "drives.h"
#include "filelistbox.h"
#include "fixture.h"
#include "form1.h"
#include "framebox.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QUrl>

#include <memory>

using vantori::DirListBox;
using vantori::FileListBox;

// What the main window offers beyond its buttons: the preview frame's
// context menu, tool tips describing bitmaps, dropping a bitmap on the
// window, and the games found on the disks: offered before an install when
// no base folder is saved, and on the options window's Text1.
class TestMainWindowExtras : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewMenu_data();
    void previewMenu();
    void previewBackground_data();
    void previewBackground();
    void restoreMenuListsEveryKeptCopy();
    void toolTipsDescribeBitmaps();
    void crosshairNamedInOtherLetterCases_data();
    void crosshairNamedInOtherLetterCases();
    void toolTipsSayLongNamesWhole_data();
    void toolTipsSayLongNamesWhole();
    void optionsToolTipSaysTheBaseFolder_data();
    void optionsToolTipSaysTheBaseFolder();
    void drop_data();
    void drop();
    void dropIsACopy_data();
    void dropIsACopy();
    void foundGameIsOffered_data();
    void foundGameIsOffered();
    void optionsOfferFoundInstallations_data();
    void optionsOfferFoundInstallations();
    void driveListOffersPrefixes_data();
    void driveListOffersPrefixes();

private:
    void trigger(const char *action);
    // Makes each folder under the home folder an installation of Tribes.
    void layInstalls(const QStringList &installs);
    static QStringList severalInstalls();
    // What the windows offer for severalInstalls().
    static QStringList severalOffers();
    QWidget *main() { return m_fixture->form1(); }
    FileListBox *file1() { return WindowFixture::control<FileListBox>(main(), "File1"); }
    QLabel *picture1() { return WindowFixture::control<QLabel>(main(), "Picture1"); }
    QString crosshair() const { return m_fixture->base + QStringLiteral("/h_reticle.bmp"); }

    // Null outside a test function; the helpers above use it without a check, so they may be
    // called between init() and cleanup() only.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestMainWindowExtras::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    // One line, the folder in double quotes and a CR LF after it. With it the windows start with a
    // base folder set; a test that wants another state rewrites or removes the file before it
    // starts them.
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
}

void TestMainWindowExtras::cleanup()
{
    // Must be done here and not left to the assignment in init(): that would build the new fixture
    // before it destroys the old one, and both have a hold on the process's current folder.
    m_fixture.reset();
}

void TestMainWindowExtras::trigger(const char *action)
{
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    // With this policy Qt makes the context menu from the frame's own list of actions, so
    // searching that list is searching the menu.
    QCOMPARE(frame->contextMenuPolicy(), Qt::ActionsContextMenu);
    // Finds any action that is a child of the frame, in the menu or not, which is why inMenu() is
    // needed as well.
    auto *item = frame->findChild<QAction *>(QString::fromLatin1(action));
    // In the menu itself or in one of its submenus.
    const auto inMenu = [&] {
        for (QAction *entry : frame->actions()) {
            // Looks one level down: an entry with a menu of its own counts with the entries of
            // that menu, not with those of any menu further in.
            if (entry == item || (entry->menu() && entry->menu()->actions().contains(item)))
                return true;
        }
        return false;
    };
    // The order matters: a missing action is null and fails here before it is searched for or
    // triggered.
    QVERIFY2(item && inMenu(), action);
    item->trigger();
}

void TestMainWindowExtras::previewMenu_data()
{
    QTest::addColumn<QString>("action");
    // The state of things before the action, laid out by the test function; empty means a base
    // folder without a crosshair.
    QTest::addColumn<QString>("setup");
    // Part of the one warning expected; empty means that there may be none. The note works the
    // same way.
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QSize>("preview");   // the picture shown afterwards, if any
    QTest::addColumn<QString>("caption"); // the frame's afterwards

    const QString plain = QStringLiteral("Preview");
    const QString installed = QStringLiteral("Preview - installed");
    // 12 x 10 is the size of first.bmp, and second.bmp has 30 x 20, so the size tells which of
    // them is shown.
    QTest::newRow("show installed") << QStringLiteral("showInstalledAction") << QStringLiteral("installed") << QString()
                                    << QString() << QSize(12, 10) << installed;
    // Having no crosshair file is no fault, so the player gets a note and not a warning.
    QTest::newRow("show installed, none") << QStringLiteral("showInstalledAction") << QString() << QString()
                                          << QStringLiteral("The game's own crosshair is in use") << QSize() << plain;
    // The link is what an install would replace: it is not taken for the
    // game's own crosshair.
    QTest::newRow("show installed, a link to nowhere")
        << QStringLiteral("showInstalledAction") << QStringLiteral("broken link")
        << QStringLiteral("h_reticle.bmp: No such file or directory") << QString() << QSize() << plain;
    QTest::newRow("show installed, no base folder")
        << QStringLiteral("showInstalledAction") << QStringLiteral("no base") << QStringLiteral("No Tribes base folder")
        << QString() << QSize() << plain;
    // "replaced" installs first.bmp and second.bmp over it, so going back one step must show the
    // 12 x 10 picture again.
    QTest::newRow("restore previous") << QStringLiteral("restorePreviousAction") << QStringLiteral("replaced")
                                      << QString() << QString() << QSize(12, 10) << installed;
    // The crosshair was copied there by hand and not put there by an install, so no earlier one
    // was kept.
    QTest::newRow("restore with nothing kept") << QStringLiteral("restorePreviousAction") << QStringLiteral("installed")
                                               << QStringLiteral("nothing to restore") << QString() << QSize() << plain;
    QTest::newRow("open base folder") << QStringLiteral("openBaseFolderAction") << QString() << QString() << QString()
                                      << QSize() << plain;
    QTest::newRow("open base folder, missing")
        << QStringLiteral("openBaseFolderAction") << QStringLiteral("missing base") << QStringLiteral("does not exist")
        << QString() << QSize() << plain;
}

void TestMainWindowExtras::previewMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, setup);
    QFETCH(QString, warning);
    QFETCH(QString, note);
    QFETCH(QSize, preview);
    QFETCH(QString, caption);
    const QString first = m_fixture->saveBitmap(QStringLiteral("first.bmp"), 12, 10);
    const QString second = m_fixture->saveBitmap(QStringLiteral("second.bmp"), 30, 20, Qt::green);
    if (setup == QLatin1String("installed")) {
        // A plain file copy on purpose: installing through the window would be another setup.
        QVERIFY(QFile::copy(first, crosshair()));
    } else if (setup == QLatin1String("broken link")) {
        QVERIFY(QFile::link(m_fixture->root + QStringLiteral("/nowhere.bmp"), crosshair()));
    } else if (setup == QLatin1String("no base")) {
        // Two quotes with nothing between them are how the startup file says that no folder is
        // set.
        m_fixture->writeStartupFile("\"\"\r\n");
    } else if (setup == QLatin1String("missing base")) {
        // The startup file still names the folder, so this is a saved folder that has gone, not an
        // unset one.
        QVERIFY(QDir(m_fixture->base).removeRecursively());
    }
    m_fixture->startAtMainWindow();
    // This setup needs the running window, since it is the install that keeps the replaced
    // crosshair.
    if (setup == QLatin1String("replaced")) {
        // Install the first, then the second over it: the first is kept.
        for (const char *name : {"first.bmp", "second.bmp"}) {
            QTRY_VERIFY(file1()->fileNames().contains(QString::fromLatin1(name)));
            QVERIFY(file1()->selectFileName(QString::fromLatin1(name)));
            WindowFixture::click(main(), "Command2");
            // Each install must have ended before the next one begins, or before the files are
            // compared.
            m_fixture->waitForCrosshairChange();
        }
        // Makes sure that the second is really in place; otherwise finding the first at the end
        // would not prove a restore.
        QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(second));
    }

    trigger(action.toLatin1().constData());
    // Returns without waiting where the action changed nothing, so all rows can share it.
    m_fixture->waitForCrosshairChange();

    const RecordingSink &sink = m_fixture->sink;
    // The number is checked too, so an unexpected warning fails a row that expects none, and a
    // repeated one fails a row that expects one.
    QCOMPARE(sink.warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(sink.warnings.first().contains(warning), qPrintable(sink.warnings.first()));
    QCOMPARE(sink.notes.size(), note.isEmpty() ? 0 : 1);
    if (!note.isEmpty())
        QVERIFY2(sink.notes.first().contains(note), qPrintable(sink.notes.first()));
    // A default QSize is invalid, so rows that expect no picture skip this.
    if (preview.isValid()) {
        QVERIFY(picture1()->isVisible());
        QCOMPARE(picture1()->pixmap().size(), preview);
    }
    if (setup == QLatin1String("replaced"))
        QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(first));
    // The folder must have been opened once, and in the other rows, the one with the missing
    // folder included, nothing may be opened.
    if (action == QLatin1String("openBaseFolderAction") && warning.isEmpty())
        QCOMPARE(sink.opened, QStringList{m_fixture->base});
    else
        QVERIFY(sink.opened.isEmpty());

    // The caption says what the preview shows, until another file is
    // selected.
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    QCOMPARE(frame->title(), caption);
    // Takes the bitmap that is not selected at the moment, so that selecting it is a real change.
    // With nothing selected the name is empty and first.bmp is taken.
    const QString other = file1()->fileName() == QLatin1String("first.bmp") ? QStringLiteral("second.bmp")
                                                                            : QStringLiteral("first.bmp");
    QTRY_VERIFY(file1()->fileNames().contains(other));
    QVERIFY(file1()->selectFileName(other));
    QCOMPARE(frame->title(), QStringLiteral("Preview"));
}

void TestMainWindowExtras::previewBackground_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QColor>("ground"); // inside the frame, away from the picture; invalid: the scene's own
    QTest::newRow("black") << QStringLiteral("backgroundBlackAction") << QColor(Qt::black);
    QTest::newRow("white") << QStringLiteral("backgroundWhiteAction") << QColor(Qt::white);
    QTest::newRow("game scene") << QStringLiteral("backgroundGameSceneAction") << QColor();
}

void TestMainWindowExtras::previewBackground()
{
    QFETCH(QString, action);
    QFETCH(QColor, ground);
    // Red by default, and the next one blue, so that the picture's pixels stand out from a black
    // or white ground.
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);
    m_fixture->saveBitmap(QStringLiteral("next.bmp"), 10, 10, Qt::blue);
    m_fixture->startAtMainWindow();
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    // Taken before any choice is made; the end of the test compares the whole frame with it.
    const QImage before = frame->grab().toImage();
    // At first the window's own colour and no zoom, checked in the menu.
    for (const char *name : {"backgroundWindowAction", "zoom1Action"})
        QVERIFY(frame->findChild<QAction *>(QString::fromLatin1(name))->isChecked());

    trigger(action.toLatin1().constData());
    const QImage shot = frame->grab().toImage();

    // Well inside the frame's bottom-left, away from the picture.
    const QPoint inside(12, frame->height() - 12);
    // An invalid colour marks the row of the game scene, whose expected pixels come from the scene
    // picture itself.
    if (ground.isValid()) {
        QCOMPARE(shot.pixelColor(inside), ground);
    } else {
        // The scene's middle behind the frame's middle.
        const QImage scene = vantori::GameScenePicture().toImage();
        // Where the scene's top left corner falls in the frame; taking it away turns a point of
        // the frame into one of the scene. For instance, a frame of 201 x 151 has its middle at
        // (100, 75); a scene of 400 x 300 then starts at (-100, -75), and the frame's point (12,
        // 139) shows the scene's (112, 214).
        const QPoint offset = frame->rect().center() - QPoint(scene.width() / 2, scene.height() / 2);
        QCOMPARE(shot.pixelColor(inside), scene.pixelColor(inside - offset));
        // A second point at another height, so that a scene placed too high or too low does not
        // pass by chance.
        QCOMPARE(shot.pixelColor(inside.x(), frame->height() / 2),
                 scene.pixelColor(QPoint(inside.x(), frame->height() / 2) - offset));
    }
    // The picture on top, the caption band untouched.
    QCOMPARE(shot.pixelColor(picture1()->geometry().center()), QColor(Qt::red));
    QCOMPARE(shot.pixelColor(3, 3), before.pixelColor(3, 3));
    QVERIFY(frame->findChild<QAction *>(action)->isChecked());

    // Kept while the program runs: through the options window and another
    // file, with a zoom chosen too.
    trigger("zoom2Action");
    // Opens the options window and leaves it again, which must not reset what was chosen for the
    // preview.
    WindowFixture::click(main(), "Command4");
    WindowFixture::click(m_fixture->form2(), "Command2");
    QVERIFY(file1()->selectFileName(QStringLiteral("next.bmp")));
    QCOMPARE(frame->grab().toImage().pixelColor(inside), shot.pixelColor(inside));
    // The 10 x 10 picture doubled is 20 x 20, and the label measures 4 more each way.
    QCOMPARE(picture1()->size(), QSize(24, 24));

    // The window's colour again: exactly as before anything was chosen.
    trigger("zoom1Action");
    trigger("backgroundWindowAction");
    // The first picture again, since the image taken at the start shows that one and the
    // comparison covers every pixel.
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    QCOMPARE(frame->grab().toImage(), before);
}

// "Restore" lists the kept copies of the base folder in effect, newest
// first, by what each was installed from; picking one puts it back.
void TestMainWindowExtras::restoreMenuListsEveryKeptCopy()
{
    // Three sizes and colours, so that each bitmap can be told by its picture as well as by its
    // bytes.
    const QString first = m_fixture->saveBitmap(QStringLiteral("first.bmp"), 12, 10);
    m_fixture->saveBitmap(QStringLiteral("second.bmp"), 30, 20, Qt::green);
    m_fixture->saveBitmap(QStringLiteral("third.bmp"), 8, 8, Qt::blue);
    m_fixture->startAtMainWindow();
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    auto *menu = main()->findChild<QMenu *>(QStringLiteral("restoreMenu"));
    QVERIFY(menu);
    QVERIFY(frame->actions().contains(menu->menuAction()));
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Restore"));
    // Filled as it opens.
    const auto open = [&] { menu->popup(main()->mapToGlobal(QPoint(10, 10))); };

    open();
    QTRY_VERIFY(menu->isVisible());
    QList<QAction *> items = menu->actions();
    // A menu with nothing to offer still opens, with one disabled entry that says so.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text(), QStringLiteral("No crosshair has been kept"));
    QVERIFY(!items.first()->isEnabled());
    // Closed here so that the next popup() is a real opening and fills the menu again.
    menu->hide();

    for (const char *name : {"first.bmp", "second.bmp", "third.bmp"}) {
        QTRY_VERIFY(file1()->fileNames().contains(QString::fromLatin1(name)));
        QVERIFY(file1()->selectFileName(QString::fromLatin1(name)));
        WindowFixture::click(main(), "Command2");
        m_fixture->waitForCrosshairChange();
    }
    open();
    QTRY_VERIFY(menu->isVisible());
    // The entries are read anew after every opening, as those from the opening before are no
    // longer the menu's.
    items = menu->actions();
    // Two copies from three installs: the first found an empty base folder and replaced nothing,
    // the second kept first.bmp, the third kept second.bmp.
    QCOMPARE(items.size(), 2);
    QVERIFY2(items.at(0)->text().startsWith(QStringLiteral("second.bmp, installed ")), qPrintable(items.at(0)->text()));
    QVERIFY2(items.at(1)->text().startsWith(QStringLiteral("first.bmp, installed ")), qPrintable(items.at(1)->text()));
    // Each kept crosshair has a picture of its own beside the text.
    for (QAction *item : items)
        QVERIFY(!item->icon().isNull());

    // Entry 1 is the older copy, first.bmp, so this goes back two steps and not just one.
    items.at(1)->trigger();
    menu->hide();
    m_fixture->waitForCrosshairChange();
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    // The bytes show that the file was put back; the size, 12 x 10, shows that the preview
    // followed.
    QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(first));
    QVERIFY(picture1()->isVisible());
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    QCOMPARE(frame->title(), QStringLiteral("Preview - installed"));
    // What it replaced is kept, and listed first.
    open();
    QTRY_VERIFY(menu->isVisible());
    items = menu->actions();
    // The two from before and third.bmp, which was in use until the restore: putting a copy back
    // does not take it off the list.
    QCOMPARE(items.size(), 3);
    QVERIFY2(items.at(0)->text().startsWith(QStringLiteral("third.bmp, installed ")), qPrintable(items.at(0)->text()));
    menu->hide();
}

void TestMainWindowExtras::toolTipsDescribeBitmaps()
{
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 64, 64);
    // Has the name of a bitmap without the content of one; it is listed like the other but cannot
    // be measured.
    fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/junk.bmp"), "not a bitmap at all, just words");
    m_fixture->startAtMainWindow();
    QTRY_COMPARE(file1()->fileNames().size(), 2);

    // 64 pixels of 3 bytes make rows of 192 bytes, which need no padding; 64 rows are 12288 bytes,
    // and with the 54 bytes of headers 12342. Divided by 1024 that is 12.05, shown as 12.1.
    const QString expected = QStringLiteral("64 x 64 pixels, 24-bit colour, 12.1 KB");
    QCOMPARE(file1()->toolTipFor(QStringLiteral("pick.bmp")), expected);
    const QString junk = file1()->toolTipFor(QStringLiteral("junk.bmp"));
    // Instead of a size, the tool tip of such a file must name it, and it must not claim any
    // pixels.
    QVERIFY2(junk.contains(QStringLiteral("junk.bmp")) && !junk.contains(QStringLiteral("pixels")), qPrintable(junk));

    QVERIFY(picture1()->toolTip().isEmpty());
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    // The preview and the file list describe a bitmap in the same words.
    QCOMPARE(picture1()->toolTip(), expected);
    // The preview frame says that its context menu is there.
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(main(), "Frame2")->toolTip(),
             QStringLiteral("Right-click for more choices."));
}

void TestMainWindowExtras::toolTipsSayLongNamesWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bitmap");
    QTest::addColumn<bool>("namedAbove"); // the name on a line of its own, above the description
    // Long enough not to fit the width of the list, so the player cannot read it whole there.
    const QString longName = QStringLiteral("a crosshair whose name runs well past the edge of the list.bmp");
    QTest::newRow("fits") << QStringLiteral("dot.bmp") << true << false;
    QTest::newRow("too long") << longName << true << true;
    // Its description names it already: said once.
    QTest::newRow("too long, not a bitmap") << longName << false << false;
}

void TestMainWindowExtras::toolTipsSayLongNamesWhole()
{
    QFETCH(QString, name);
    QFETCH(bool, bitmap);
    QFETCH(bool, namedAbove);
    if (bitmap)
        m_fixture->saveBitmap(name, 8, 8);
    else
        fixture::writeFile(m_fixture->bitmaps + QLatin1Char('/') + name, "words, not a picture");
    m_fixture->startAtMainWindow();
    // The one file in the folder, so waiting for this exact list also shows that the name arrived
    // unchanged.
    QTRY_COMPARE(file1()->fileNames(), QStringList{name});

    const QString tip = file1()->toolTipFor(name);
    const QString description = vantori::DescribeBitmap(m_fixture->bitmaps + QLatin1Char('/') + name);
    // When the name is added it stands on the first line, with the description below it; otherwise
    // the description is the whole tip.
    QCOMPARE(tip, namedAbove ? name + QLatin1Char('\n') + description : description);
    // Meant above all for the long name of the file that is no bitmap, which would be there twice
    // if it were put above a description that has it already. In the row "fits" the count is 0.
    QVERIFY(tip.count(name) <= 1);
}

void TestMainWindowExtras::optionsToolTipSaysTheBaseFolder_data()
{
    // A name that begins with "gone" is saved but not created by the test.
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
    // Neither the letter case of the program's name nor a slash at the end of the saved folder may
    // hide the game.
    QTest::newRow("upper case, trailing slash") << QStringLiteral("game/base/") << QStringLiteral("TRIBES.EXE") << game;
    // The program lies in the base folder itself, while the game has it one level up, so this does
    // not count as a game.
    QTest::newRow("inside, not beside") << QStringLiteral("inner/base") << QStringLiteral("base/Tribes.exe") << none;
}

// Worked out when asked: the game is laid out after the window came up.
void TestMainWindowExtras::optionsToolTipSaysTheBaseFolder()
{
    QFETCH(QString, base);
    QFETCH(QString, exe);
    QFETCH(QString, said);
    // Stays empty for the row without a saved folder, since the root with a slash would be a
    // folder that exists.
    const QString folder = base.isEmpty() ? QString() : m_fixture->root + QLatin1Char('/') + base;
    m_fixture->writeStartupFile('"' + folder.toUtf8() + "\"\r\n");
    m_fixture->startAtMainWindow();
    // Created after the windows are up, so an answer prepared at the start would be out of date.
    if (!base.startsWith(QLatin1String("gone")) && !folder.isEmpty())
        QVERIFY(QDir().mkpath(folder));
    // cleanPath() drops a slash at the end: "game/base/" becomes "game/base", whose parent is
    // "game". Without it path() would give "game/base" and the program would land inside the
    // folder.
    if (!exe.isEmpty())
        fixture::writeFile(QFileInfo(QDir::cleanPath(folder)).path() + QLatin1Char('/') + exe, "MZ");

    auto *options = WindowFixture::control<QPushButton>(main(), "Command4");
    // Sent straight to the button, which spares the test the time the mouse would have to rest
    // there.
    QHelpEvent ask(QEvent::ToolTip, QPoint(4, 4), options->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(options, &ask);
    const QString expected = folder.isEmpty()
                                 ? said
                                 : QStringLiteral("Base folder: %1\n%2").arg(QDir::toNativeSeparators(folder), said);
    // The text is empty until a tool tip is up, so it is waited for.
    QTRY_COMPARE(QToolTip::text(), expected);
}

void TestMainWindowExtras::crosshairNamedInOtherLetterCases_data()
{
    QTest::addColumn<QStringList>("names"); // the crosshair files, the one the game draws first
    QTest::newRow("one, H_Reticle.BMP") << QStringList{QStringLiteral("H_Reticle.BMP")};
    QTest::newRow("two, h_reticle.bmp and H_RETICLE.BMP")
        << QStringList{QStringLiteral("h_reticle.bmp"), QStringLiteral("H_RETICLE.BMP")};
}

void TestMainWindowExtras::crosshairNamedInOtherLetterCases()
{
    // Wine finds the crosshair whatever the case of its name; so does every
    // action of the window.
    QFETCH(QStringList, names);
    const QString pick = m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 30, 20, Qt::green);
    const QString drawn = m_fixture->saveBitmap(QStringLiteral("drawn.bmp"), 12, 10);
    const QString other = m_fixture->saveBitmap(QStringLiteral("other.bmp"), 8, 8, Qt::blue);
    // The first name gets the 12 x 10 bitmap and a second name the 8 x 8 one. Used twice, since
    // the install in between leaves a single file.
    const auto lay = [&] {
        for (int i = 0; i < names.size(); ++i)
            fixture::writeFile(m_fixture->base + QLatin1Char('/') + names.at(i),
                               fixture::readFile(i == 0 ? drawn : other));
    };
    // One crosshair file is nothing to speak of and must bring no note. With two there must be
    // exactly one note, with the given words and both file names in it.
    const auto checkNote = [&](const QString &part) {
        const RecordingSink &sink = m_fixture->sink;
        QVERIFY2(sink.warnings.isEmpty(), qPrintable(sink.warnings.join(u'\n')));
        if (names.size() == 1) {
            QVERIFY2(sink.notes.isEmpty(), qPrintable(sink.notes.join(u'\n')));
            return;
        }
        QCOMPARE(sink.notes.size(), 1);
        QVERIFY2(sink.notes.first().contains(part), qPrintable(sink.notes.first()));
        for (const QString &name : names)
            QVERIFY2(sink.notes.first().contains(name), qPrintable(sink.notes.first()));
    };
    lay();
    m_fixture->startAtMainWindow();

    trigger("showInstalledAction");
    QVERIFY(picture1()->isVisible());
    // The size of the first file: of the two names, that is the one to be shown.
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    checkNote(QStringLiteral("Tribes may draw any of them"));
    // The sink adds up all it is told, so it is emptied before the next step counts its notes.
    m_fixture->sink.notes.clear();

    QTRY_VERIFY(file1()->fileNames().contains(QStringLiteral("pick.bmp")));
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    // The install leaves one file under the usual name, whatever the names were before; the old
    // names must all be gone.
    QCOMPARE(fixture::entries(m_fixture->base), QStringList{QStringLiteral("h_reticle.bmp")});
    QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(pick));
    checkNote(QStringLiteral("h_reticle.bmp is now the only one"));
    m_fixture->sink.notes.clear();

    // Removed behind the program's back, so no copy of it is kept; it makes room for the files
    // laid again for the removal.
    QVERIFY(QFile::remove(crosshair()));
    lay();
    // Takes the crosshair out of use; with two files both must go, or the game would still draw
    // the one left.
    WindowFixture::click(main(), "Command3");
    m_fixture->waitForCrosshairChange();
    QCOMPARE(fixture::entries(m_fixture->base), QStringList());
    checkNote(QStringLiteral("all were removed"));
    // Every file the game might have drawn is among the kept copies (the
    // installed one was removed by hand).
    QStringList kept;
    // Compared by content, as the names under which the copies are kept are the program's own
    // business.
    for (const QString &copy : vantori::CrosshairBackups(m_fixture->base, {m_fixture->programFolder, QString()}))
        kept << QString::fromLatin1(fixture::readFile(copy).toHex());
    QVERIFY(kept.contains(QString::fromLatin1(fixture::readFile(drawn).toHex())));
    // The second file need not be the one the game drew, yet it is kept all the same, because the
    // program cannot know.
    if (names.size() > 1)
        QVERIFY(kept.contains(QString::fromLatin1(fixture::readFile(other).toHex())));
}

void TestMainWindowExtras::drop_data()
{
    QTest::addColumn<QString>("what");
    // Whether the lists go to the dropped file; otherwise they stay as they are and a warning is
    // given.
    QTest::addColumn<bool>("taken");
    QTest::newRow("a bitmap elsewhere") << QStringLiteral("bitmap") << true;
    QTest::newRow("a bitmap in the folder shown") << QStringLiteral("bitmap here") << true;
    QTest::newRow("a text file") << QStringLiteral("text") << false;
    QTest::newRow("two bitmaps") << QStringLiteral("two") << false;
    QTest::newRow("plain text, no file") << QStringLiteral("words") << false;
    QTest::newRow("a folder named like a bitmap") << QStringLiteral("folder") << false;
}

void TestMainWindowExtras::drop()
{
    QFETCH(QString, what);
    QFETCH(bool, taken);
    const QString elsewhere = m_fixture->root + QStringLiteral("/downloads/pack");
    QVERIFY(QDir().mkpath(elsewhere));
    const QString dropped = elsewhere + QStringLiteral("/Sniper.BMP");
    // The ending in capitals, so that a file named like this must be taken for a bitmap too.
    QVERIFY(QFile::copy(m_fixture->saveBitmap(QStringLiteral("here.bmp"), 20, 16), dropped));
    fixture::writeFile(elsewhere + QStringLiteral("/readme.txt"), "hello");
    // A folder that ends in .bmp: the name alone must not be enough.
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/dir.bmp")));
    m_fixture->startAtMainWindow();
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    const QString before = dir1->path();

    // The events below hold a pointer to this data, so it must live as long as they do.
    QMimeData data;
    if (what == QLatin1String("bitmap"))
        data.setUrls({QUrl::fromLocalFile(dropped)});
    else if (what == QLatin1String("bitmap here"))
        data.setUrls({QUrl::fromLocalFile(m_fixture->bitmaps + QStringLiteral("/here.bmp"))});
    else if (what == QLatin1String("text"))
        data.setUrls({QUrl::fromLocalFile(elsewhere + QStringLiteral("/readme.txt"))});
    else if (what == QLatin1String("two"))
        data.setUrls(
            {QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(m_fixture->bitmaps + QStringLiteral("/here.bmp"))});
    else if (what == QLatin1String("folder"))
        data.setUrls({QUrl::fromLocalFile(elsewhere + QStringLiteral("/dir.bmp"))});
    else
        data.setText(QStringLiteral("h_reticle.bmp"));

    const QPoint at = main()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main(), &enter);
    // Accepted in every row, also where the drop will be refused: without this there would be no
    // drop, and no chance to say why.
    QVERIFY(enter.isAccepted());
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main(), &dropEvent);

    if (!taken) {
        // The same words for each of the refused kinds, and once only.
        QCOMPARE(m_fixture->sink.warnings, QStringList{QStringLiteral("Only a single .bmp file can be dropped here.")});
        // A refused drop leaves the window as it was: same folder, nothing selected.
        QCOMPARE(dir1->path(), before);
        QVERIFY(file1()->fileName().isEmpty());
        return;
    }
    // In the row "bitmap here" the file lies in the folder shown already, so the folder stays and
    // just the selection is new.
    const QFileInfo target(what == QLatin1String("bitmap") ? dropped
                                                           : m_fixture->bitmaps + QStringLiteral("/here.bmp"));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(target.absolutePath()));
    // The list of the new folder may fill after the drop, and the file can be selected only then.
    QTRY_COMPARE(file1()->fileName(), target.fileName());
    QCOMPARE(file1()->path(), dir1->path());
    QVERIFY(picture1()->isVisible());
    // Both files have the same content, so either way the preview shows 20 x 16.
    QCOMPARE(picture1()->pixmap().size(), QSize(20, 16));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestMainWindowExtras::dropIsACopy_data()
{
    QTest::addColumn<int>("offered"); // the actions the source offers
    QTest::addColumn<bool>("taken");
    // Where a move is offered it is the action proposed (as a file manager
    // proposes it within one disk), after which the source would delete its
    // file.
    QTest::newRow("copy or move") << int(Qt::CopyAction | Qt::MoveAction) << true;
    QTest::newRow("copy, move or link") << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << true;
    QTest::newRow("copy only") << int(Qt::CopyAction) << true;
    // A source that offers a move alone could not be asked for a copy, so the window has to refuse
    // it.
    QTest::newRow("move only") << int(Qt::MoveAction) << false;
}

void TestMainWindowExtras::dropIsACopy()
{
    QFETCH(int, offered);
    QFETCH(bool, taken);
    const QString dropped = m_fixture->saveBitmap(QStringLiteral("here.bmp"), 20, 16);
    m_fixture->startAtMainWindow();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    // The column holds an int, which is turned back into the set of actions here.
    const auto actions = Qt::DropActions(offered);
    const QPoint at = main()->rect().center();

    // Shift asks for a move, so the event proposes one wherever it can.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    // Tests the event and not the window: unless a move is proposed, the check that the window
    // turns it into a copy would mean nothing.
    QCOMPARE(enter.proposedAction(), actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    QCoreApplication::sendEvent(main(), &enter);
    // Refused on entering already, unlike the files of the wrong kind, which are refused at the
    // drop.
    QCOMPARE(enter.isAccepted(), taken);
    if (!taken)
        return;
    // The window must name the copy itself. Accepting what is proposed would report a move, after
    // which the source deletes its file.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(main(), &drop);
    QVERIFY(drop.isAccepted());
    // Checked at the drop again, since the source goes by what the drop reports.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_COMPARE(file1()->fileName(), QStringLiteral("here.bmp"));
    QVERIFY(QFileInfo::exists(dropped));
}

void TestMainWindowExtras::layInstalls(const QStringList &installs)
{
    // An installation is a folder with Tribes.exe and a base folder beside it. It must be there
    // before the program starts, as the search begins then.
    for (const QString &install : installs) {
        const QString game = m_fixture->home + QLatin1Char('/') + install;
        QVERIFY(QDir().mkpath(game + QStringLiteral("/base")));
        fixture::writeFile(game + QStringLiteral("/Tribes.exe"), "MZ");
    }
}

QStringList TestMainWindowExtras::severalInstalls()
{
    // In the order in which the search reports them, a default Wine prefix first; severalOffers()
    // must keep the same order, since the rows choose by position.
    return {QStringLiteral(".wine/drive_c/Dynamix/Tribes"), QStringLiteral("Games/Tribes"),
            QStringLiteral(".local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/Tribes")};
}

QStringList TestMainWindowExtras::severalOffers()
{
    // Each text says what kind of place it is, where that place is, and after the dash the way
    // from there to the base folder. With ".wine/drive_c/Dynamix/Tribes" the place is ~/.wine and
    // the rest follows the dash.
    return {QStringLiteral("Wine: ~/.wine \u2014 drive_c/Dynamix/Tribes/base"),
            QStringLiteral("Folder: ~/Games/Tribes \u2014 base"),
            QStringLiteral(
                "Steam (Proton): ~/.local/share/Steam/steamapps/compatdata/1234/pfx \u2014 drive_c/Tribes/base")};
}

void TestMainWindowExtras::foundGameIsOffered_data()
{
    QTest::addColumn<QStringList>("installs"); // under the home folder, the likeliest first
    // A position in `installs`; with one installation 0 stands for yes.
    QTest::addColumn<int>("answer");           // the install taken, or -1 for none
    QTest::addColumn<QStringList>("offers");   // the choice offered when there are several

    const QStringList one{QStringLiteral(".wine/drive_c/Dynamix/Tribes")};
    QTest::newRow("accepted") << one << 0 << QStringList();
    QTest::newRow("declined") << one << -1 << QStringList();
    QTest::newRow("several, the third chosen") << severalInstalls() << 2 << severalOffers();
    QTest::newRow("several, none chosen") << severalInstalls() << -1 << severalOffers();
}

void TestMainWindowExtras::foundGameIsOffered()
{
    QFETCH(QStringList, installs);
    QFETCH(int, answer);
    QFETCH(QStringList, offers);
    layInstalls(installs);
    QStringList bases;
    for (const QString &install : installs)
        bases << m_fixture->home + QLatin1Char('/') + install + QStringLiteral("/base");
    // init() saved a base folder, and with one saved the program has no reason to offer any.
    QVERIFY(QFile::remove(m_fixture->programFolder + QStringLiteral("/ini/startup.vtr")));
    // Both answers are set, as the number of installations decides which question comes; -1 gives
    // no to the one and no choice to the other.
    m_fixture->sink.answer = answer >= 0;
    m_fixture->sink.chosen = answer;
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);

    m_fixture->startAtMainWindow();
    // The install asks by what the search has found, so its result is waited for before the click.
    QTRY_COMPARE(m_fixture->flow().foundInstalls().size(), installs.size());
    // value(0) gives an empty entry when there is none, so a failure is reported and does not end
    // the program.
    QCOMPARE(m_fixture->flow().foundInstalls().value(0).baseFolder, bases.first());
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();

    // One installation is a yes/no question; several, a choice that says
    // where each was found.
    if (installs.size() == 1) {
        QCOMPARE(m_fixture->sink.questions,
                 QStringList{
                     QStringLiteral("Tribes was found in %1: use it?").arg(QDir::toNativeSeparators(bases.first()))});
        // Each kind of question excludes the other, so the player is asked once.
        QVERIFY(m_fixture->sink.choices.isEmpty());
    } else {
        QVERIFY(m_fixture->sink.questions.isEmpty());
        QCOMPARE(m_fixture->sink.choices.size(), 1);
        QCOMPARE(m_fixture->sink.choices.first().text,
                 QStringLiteral("Tribes was found in %1 places. Which one should be used as its base folder?")
                     .arg(installs.size()));
        QCOMPARE(m_fixture->sink.choices.first().options, offers);
    }
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    if (answer >= 0) {
        const QString found = bases.at(answer);
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        // The answer takes effect at once: it is the base folder in use, it is saved, and the
        // install that asked goes on into it.
        QCOMPARE(form1->BaseFolder(), found);
        QCOMPARE(m_fixture->startupFile(), '"' + found.toUtf8() + "\"\r\n");
        // Just the chosen installation may get the crosshair; the others found must stay
        // untouched.
        for (const QString &base : bases)
            QCOMPARE(QFile::exists(base + QStringLiteral("/h_reticle.bmp")), base == found);
    } else {
        // Without an answer the install ends as it would with no game found, and nothing is
        // written to any of the folders.
        QCOMPARE(m_fixture->sink.warnings,
                 QStringList{QStringLiteral("No Tribes base folder is set: choose it in Options")});
        QVERIFY(form1->BaseFolder().isEmpty());
        for (const QString &base : bases)
            QVERIFY(!QFile::exists(base + QStringLiteral("/h_reticle.bmp")));
    }
    // The options window suggests the likeliest folder found.
    WindowFixture::click(main(), "Command4");
    // The same in every row: also where the third was chosen, the first is what Text1 shows.
    QCOMPARE(WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1")->text(), bases.first());
}

void TestMainWindowExtras::optionsOfferFoundInstallations_data()
{
    QTest::addColumn<QStringList>("installs"); // under the home folder, the likeliest first
    // True in the row that looks at the menu while the result is still under way.
    QTest::addColumn<bool>("early");           // the menu opened before the search has reported
    QTest::addColumn<QStringList>("entries");  // the menu's "Found Installations"
    QTest::addColumn<int>("pick");             // the entry clicked, or -1

    QTest::newRow("several, the second picked") << severalInstalls() << false << severalOffers() << 1;
    QTest::newRow("several, the first picked") << severalInstalls() << false << severalOffers() << 0;
    // With nothing to offer, the section still has one entry, disabled, that tells how the search
    // ended.
    QTest::newRow("none found") << QStringList() << false << QStringList{QStringLiteral("None found")} << -1;
    QTest::newRow("before the search has reported")
        << severalInstalls() << true << QStringList{QStringLiteral("Still looking\u2026")} << -1;
}

void TestMainWindowExtras::optionsOfferFoundInstallations()
{
    QFETCH(QStringList, installs);
    QFETCH(bool, early);
    QFETCH(QStringList, entries);
    QFETCH(int, pick);
    layInstalls(installs);
    // Kept to show later that looking at the menu, or picking an entry, saves nothing.
    const QByteArray saved = m_fixture->startupFile();
    QWidget *options = nullptr;
    if (early) {
        // The search's result comes through the event loop: none has run.
        m_fixture->start();
        options = m_fixture->form2();
        // Shown directly and not through the main window, so that no events are handled in between
        // that could bring the result.
        options->show();
    } else {
        m_fixture->startAtMainWindow();
        QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
        WindowFixture::click(main(), "Command4");
        options = m_fixture->form2();
        QVERIFY(QTest::qWaitForWindowExposed(options));
    }
    auto *text1 = WindowFixture::control<QLineEdit>(options, "Text1");
    const QString suggested = text1->text();
    // The hint is there when there is something to pick; with nothing found the tool tip stays
    // empty.
    if (!early)
        QCOMPARE(text1->toolTip(),
                 installs.isEmpty() ? QString() : QStringLiteral("Right-click for the Tribes installations found"));

    // A right click on Text1, as the platform reports it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 5), text1->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(text1, &rightClick);
    // The menu may be deleted once it has closed, and a QPointer turns null then, where a plain
    // pointer would dangle.
    QPointer<QMenu> menu = text1->findChild<QMenu *>(QStringLiteral("Text1Menu"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    // The heading, the entries, a separator and at least one edit action: with three entries that
    // is 6 actions or more, so more than 3 + 2.
    QVERIFY(actions.size() > entries.size() + 2);
    // A section heading is a separator that has a text.
    QVERIFY(actions.first()->isSeparator());
    QCOMPARE(actions.first()->text(), QStringLiteral("Found Installations"));
    QStringList shown;
    // Position 0 is the heading, so the entries run from 1 to their number.
    for (qsizetype i = 1; i <= entries.size(); ++i)
        shown << actions.at(i)->text();
    QCOMPARE(shown, entries);
    // After the section, the usual edit actions.
    QVERIFY(actions.at(entries.size() + 1)->isSeparator());
    QVERIFY(!actions.at(entries.size() + 2)->isSeparator());
    if (pick < 0) {
        // These entries only tell something, so they must not be open to a click.
        for (qsizetype i = 1; i <= entries.size(); ++i)
            QVERIFY(!actions.at(i)->isEnabled());
        menu->close();
        QCOMPARE(text1->text(), suggested);
        QCOMPARE(m_fixture->startupFile(), saved);
        return;
    }

    // One click on the entry puts its base folder in Text1; nothing is saved
    // until "Use this Location".
    const QString chosen = m_fixture->home + QLatin1Char('/') + installs.at(pick) + QStringLiteral("/base");
    // The click below goes by the position of the entry, which counts once the menu is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // One further on because of the heading: pick 1, the second entry, is action 2.
    QAction *entry = actions.at(pick + 1);
    QCOMPARE(entry->toolTip(), QDir::toNativeSeparators(chosen));
    // A real click on the menu, which also closes it, and not just a triggered action.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu || !menu->isVisible());
    QCOMPARE(text1->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(m_fixture->startupFile(), saved);
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    // The program still works with the old folder, although Text1 shows the new one already.
    QCOMPARE(form1->BaseFolder(), m_fixture->base);

    WindowFixture::click(options, "Command1");
    // Both the file and the base folder in use follow the button, so they change together.
    QCOMPARE(m_fixture->startupFile(), '"' + chosen.toUtf8() + "\"\r\n");
    QCOMPARE(form1->BaseFolder(), chosen);
}

void TestMainWindowExtras::driveListOffersPrefixes_data()
{
    QTest::addColumn<QString>("window");
    // Both windows have a drive list and a folder list, and both lists must behave the same.
    QTest::newRow("main window") << "Form1";
    QTest::newRow("options window") << "Form2";
}

void TestMainWindowExtras::driveListOffersPrefixes()
{
#ifndef Q_OS_LINUX
    QSKIP("the home folder and Wine prefixes are offered on Linux");
#endif
    // A home folder with the default prefix, holding the game, and a Proton
    // prefix; the drive list offers both and the home folder after the
    // drives, and each moves the folder list there.
    QFETCH(QString, window);
    layInstalls({QStringLiteral(".wine/drive_c/Dynamix/Tribes")});
    const QString steam = m_fixture->home + QStringLiteral("/.local/share/Steam/steamapps");
    // A Proton prefix lies in a folder named by a number; the manifest with the same number, 1234,
    // gives the name "Tribes", which the label of the drive shows.
    QVERIFY(QDir().mkpath(steam + QStringLiteral("/compatdata/1234/pfx/drive_c")));
    fixture::writeFile(steam + QStringLiteral("/appmanifest_1234.acf"), "\"AppState\" { \"name\" \"Tribes\" }");
    // A hidden folder with no prefix in it and an ordinary one, for the check below of what the
    // home folder lists.
    QVERIFY(QDir().mkpath(m_fixture->home + QStringLiteral("/.cache")));
    QVERIFY(QDir().mkpath(m_fixture->home + QStringLiteral("/Documents")));

    m_fixture->startAtMainWindow();
    // The prefixes offered are looked at after the search has reported.
    QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
    QWidget *shown = main();
    if (window == QLatin1String("Form2")) {
        WindowFixture::click(main(), "Command4");
        shown = m_fixture->form2();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    auto *drive1 = WindowFixture::control<vantori::DriveListBox>(shown, "Drive1");
    auto *dir1 = WindowFixture::control<DirListBox>(shown, "Dir1");
    // The drives differ from machine to machine, so the program is asked for them and only the
    // entries after them are fixed.
    const QStringList drives = vantori::AvailableDrives();
    QStringList labels;
    for (int row = 0; row < drive1->count(); ++row)
        labels << drive1->itemText(row);
    QCOMPARE(labels, drives
                         + QStringList({QStringLiteral("Home (~)"), QStringLiteral("C: (~/.wine)"),
                                        QStringLiteral("C: (Steam: Tribes)")}));
    const QString driveC = m_fixture->home + QStringLiteral("/.wine/drive_c");
    // The label is short for the sake of the list; the tool tip gives the whole path.
    QCOMPARE(drive1->itemData(drive1->findText(QStringLiteral("C: (~/.wine)")), Qt::ToolTipRole).toString(),
             QDir::toNativeSeparators(driveC));
    // The lists start at the process's current folder, on its drive.
    QCOMPARE(drive1->currentText(), vantori::DriveOf(m_fixture->bitmaps));

    // Picked as a player picks it, a prefix moves the lists to its drive C:.
    drive1->setCurrentIndex(drive1->findText(QStringLiteral("C: (~/.wine)")));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(driveC));
    // The folder chosen goes on to the file list in the main window, and to Text1 in the options
    // window, which is looked at instead.
    if (window == QLatin1String("Form1"))
        QCOMPARE(file1()->path(), QDir::toNativeSeparators(driveC));
    else
        QCOMPARE(WindowFixture::control<QLineEdit>(shown, "Text1")->text(), QDir::toNativeSeparators(driveC));
    QCOMPARE(dir1->subfolders(), QStringList{QStringLiteral("Dynamix")});

    // The home folder lists the hidden folders that hold prefixes, no other.
    drive1->setCurrentIndex(drive1->findText(QStringLiteral("Home (~)")));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(m_fixture->home));
    // .local and .wine are there because prefixes lie inside them; .cache is left out, and
    // Documents is listed as any ordinary folder is.
    QCOMPARE(dir1->subfolders(),
             (QStringList{QStringLiteral(".local"), QStringLiteral(".wine"), QStringLiteral("Documents")}));

    // Browsing in the folder list, the drive list names where it is.
    dir1->openRow(dir1->row(dir1->findItems(QStringLiteral(".wine"), Qt::MatchExactly).first()));
    // .wine itself is not yet the prefix's drive, so the home folder is still the nearest place
    // the list can name.
    QCOMPARE(drive1->currentText(), QStringLiteral("Home (~)"));
    dir1->openRow(dir1->row(dir1->findItems(QStringLiteral("drive_c"), Qt::MatchExactly).first()));
    // drive_c lies in the home folder too, but the entry that is closer to it goes first.
    QCOMPARE(drive1->currentText(), QStringLiteral("C: (~/.wine)"));
    dir1->openRow(0);
    // Row 0 leads out of the home folder, where neither extra entry fits any more, so a plain
    // drive is shown again.
    QCOMPARE(drive1->currentText(), drives.first());
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
}

// The tests open windows and menus, so they need the QApplication this creates.
QTEST_MAIN(TestMainWindowExtras)
#include "tst_mainwindowextras.moc"
