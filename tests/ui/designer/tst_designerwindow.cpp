/*
 * Drives the crosshair designer inside the running program, with mouse clicks, key presses and
 * menu actions on its real widgets. A fixture supplies a temporary base folder, the program's
 * windows, and a sink that records warnings, questions and notes and gives the answers. Tests
 * reach the window through designer(), which starts the program when needed; those that start it
 * themselves set m_started first. Expected pixels, codes and files are worked out from the
 * built-in presets with the same DesignBitmap and EncodeShareCode that the program offers, so the
 * tests compare the window with those functions, not with stored data.
 */
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "designerwindow.h"
#include "designfile.h"
#include "framebox.h"
#include "gallerywindow.h"
#include "keptcopies.h"
#include "previewbackground.h"
#include "previewbox.h"
#include "sharecode.h"
#include "startarguments.h"
#include "twips.h"
#include "windowfixture.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace vantori;

namespace {

// Looks a built-in design up by its id. An unknown id gives a default design and no failure, so a
// mistyped id shows up only in the comparisons made with it.
CrosshairDesign preset(const QString &id)
{
    for (const DesignPreset &p : DesignPresets()) {
        if (p.id == id)
            return p.design;
    }
    return {};
}

// Gives empty bytes when the file can't be opened, so a missing file fails the comparison with the
// expected bitmap and needs no check of its own.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The designer in the program: opened from the main window, the gallery
// and the command line; its controls, its preview, its codes through the
// clipboard, and its Save and Install on real files.
class TestDesignerWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensFromTheMainWindowAndTheGallery_data();
    void opensFromTheMainWindowAndTheGallery();
    void opensFromTheCommandLine();
    void hiddenWithTheMainWindow();
    void previewFollowsTheControls_data();
    void previewFollowsTheControls();
    void previewZoomsAndCentresLikeTheMainWindow();
    void everySettingIsReachedByTabAndNamed();
    void codeGoesThroughTheClipboard();
    void refusedCodeLeavesTheDesign();
    void saveWritesTheBitmapAndAsksBeforeReplacing();
    void installSavesInstallsAndKeepsTheOldCrosshair();

private:
    // The designer of the running program, saving in the test's folder;
    // the program is started when it is not yet.
    DesignerWindow *designer();
    void openFromMenu();
    // The installed crosshair, which Install replaces in the base folder.
    QString crosshair() const { return m_fixture->base + QStringLiteral("/h_reticle.bmp"); }

    std::unique_ptr<WindowFixture> m_fixture;
    // Not created by init(): saving has to make it, parent folder included.
    QString m_saveFolder;
    // Whether the fixture's program is running. A test that calls start() or startAtMainWindow()
    // itself must set this before its first designer(), or designer() would start the program a
    // second time.
    bool m_started = false;
};

// Writes a startup file naming the fixture's base folder, in its quoted form, before any test
// starts the program.
void TestDesignerWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
    m_saveFolder = m_fixture->root + QStringLiteral("/Pictures/Crosshairs");
}

// Meant to be called over and over as the way to the window. It does not show the window, and it
// sets the save folder on each call, so nothing is saved outside the test's folder.
DesignerWindow *TestDesignerWindow::designer()
{
    if (!m_started)
        m_fixture->start();
    m_started = true;
    DesignerWindow *window = m_fixture->flow().designerWindow();
    window->setSaveFolder(m_saveFolder);
    return window;
}

// The test object lives through all the tests, so the flag has to be cleared along with the
// fixture, or the next designer() would find a program that was never started.
void TestDesignerWindow::cleanup()
{
    m_started = false;
    m_fixture.reset();
}

