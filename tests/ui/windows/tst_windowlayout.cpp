#include "filelistbox.h"
#include "framebox.h"
#include "twips.h"
#include "windowtest.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The three windows side by side: where each control sits, the size each
// window is fixed at, the frames' borders, how picture boxes show the
// focus, the order Tab walks their controls in, and the name each control
// gives a screen reader.
class TestWindowLayout : public WindowTest
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void windowSize_data();
    void windowSize();
    void framesDrawTheirBorderAroundTheirControls_data();
    void framesDrawTheirBorderAroundTheirControls();
    void pictureBoxesShowTheirFocus_data();
    void pictureBoxesShowTheirFocus();
    void focusOrder_data();
    void focusOrder();
    void everyControlHasAnAccessibleName();

private:
    QWidget *open(const QString &window);
};

QWidget *TestWindowLayout::open(const QString &window)
{
    // Each window as the player reaches it: the splash at start, the main
    // window past "Proceed", the options through the main window's button.
    if (window == QLatin1String("frmSplash")) {
        m_fixture->start();
        return m_fixture->splash();
    }
    m_fixture->startAtMainWindow();
    if (window == QLatin1String("Form1"))
        return m_fixture->form1();
    WindowFixture::click(m_fixture->form1(), "Command4");
    return m_fixture->form2();
}

void TestWindowLayout::layout_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height
    const QString splash = QStringLiteral("frmSplash");
    const QString main = QStringLiteral("Form1");
    const QString options = QStringLiteral("Form2");
    QTest::newRow("splash Command2") << splash << QStringLiteral("Command2") << QRect(5400, 2520, 1215, 495);
    QTest::newRow("splash Command1") << splash << QStringLiteral("Command1") << QRect(5400, 1440, 1215, 495);
    QTest::newRow("splash Frame1") << splash << QStringLiteral("Frame1") << QRect(150, 60, 7080, 4050);
    QTest::newRow("splash Label2") << splash << QStringLiteral("Label2") << QRect(4560, 3720, 2415, 255);
    QTest::newRow("splash Label1") << splash << QStringLiteral("Label1") << QRect(4560, 3480, 2295, 255);
    QTest::newRow("splash imgLogo") << splash << QStringLiteral("imgLogo") << QRect(120, 240, 4335, 3705);
    QTest::newRow("main Command4") << main << QStringLiteral("Command4") << QRect(6240, 4200, 1935, 735);
    QTest::newRow("main Picture2") << main << QStringLiteral("Picture2") << QRect(120, 4200, 6015, 735);
    QTest::newRow("main Command3") << main << QStringLiteral("Command3") << QRect(2400, 3240, 2175, 855);
    QTest::newRow("main Command2") << main << QStringLiteral("Command2") << QRect(120, 3240, 2175, 855);
    QTest::newRow("main Command1") << main << QStringLiteral("Command1") << QRect(8400, 4200, 1935, 735);
    QTest::newRow("main Frame2") << main << QStringLiteral("Frame2") << QRect(120, 120, 4455, 3015);
    QTest::newRow("main Frame1") << main << QStringLiteral("Frame1") << QRect(4680, 120, 5655, 3975);
    QTest::newRow("main Drive1 in Frame1") << main << QStringLiteral("Drive1") << QRect(120, 240, 2655, 315);
    QTest::newRow("main Dir1 in Frame1") << main << QStringLiteral("Dir1") << QRect(120, 600, 2655, 3240);
    QTest::newRow("main File1 in Frame1") << main << QStringLiteral("File1") << QRect(2880, 240, 2655, 3600);
    QTest::newRow("options Picture1") << options << QStringLiteral("Picture1") << QRect(3840, 1200, 3810, 3810);
    QTest::newRow("options Command2") << options << QStringLiteral("Command2") << QRect(5760, 600, 2055, 495);
    QTest::newRow("options Command1") << options << QStringLiteral("Command1") << QRect(3600, 600, 2055, 495);
    QTest::newRow("options Text1") << options << QStringLiteral("Text1") << QRect(3600, 120, 4215, 375);
    QTest::newRow("options Frame1") << options << QStringLiteral("Frame1") << QRect(0, 0, 3495, 5055);
    QTest::newRow("options Dir1") << options << QStringLiteral("Dir1") << QRect(120, 600, 3255, 4140);
    QTest::newRow("options Drive1") << options << QStringLiteral("Drive1") << QRect(120, 240, 3255, 315);
}

void TestWindowLayout::layout()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QWidget *shown = open(window);
    QCOMPARE(shown->objectName(), window);
    auto *widget = shown->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), vantori::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void TestWindowLayout::windowSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("missingHints"); // title bar buttons the window must not offer
    QTest::newRow("main") << QStringLiteral("Form1") << QSize(695, 336)
                          << int(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowCloseButtonHint);
    QTest::newRow("options") << QStringLiteral("Form2") << QSize(529, 342)
                             << int(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
}

void TestWindowLayout::windowSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(int, missingHints);
    QWidget *shown = open(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    QVERIFY(!(shown->windowFlags() & Qt::WindowFlags(missingHints)));
}

