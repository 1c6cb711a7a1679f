/*
 * Checks the splash and options windows, and the frames and picture boxes of the main window, as
 * the user meets them: positions, borders, captions, Tab order and the path text. Each test starts
 * the program afresh in init() and reaches later windows by clicking through from the splash
 * window. Table-driven tests name a window and a control, and window() turns the first name into
 * the widget to search. Focus checks need an active window, so they wait for activation before
 * sending keys.
 */
#include "dirlistbox.h"
#include "filelistbox.h"
#include "framebox.h"
#include "twips.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using vantori::DirListBox;

// The splash and options windows: layout, captions, focus, and how the
// options window's text follows the folder list.
class TestSplashAndOptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void framesDrawTheirBorderAroundTheirControls_data();
    void framesDrawTheirBorderAroundTheirControls();
    void pictureBoxesShowTheirFocus_data();
    void pictureBoxesShowTheirFocus();
    void splashWindow();
    void splashFocusStaysOnItsButtons();
    void optionsWindow();
    void optionsFocusOrder();
    void folderListOverwritesTypedText();
    void longLocationShowsItsStart();

private:
    QWidget *showOptions();
    QWidget *window(const QString &name);

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestSplashAndOptions::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    // Has to come before start(), so that the options window opens with a location saved earlier.
    m_fixture->writeStartupFile("\"/saved\"\r\n");
    m_fixture->start();
}

void TestSplashAndOptions::cleanup()
{
    m_fixture.reset();
}

QWidget *TestSplashAndOptions::showOptions()
{
    WindowFixture::click(m_fixture->splash(), "Command1");
    WindowFixture::click(m_fixture->form1(), "Command4");
    QWidget *options = m_fixture->form2();
    // Later steps depend on keyboard focus, which an inactive window does not get. The failure is
    // only reported here, as QVERIFY cannot leave a function that returns a pointer.
    if (!QTest::qWaitForWindowActive(options))
        qWarning("options window not active");
    return options;
}

QWidget *TestSplashAndOptions::window(const QString &name)
{
    if (name == QLatin1String("frmSplash"))
        return m_fixture->splash();
    // Any name other than the two tested for gives the options window; the tables use "Form2" for
    // it.
    return name == QLatin1String("Form1") ? m_fixture->form1() : m_fixture->form2();
}

void TestSplashAndOptions::layout_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    // Position and size in twips, 1440 to the inch. At 96 dots per inch that is 15 to a pixel, so
    // a 1215 x 495 button comes to 81 x 33 pixels.
    QTest::addColumn<QRect>("twips");
    const QString splash = QStringLiteral("frmSplash");
    const QString options = QStringLiteral("Form2");
    QTest::newRow("splash Command2") << splash << QStringLiteral("Command2") << QRect(5400, 2520, 1215, 495);
    QTest::newRow("splash Command1") << splash << QStringLiteral("Command1") << QRect(5400, 1440, 1215, 495);
    QTest::newRow("splash Frame1") << splash << QStringLiteral("Frame1") << QRect(150, 60, 7080, 4050);
    QTest::newRow("splash Label2") << splash << QStringLiteral("Label2") << QRect(4560, 3720, 2415, 255);
    QTest::newRow("splash Label1") << splash << QStringLiteral("Label1") << QRect(4560, 3480, 2295, 255);
    QTest::newRow("splash imgLogo") << splash << QStringLiteral("imgLogo") << QRect(120, 240, 4335, 3705);
    QTest::newRow("options Picture1") << options << QStringLiteral("Picture1") << QRect(3840, 1200, 3810, 3810);
    QTest::newRow("options Command2") << options << QStringLiteral("Command2") << QRect(5760, 600, 2055, 495);
    QTest::newRow("options Command1") << options << QStringLiteral("Command1") << QRect(3600, 600, 2055, 495);
    QTest::newRow("options Text1") << options << QStringLiteral("Text1") << QRect(3600, 120, 4215, 375);
    QTest::newRow("options Frame1") << options << QStringLiteral("Frame1") << QRect(0, 0, 3495, 5055);
    QTest::newRow("options Dir1") << options << QStringLiteral("Dir1") << QRect(120, 600, 3255, 4140);
    QTest::newRow("options Drive1") << options << QStringLiteral("Drive1") << QRect(120, 240, 3255, 315);
}