// Chooses the entry in the preview frame's menu by its object name, then checks its text apart
// from that. A failed check here returns from this helper alone; the calling test runs on until a
// check of its own fails.
void TestDesignerWindow::openFromMenu()
{
    auto *frame = WindowFixture::control<FrameBox>(m_fixture->form1(), "Frame2");
    QVERIFY(frame);
    QAction *make = nullptr;
    for (QAction *action : frame->actions()) {
        if (action->objectName() == QLatin1String("makeCrosshairAction"))
            make = action;
    }
    if (!make)
        QFAIL("the preview frame's menu has no \"Make a Crosshair…\"");
    QCOMPARE(make->text(), QStringLiteral("Make a Crosshair\u2026"));
    make->trigger();
}

void TestDesignerWindow::opensFromTheMainWindowAndTheGallery_data()
{
    QTest::addColumn<bool>("fromGallery");
    QTest::newRow("preview frame's menu") << false;
    QTest::newRow("gallery's button") << true;
}

void TestDesignerWindow::opensFromTheMainWindowAndTheGallery()
{
    QFETCH(bool, fromGallery);
    m_started = true;
    m_fixture->startAtMainWindow();
    // The window exists before it is asked for, but hidden; otherwise the wait at the end would
    // prove nothing.
    QVERIFY(!designer()->isVisible());
    if (fromGallery) {
        GalleryWindow *gallery = m_fixture->flow().galleryWindow();
        gallery->show();
        auto *button = gallery->findChild<QPushButton *>(QStringLiteral("makeCrosshair"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        openFromMenu();
    }
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    // The designer opens beside the main window and does not take its place.
    QVERIFY(m_fixture->form1()->isVisible());
}

void TestDesignerWindow::opensFromTheCommandLine()
{
    const StartArguments read = ReadStartArguments({QStringLiteral("vantori"), QStringLiteral("--designer")});
    QCOMPARE(read.ask, StartArguments::Ask::Start);
    QVERIFY(read.designer);
    // Without the switch the flag stays off, so a plain start does not bring up the designer.
    QVERIFY(!ReadStartArguments({QStringLiteral("vantori")}).designer);
    m_started = true;
    m_fixture->start();
    // The parsed flag is handed over by hand, while the splash window is still up. The designer is
    // then expected once the click on the splash has led to the main window.
    m_fixture->flow().openDesignerAtStart(read.designer);
    WindowFixture::click(m_fixture->splash(), "Command1");
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture->form1()));
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
}

void TestDesignerWindow::hiddenWithTheMainWindow()
{
    m_started = true;
    m_fixture->startAtMainWindow();
    openFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    WindowFixture::click(m_fixture->form1(), "Command4"); // Options
    QTRY_VERIFY(m_fixture->form2()->isVisible());
    // Checked without waiting: by the time the options window is visible, the designer must
    // already be hidden.
    QVERIFY(!designer()->isVisible());
    WindowFixture::click(m_fixture->form2(), "Command2"); // Close
    QTRY_VERIFY(m_fixture->form1()->isVisible());
    // Closing the options brings back the main window and the designer with it, with no new
    // request from the menu.
    QTRY_VERIFY(designer()->isVisible());
}

// One control moved as a player moves it, and the preview's pixel at a
// point that shows whether the drawing followed: x, y in the picture.
void TestDesignerWindow::previewFollowsTheControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("drawn");
    // The classic cross: 31 pixels, centre (15, 15), arms 7 long.
    QTest::newRow("cross as it starts: tip") << QString() << 0 << QPoint(22, 15) << true;
    QTest::newRow("cross as it starts: past the tip") << QString() << 0 << QPoint(23, 15) << false;
    // The tip moves from 15 + 7 = 22 to 15 + 10 = 25.
    QTest::newRow("longer arms") << "crossLengthSlider" << 10 << QPoint(25, 15) << true;
    // A gap of 2 pushes the arms outwards without shortening them: the centre goes empty and the
    // tip lands on 15 + 2 + 7 = 24, as the next row checks.
    QTest::newRow("a gap empties the centre") << "crossGapSpin" << 2 << QPoint(15, 15) << false;
    QTest::newRow("a gap moves the tip out") << "crossGapSpin" << 2 << QPoint(24, 15) << true;
    // An arm 3 thick about row 15 covers rows 14 to 16, so a point one row below the centre line
    // turns green.
    QTest::newRow("thicker arms") << "crossThicknessSpin" << 3 << QPoint(20, 16) << true;
    QTest::newRow("top arm off") << "arm1Box" << 0 << QPoint(15, 10) << false;
    QTest::newRow("cross off") << "crossBox" << 0 << QPoint(18, 15) << false;
    // The second row shows this same point, one past the tip, undrawn with the cross alone, so
    // only the circle can have painted it.
    QTest::newRow("circle on") << "circleBox" << 1 << QPoint(23, 15) << true;
    QTest::newRow("diagonals on") << "diagonalsBox" << 1 << QPoint(18, 18) << true;
    // 15 pixels put the centre at (7, 7), and the arm of 7 then ends at x = 14, the last column.
    QTest::newRow("smaller picture") << "sizeSpin" << 15 << QPoint(14, 7) << true;
}