void TestWindowLayout::framesDrawTheirBorderAroundTheirControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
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
void TestWindowLayout::framesDrawTheirBorderAroundTheirControls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    // The main and options windows build their controls when first shown.
    auto *frame = open(window)->findChild<vantori::FrameBox *>(name);
    QVERIFY(frame);
    QCOMPARE(frame->title(), caption);

    const QRect border = frame->borderRect();
    const QRect band = frame->captionRect();
    QCOMPARE(border.left(), 0);
    QCOMPARE(border.right(), frame->width() - 1);
    QCOMPARE(border.bottom(), frame->height() - 1);
    if (caption.isEmpty()) {
        QVERIFY(band.isEmpty());
        QCOMPARE(border.top(), 0);
    } else {
        QCOMPARE(band.top(), 0);
        QVERIFY(band.left() > border.left() + 2);
        QVERIFY(band.right() < frame->width() - 1);
        QCOMPARE(border.top(), band.center().y());
        QVERIFY(frame->fontMetrics().horizontalAdvance(caption) <= band.width());
    }

    const QList<QWidget *> controls = frame->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (const QWidget *control : controls) {
        // Its context menus are windows of their own.
        if (control->isWindow())
            continue;
        const QRect place = control->geometry();
        QVERIFY2(place.left() >= border.left() + 2 && place.right() <= border.right() - 2
                     && place.top() >= border.top() + 2 && place.bottom() <= border.bottom() - 2,
                 qPrintable(control->objectName()));
    }

    // Drawn without its children: the border's dark line at the edges and
    // along the top, erased behind the caption.
    QImage drawn(frame->size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    frame->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb dark = frame->palette().color(QPalette::Dark).rgb();
    QCOMPARE(drawn.pixel(0, frame->height() / 2), dark);
    QCOMPARE(drawn.pixel(frame->width() - 2, frame->height() / 2), dark);
    QCOMPARE(drawn.pixel(frame->width() / 2, frame->height() - 2), dark);
    QCOMPARE(drawn.pixel(border.left() + 4, border.top()), dark);
    if (!caption.isEmpty())
        QCOMPARE(drawn.pixel(band.left() + 1, border.top()), frame->palette().color(frame->backgroundRole()).rgb());
}

void TestWindowLayout::pictureBoxesShowTheirFocus_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("main Picture1, the preview") << QStringLiteral("Form1") << QStringLiteral("Picture1");
    QTest::newRow("main Picture2, the banner") << QStringLiteral("Form1") << QStringLiteral("Picture2");
    QTest::newRow("options Picture1, the logo") << QStringLiteral("Form2") << QStringLiteral("Picture1");
}

// A label draws no focus of its own: the box looks different with the
// focus than without it.
void TestWindowLayout::pictureBoxesShowTheirFocus()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    if (window == QLatin1String("Form1"))
        m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 40, 30);
    QWidget *shown = open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    if (window == QLatin1String("Form1")) {
        auto *files = WindowFixture::control<vantori::FileListBox>(shown, "File1");
        QTRY_VERIFY(files->selectFileName(QStringLiteral("pick.bmp")));
    }
    auto *box = WindowFixture::control<QWidget>(shown, qPrintable(name));
    QTRY_VERIFY(box->isVisible());
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->clearFocus();
    QTRY_VERIFY(!box->hasFocus());
    const QImage without = box->grab().toImage();
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTRY_VERIFY(box->grab().toImage() != without);
}

void TestWindowLayout::focusOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("first");     // the control with the focus when the window comes up
    QTest::addColumn<QStringList>("order"); // where each Tab moves it
    QTest::newRow("splash, its two buttons only")
        << QStringLiteral("frmSplash") << QStringLiteral("Command1")
        << QStringList{QStringLiteral("Command2"), QStringLiteral("Command1")};
    QTest::newRow("main") << QStringLiteral("Form1") << QStringLiteral("Dir1")
                          << QStringList{QStringLiteral("File1"),    QStringLiteral("Drive1"),
                                         QStringLiteral("Picture1"), QStringLiteral("Command1"),
                                         QStringLiteral("Command2"), QStringLiteral("Command3"),
                                         QStringLiteral("Picture2"), QStringLiteral("Command4"),
                                         QStringLiteral("Dir1")};
    QTest::newRow("options") << QStringLiteral("Form2") << QStringLiteral("Drive1")
                             << QStringList{QStringLiteral("Dir1"),     QStringLiteral("Text1"),
                                            QStringLiteral("Command1"), QStringLiteral("Command2"),
                                            QStringLiteral("Picture1"), QStringLiteral("Drive1")};
}

void TestWindowLayout::focusOrder()
{
    QFETCH(QString, window);
    QFETCH(QString, first);
    QFETCH(QStringList, order);
    QWidget *shown = open(window);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // The control with the focus, named only while it is in this window.
    const auto focused = [shown] {
        const QWidget *widget = QApplication::focusWidget();
        return widget && widget->window() == shown ? widget->objectName() : QString();
    };
    QTRY_COMPARE(focused(), first);
    QStringList seen;
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    QCOMPARE(seen, order);
    QVERIFY(shown->isVisible());
}

void TestWindowLayout::everyControlHasAnAccessibleName()
{
    // Every window shown once, so that each has built all its controls.
    m_fixture->start();
    WindowFixture::click(m_fixture->splash(), "Command1");
    WindowFixture::click(m_fixture->form1(), "Command4");
    QCOMPARE(m_fixture->form1()->findChildren<QPushButton *>().size(), 4);
    for (QWidget *window : {m_fixture->splash(), m_fixture->form1(), m_fixture->form2()}) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Frames and labels speak through their own text.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<vantori::FrameBox *>(widget)
                || (qobject_cast<QLabel *>(widget) && !qobject_cast<QLabel *>(widget)->text().isEmpty())
                || widget->objectName() == QLatin1String("client"))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty(),
                     qPrintable(window->objectName() + QLatin1Char('.') + widget->objectName()));
        }
    }
}

QTEST_MAIN(TestWindowLayout)
#include "tst_windowlayout.moc"