void TestSplashAndOptions::layout()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // The fetched string hides the member function of the same name, hence this->.
    auto *widget = this->window(window)->findChild<QWidget *>(name);
    QVERIFY(widget);
    // geometry() is relative to the parent widget, so moving a control into another parent changes
    // the expected numbers even if it looks the same on screen.
    QCOMPARE(widget->geometry(), vantori::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void TestSplashAndOptions::framesDrawTheirBorderAroundTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    // Also chooses the branch of the test: a frame with an empty caption must have an unbroken
    // border at its very top.
    QTest::addColumn<QString>("caption");
    QTest::newRow("splash Frame1") << QStringLiteral("frmSplash") << QStringLiteral("Frame1") << QString();
    QTest::newRow("main Frame1") << QStringLiteral("Form1") << QStringLiteral("Frame1")
                                 << QStringLiteral("File Selection");
    QTest::newRow("main Frame2") << QStringLiteral("Form1") << QStringLiteral("Frame2") << QStringLiteral("Preview");
    QTest::newRow("options Frame1") << QStringLiteral("Form2") << QStringLiteral("Frame1")
                                    << QStringLiteral("Tribes Base Folder Location");
}

// The border runs along the frame's own rectangle, the caption sits on its
// top line a little in from the left, and every control placed in the
// frame lies within the border, below its top line.
void TestSplashAndOptions::framesDrawTheirBorderAroundTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The main and options windows build their controls when first shown.
    if (window == QLatin1String("Form1"))
        WindowFixture::click(m_fixture->splash(), "Command1");
    else if (window == QLatin1String("Form2"))
        showOptions();
    auto *frame = this->window(window)->findChild<vantori::FrameBox *>(name);
    QVERIFY(frame);
    QCOMPARE(frame->title(), caption);

    const QRect border = frame->borderRect();
    const QRect band = frame->captionRect();
    QCOMPARE(border.left(), 0);
    // The right edge of a QRect is left + width - 1, so in a frame 100 pixels wide the border ends
    // at column 99.
    QCOMPARE(border.right(), frame->width() - 1);
    QCOMPARE(border.bottom(), frame->height() - 1);
    if (caption.isEmpty()) {
        QVERIFY(band.isEmpty());
        QCOMPARE(border.top(), 0);
    } else {
        QCOMPARE(band.top(), 0);
        // Leaves a piece of the top line visible to the left of the caption.
        QVERIFY(band.left() > border.left() + 2);
        QVERIFY(band.right() < frame->width() - 1);
        // The top line runs through the middle of the caption: a band from row 0 to row 15 has its
        // centre at row 7, and the border starts there.
        QCOMPARE(border.top(), band.center().y());
        // The band must hold the whole caption, as the line is erased only behind the band.
        QVERIFY(frame->fontMetrics().horizontalAdvance(caption) <= band.width());
    }

    // Only direct children, because the geometry of deeper ones is measured from their own parents
    // and could not be compared with this border.
    const QList<QWidget *> controls = frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (const QWidget *control : controls) {
        // Its context menus are windows of their own.
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        // The border takes two pixels on each side. In a frame 100 pixels wide columns 0, 1, 98
        // and 99 belong to it, so a control may cover columns 2 to 97.
        QVERIFY2(place.left() >= border.left() + 2 && place.right() <= border.right() - 2
                     && place.top() >= border.top() + 2 && place.bottom() <= border.bottom() - 2,
                 qPrintable(control->objectName()));
    }

    // Drawn without its children: the border's dark line at the edges and
    // along the top, erased behind the caption.
    QImage drawn(frame->size(), QImage::Format_RGB32);
    // A colour the frame does not use, so a pixel left unpainted cannot pass for the border or the
    // background.
    drawn.fill(Qt::magenta);
    // Naming only DrawWindowBackground drops DrawChildren, which render() has by default; a
    // control could otherwise cover a sampled pixel.
    frame->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
    QCOMPARE(drawn.pixel(0, frame->height() / 2), dark);
    // On the right and at the bottom the dark line is the last but one pixel, where on the left it
    // is the first.
    QCOMPARE(drawn.pixel(frame->width() - 2, frame->height() / 2), dark);
    QCOMPARE(drawn.pixel(frame->width() / 2, frame->height() - 2), dark);
    // Four pixels in from the left is still short of the caption, so the line must be there in
    // frames with and without one.
    QCOMPARE(drawn.pixel(border.left() + 4, border.top()), dark);
    // Inside the band the same row shows the frame's background colour in place of the dark line.
    if (!caption.isEmpty())
        QCOMPARE(drawn.pixel(band.left() + 1, border.top()), frame->palette().color(frame->backgroundRole()).rgb());
}