void TestDesignerWindow::previewFollowsTheControls()
{
    QFETCH(QString, control);
    QFETCH(int, value);
    QFETCH(QPoint, point);
    QFETCH(bool, drawn);
    designer()->setDesign(preset(QStringLiteral("cross")));
    designer()->show();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    if (!control.isEmpty()) {
        QWidget *widget = designer()->findChild<QWidget *>(control);
        QVERIFY2(widget, qPrintable(control));
        // The kind of widget decides how the value is entered; for a check box it is 0 or 1, and a
        // box already in that state is left alone, as a click would flip it. The click lands near
        // the left edge, on the box itself, since a check box ignores clicks beyond its label.
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            if (box->isChecked() != bool(value))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
            slider->setFocus();
            // Works upwards only: a row with a value below the starting one would press no key and
            // leave the slider where it was.
            while (slider->value() < value)
                QTest::keyClick(slider, Qt::Key_Right);
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            spin->setFocus();
            // Selects the old number so that the typed digits replace it instead of joining it.
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QString::number(value));
        }
    }
    const QImage picture = designer()->picture();
    QVERIFY(!picture.isNull());
    const QRgb green = qRgb(0, 255, 0);
    // Both sides are true or false, so a row expecting "not drawn" passes on any colour but pure
    // green.
    QCOMPARE(picture.pixel(point) == green, drawn);
    // What is shown is what would be written.
    QImage written;
    // The bitmap is decoded again, and both pictures are brought to one pixel format, so the
    // comparison is about colours and not about how each is stored.
    QVERIFY(written.loadFromData(DesignBitmap(designer()->design()), "BMP"));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

void TestDesignerWindow::previewZoomsAndCentresLikeTheMainWindow()
{
    designer()->setDesign(preset(QStringLiteral("cross"))); // 31 pixels
    designer()->show();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    auto *frame = designer()->findChild<FrameBox *>(QStringLiteral("designerPreviewFrame"));
    auto *box = designer()->findChild<PreviewBox *>(QStringLiteral("designerPicture"));
    auto *zoom = designer()->findChild<QComboBox *>(QStringLiteral("previewZoom"));
    auto *background = designer()->findChild<QComboBox *>(QStringLiteral("previewBackground"));
    QVERIFY(frame && box && zoom && background);
    QCOMPARE(background->currentData().toInt(), int(PreviewBackground::GameScene));

    zoom->setFocus();
    // End picks the last entry of the list.
    QTest::keyClick(zoom, Qt::Key_End); // 4x
    QCOMPARE(box->zoom(), 4);
    // 31 pixels at 4x make 124 each way.
    QCOMPARE(box->zoomedSize(), QSize(124, 124));
    // CentrePreview works in twips and the widgets in pixels, so sizes are converted going in and
    // the position coming out. Comparing with the same function the other way round would hide a
    // difference in rounding.
    const QPoint centred = CentrePreview(PixelsToTwips(frame->width()), PixelsToTwips(frame->height()),
                                         PixelsToTwips(box->width()), PixelsToTwips(box->height()));
    QCOMPARE(box->pos(), QPoint(TwipsToPixels(centred.x()), TwipsToPixels(centred.y())));

    // The frame's own menu and the list agree.
    auto *black = frame->findChild<QAction *>(QStringLiteral("backgroundBlackAction"));
    QVERIFY(black);
    // Chosen in the menu, read from the list: the two must show one shared setting.
    black->trigger();
    QCOMPARE(background->currentData().toInt(), int(PreviewBackground::Black));
}

void TestDesignerWindow::everySettingIsReachedByTabAndNamed()
{
    designer()->show();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    designer()->activateWindow();
    QList<QWidget *> wanted;
    for (QWidget *child : designer()->findChildren<QWidget *>()) {
        // A spin box holds a line edit of its own as a child. It is left out here, and the spin
        // box stands for it.
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(designer())
            && !qobject_cast<QAbstractSpinBox *>(child->parentWidget()))
            wanted.append(child);
    }
    // Guards the loops below: if the search found next to nothing they would pass without checking
    // much, and first() needs a list that isn't empty.
    QVERIFY(wanted.size() > 30);
    // Tab pressed as a player presses it, from the first control round.
    wanted.first()->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(wanted.first()->hasFocus());
    QSet<QWidget *> reached;
    // Twice as many presses as controls, so 40 controls would get 80. That leaves room for stops
    // that aren't in the list and for coming round to the start again.
    for (int i = 0; i < wanted.size() * 2; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Focus inside a spin box counts as the spin box, to match how the list was built.
        if (qobject_cast<QAbstractSpinBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        reached.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget *widget : std::as_const(wanted)) {
        QVERIFY2(reached.contains(widget), qPrintable(widget->objectName()));
        // These kinds need an accessible name for screen readers; other widgets are checked for
        // being reached alone.
        if (qobject_cast<QSlider *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
            || qobject_cast<QCheckBox *>(widget))
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
}

void TestDesignerWindow::codeGoesThroughTheClipboard()
{
    designer()->show();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    designer()->setDesign(preset(QStringLiteral("gap")));
    QTest::mouseClick(designer()->findChild<QPushButton *>(QStringLiteral("copyCode")), Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), EncodeShareCode(preset(QStringLiteral("gap"))));

    // Another design is loaded first, so that the paste has something to change.
    designer()->setDesign(preset(QStringLiteral("dot")));
    // The two blanks in front stand for a carelessly copied code; loading must ignore them.
    QApplication::clipboard()->setText(QStringLiteral("  ") + EncodeShareCode(preset(QStringLiteral("circle"))));
    // Ctrl+V loads it even with a spin box in focus.
    auto *spin = designer()->findChild<QSpinBox *>(QStringLiteral("sizeSpin"));
    designer()->activateWindow();
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(designer()->design() == preset(QStringLiteral("circle")));
    // The spin box has to show the loaded size, not just the design behind it. It had the focus
    // when the key came, so this also shows that the paste did not go into its text.
    QCOMPARE(spin->value(), preset(QStringLiteral("circle")).size);

    QApplication::clipboard()->setText(EncodeShareCode(preset(QStringLiteral("t"))));
    QTest::mouseClick(designer()->findChild<QPushButton *>(QStringLiteral("pasteCode")), Qt::LeftButton);
    QVERIFY(designer()->design() == preset(QStringLiteral("t")));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestDesignerWindow::refusedCodeLeavesTheDesign()
{
    designer()->setDesign(preset(QStringLiteral("gap")));
    const QString code = EncodeShareCode(preset(QStringLiteral("circle")));
    // The first 20 characters alone, as when part of a code was missed in copying.
    QApplication::clipboard()->setText(code.left(20));
    designer()->pasteCode();
    QCOMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY2(m_fixture->sink.warnings.first().contains(QLatin1String("cut short")),
             qPrintable(m_fixture->sink.warnings.first()));
    QVERIFY(designer()->design() == preset(QStringLiteral("gap")));
    // The controls are checked as well as the design: a code taken in halfway could change one and
    // not the other.
    QCOMPARE(designer()->findChild<QSpinBox *>(QStringLiteral("sizeSpin"))->value(),
             preset(QStringLiteral("gap")).size);
}

void TestDesignerWindow::saveWritesTheBitmapAndAsksBeforeReplacing()
{
    QString suggested;
    // Not const: the chooser hands back a copy of it.
    QString path = m_saveFolder + QStringLiteral("/mine");
    // Stands in for the file dialog, which would block the test. It holds references to two
    // locals, so it must not be called once this function has returned.
    designer()->setSavePathChooser([&suggested, &path](const QString &offered) {
        suggested = offered;
        return path;
    });
    designer()->setDesign(preset(QStringLiteral("gap")));
    designer()->save();
    // In Qt's form, which the file dialog takes; it shows the name alone.
    QCOMPARE(suggested,
             m_saveFolder + QLatin1Char('/') + EncodeShareCode(preset(QStringLiteral("gap"))) + QStringLiteral(".bmp"));
    QVERIFY(QFileInfo(m_saveFolder).isDir());
    // The chosen path had no ending, and the file is found with .bmp added. The question further
    // down names mine.bmp, so the check for an existing file has to use the completed name.
    QCOMPARE(readAll(path + QStringLiteral(".bmp")), DesignBitmap(preset(QStringLiteral("gap"))));
    QVERIFY(m_fixture->sink.questionsNoByDefault.isEmpty());

    designer()->setDesign(preset(QStringLiteral("t")));
    // Refusing leaves the first bitmap on disk. Saving again with the answer turned to yes then
    // writes the new design over it.
    m_fixture->sink.answer = false;
    designer()->save();
    QCOMPARE(m_fixture->sink.questionsNoByDefault.size(), 1);
    QVERIFY(m_fixture->sink.questionsNoByDefault.first().contains(QLatin1String("mine.bmp already exists")));
    QCOMPARE(readAll(path + QStringLiteral(".bmp")), DesignBitmap(preset(QStringLiteral("gap"))));
    m_fixture->sink.answer = true;
    designer()->save();
    QCOMPARE(readAll(path + QStringLiteral(".bmp")), DesignBitmap(preset(QStringLiteral("t"))));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestDesignerWindow::installSavesInstallsAndKeepsTheOldCrosshair()
{
    // Put in place before the program starts, with bytes that are no bitmap, so the kept copy
    // can't be confused with anything the designer draws.
    QFile old(crosshair());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older crosshair");
    old.close();
    m_started = true;
    m_fixture->startAtMainWindow();
    openFromMenu();
    QVERIFY(QTest::qWaitForWindowExposed(designer()));
    designer()->setDesign(preset(QStringLiteral("circle")));
    // Set up before the click so that it is listening from the start. wait() counts a signal only
    // if it comes during the wait, so the install has to finish from the event loop, after the
    // click has returned.
    QSignalSpy done(designer(), &DesignerWindow::crosshairInstalled);
    QTest::mouseClick(designer()->findChild<QPushButton *>(QStringLiteral("install")), Qt::LeftButton);
    QVERIFY(done.wait());
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    const QByteArray bitmap = DesignBitmap(preset(QStringLiteral("circle")));
    QCOMPARE(readAll(crosshair()), bitmap);
    // Install also saves the design in the save folder, under the name DesignFileName gives it,
    // with the same bytes as the installed file.
    QCOMPARE(readAll(m_saveFolder + u'/' + DesignFileName(preset(QStringLiteral("circle")))), bitmap);
    // The replaced crosshair must be kept exactly once, with its old bytes, and be listed for this
    // base folder.
    const QList<KeptCrosshair> kept = KeptCrosshairs(m_fixture->base,
                                                     ProgramFolders{m_fixture->programFolder, QString()});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readAll(kept.first().path), QByteArray("an older crosshair"));
    QVERIFY(m_fixture->sink.notes.last().startsWith(QLatin1String("Installed ")));
}

QTEST_MAIN(TestDesignerWindow)
#include "tst_designerwindow.moc"