void TestSplashAndOptions::pictureBoxesShowTheirFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("main Picture1, the preview") << QStringLiteral("Form1") << QStringLiteral("Picture1");
    QTest::newRow("main Picture2, the banner") << QStringLiteral("Form1") << QStringLiteral("Picture2");
    QTest::newRow("options Picture1, the logo") << QStringLiteral("Form2") << QStringLiteral("Picture1");
}

// A label draws no focus of its own: the box looks different with the
// focus than without it.
void TestSplashAndOptions::pictureBoxesShowTheirFocus()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QWidget *shown = nullptr;
    if (window == QLatin1String("Form1")) {
        // The preview needs a picture to show, so a bitmap is saved before the main window opens
        // and is selected below.
        m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 40, 30);
        WindowFixture::click(m_fixture->splash(), "Command1");
        shown = m_fixture->form1();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        auto *files = WindowFixture::control<vantori::FileListBox>(shown, "File1");
        // The selection itself is retried until the list has picked up the file and accepts the
        // name.
        QTRY_VERIFY(files->selectFileName(QStringLiteral("pick.bmp")));
    } else {
        shown = showOptions();
    }
    auto *box = WindowFixture::control<QWidget>(shown, qPrintable(name));
    QTRY_VERIFY(box->isVisible());
    // Without this flag the Tab key would pass the box by, and its focus drawing would never be
    // seen.
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    // The box may have the focus already; dropping it first gives a true picture of the unfocused
    // state.
    box->clearFocus();
    QTRY_VERIFY(!box->hasFocus());
    const QImage without = box->grab().toImage();
    // Given with the Tab reason, as the keyboard would, in case the drawing depends on how the
    // focus came.
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    // Grabbed anew on each try, so a repaint that comes a little late still counts.
    QTRY_VERIFY(box->grab().toImage() != without);
}

void TestSplashAndOptions::splashWindow()
{
    QWidget *splash = m_fixture->splash();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    // A tool window stays out of the task bar.
    QCOMPARE(splash->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    auto *client = splash->findChild<QWidget *>(QStringLiteral("client"));
    // The size is that of the inner client widget, not of the window around it.
    QCOMPARE(client->size(), QSize(492, 283));
    QCOMPARE(WindowFixture::control<QPushButton>(splash, "Command1")->text(), QStringLiteral("Proceed"));
    QCOMPARE(WindowFixture::control<QPushButton>(splash, "Command2")->text(), QStringLiteral("Exit"));
    QCOMPARE(WindowFixture::control<QLabel>(splash, "lblVersion")->text(), QStringLiteral("Beta Test Version"));
    QCOMPARE(WindowFixture::control<QLabel>(splash, "lblPlatform")->text(), QStringLiteral("Windows 9x"));
    QVERIFY(WindowFixture::control<QLabel>(splash, "Label1")->text().startsWith(QStringLiteral("Contact: ")));
    QVERIFY(WindowFixture::control<vantori::FrameBox>(splash, "Frame1")->title().isEmpty());
    auto *logo = WindowFixture::control<QLabel>(splash, "imgLogo");
    QVERIFY(logo->hasScaledContents());
    // The pixmap already has the label's size, so the scaling set above has nothing left to
    // stretch.
    QCOMPARE(logo->pixmap().size(), logo->size());
    // The contact lines are read whole, not cut off at the label's edge.
    for (const char *name : {"Label1", "Label2"}) {
        auto *label = WindowFixture::control<QLabel>(splash, name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    for (const char *name : {"lblVersion", "lblPlatform"}) {
        auto *label = WindowFixture::control<QLabel>(splash, name);
        QVERIFY(label->alignment() & Qt::AlignRight);
        // The label is exactly as large as its text needs, so a longer text must make the label
        // grow.
        QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->font().bold(), true);
    }
}

void TestSplashAndOptions::splashFocusStaysOnItsButtons()
{
    QWidget *splash = m_fixture->splash();
    QVERIFY(QTest::qWaitForWindowActive(splash));
    // Retried, because the focus can arrive slightly after the window becomes active.
    QTRY_COMPARE(QApplication::focusWidget(), WindowFixture::control<QWidget>(splash, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WindowFixture::control<QWidget>(splash, "Command2"));
    // The second Tab returns to the first button, which shows that nothing else in the window
    // takes the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WindowFixture::control<QWidget>(splash, "Command1"));
}

void TestSplashAndOptions::optionsWindow()
{
    QWidget *options = showOptions();
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(options->size(), QSize(529, 342));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(options->minimumSize(), options->maximumSize());
    // Neither a close button nor a system menu is offered in the title bar.
    QVERIFY(!(options->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(WindowFixture::control<QPushButton>(options, "Command1")->text(), QStringLiteral("Use this Location"));
    QCOMPARE(WindowFixture::control<QPushButton>(options, "Command2")->text(), QStringLiteral("Close"));
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(options, "Frame1")->title(),
             QStringLiteral("Tribes Base Folder Location"));
    auto *logo = WindowFixture::control<QLabel>(options, "Picture1");
    // The box is 3810 twips wide, 254 pixels at 15 twips each, so the 250 pixel logo fits with 2
    // pixels to spare on each side, unscaled.
    QCOMPARE(logo->pixmap().size(), QSize(250, 250));
    QVERIFY(!logo->hasScaledContents());
}

void TestSplashAndOptions::optionsFocusOrder()
{
    QWidget *options = showOptions();
    // No widget may have the focus while the window is being activated, so the null case gives an
    // empty name and the comparison is tried again.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 QStringLiteral("Drive1"));
    // The full circle from Drive1 back to Drive1: six Tabs, one for each control that takes the
    // focus.
    const QStringList expected{QStringLiteral("Dir1"),     QStringLiteral("Text1"),    QStringLiteral("Command1"),
                               QStringLiteral("Command2"), QStringLiteral("Picture1"), QStringLiteral("Drive1")};
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Names are gathered and compared at the end, so a failure covers the whole order and not
        // just the first wrong step.
        seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    QCOMPARE(seen, expected);
    QVERIFY(options->isVisible());
}

void TestSplashAndOptions::folderListOverwritesTypedText()
{
    const QString folder = m_fixture->root + QStringLiteral("/Tribes");
    QWidget *options = showOptions();
    auto *text = WindowFixture::control<QLineEdit>(options, "Text1");
    auto *dir1 = WindowFixture::control<DirListBox>(options, "Dir1");
    // Read from the list and not assumed, since the list need not stand at the saved location.
    const QString before = dir1->path();

    // Typing does not move the list ...
    text->clear();
    QTest::keyClicks(text, QStringLiteral("/typed"));
    QCOMPARE(dir1->path(), before);
    // ... and moving the list replaces the typing.
    QVERIFY(dir1->setPath(folder));
    QCOMPARE(text->text(), QDir::toNativeSeparators(folder));
    // Editing after browsing is what gets saved.
    text->setText(folder + QStringLiteral("/base"));
    WindowFixture::click(options, "Command1");
    // The text is set with forward slashes and reaches the file unchanged, quoted and ended by CR
    // LF; the list's own folder, one level up, is not what is saved.
    QCOMPARE(m_fixture->startupFile(), '"' + (folder + QStringLiteral("/base")).toUtf8() + "\"\r\n");
}

// The drive and the first folders are what tell one location from another.
void TestSplashAndOptions::longLocationShowsItsStart()
{
    const QString folder = m_fixture->root
                           + QStringLiteral(
                               "/a folder with a rather long name/and another one below it/Dynamix/Tribes");
    // The folder is created for real, so that the list has somewhere to move to.
    QVERIFY(QDir().mkpath(folder));
    QWidget *options = showOptions();
    auto *text = WindowFixture::control<QLineEdit>(options, "Text1");
    // Guards the test itself: a path that fits the field would show its start wherever the cursor
    // stood.
    QVERIFY(text->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(folder)) > text->width());
    QVERIFY(WindowFixture::control<DirListBox>(options, "Dir1")->setPath(folder));
    QCOMPARE(text->text(), QDir::toNativeSeparators(folder));
    // Setting the text of a line edit leaves the cursor at the end and scrolls there, so the
    // window has to move it back to 0.
    QCOMPARE(text->cursorPosition(), 0);
}

QTEST_MAIN(TestSplashAndOptions)
#include "tst_splashandoptions.moc"
