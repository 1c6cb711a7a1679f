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

namespace {

// The windows' layout as designed, in twips: each window's client area,
// then each control's place in its parent (the window, or the frame it is
// in). The one copy of these numbers in the tests.
struct Placed
{
    const char *window = nullptr;
    const char *name = nullptr;
    const char *parent = nullptr; // the window's own name for its client area
    QRect twips;                  // left, top, width, height
};

const struct
{
    const char *window = nullptr;
    QSize twips;
    int missingHints = 0; // title bar buttons the window must not offer
} kWindows[] = {
    {"frmSplash", {7380, 4245}, 0},
    {"Form1",
     {10425, 5040},
     int(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint
         | Qt::WindowCloseButtonHint)},
    {"Form2", {7935, 5130}, int(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)},
};

const Placed kControls[] = {
    {"frmSplash", "Command2", "frmSplash", {5400, 2520, 1215, 495}},
    {"frmSplash", "Command1", "frmSplash", {5400, 1440, 1215, 495}},
    {"frmSplash", "Frame1", "frmSplash", {150, 60, 7080, 4050}},
    {"frmSplash", "Label2", "Frame1", {4560, 3720, 2415, 255}},
    {"frmSplash", "Label1", "Frame1", {4560, 3480, 2295, 255}},
    {"frmSplash", "imgLogo", "Frame1", {120, 240, 4335, 3705}},
    {"Form1", "Command4", "Form1", {6240, 4200, 1935, 735}},
    {"Form1", "Picture2", "Form1", {120, 4200, 6015, 735}},
    {"Form1", "Command3", "Form1", {2400, 3240, 2175, 855}},
    {"Form1", "Command2", "Form1", {120, 3240, 2175, 855}},
    {"Form1", "Command1", "Form1", {8400, 4200, 1935, 735}},
    {"Form1", "Frame2", "Form1", {120, 120, 4455, 3015}},
    {"Form1", "Frame1", "Form1", {4680, 120, 5655, 3975}},
    {"Form1", "Drive1", "Frame1", {120, 240, 2655, 315}},
    {"Form1", "Dir1", "Frame1", {120, 600, 2655, 3240}},
    {"Form1", "File1", "Frame1", {2880, 240, 2655, 3600}},
    {"Form2", "Picture1", "Form2", {3840, 1200, 3810, 3810}},
    {"Form2", "Command2", "Form2", {5760, 600, 2055, 495}},
    {"Form2", "Command1", "Form2", {3600, 600, 2055, 495}},
    {"Form2", "Text1", "Form2", {3600, 120, 4215, 375}},
    {"Form2", "Frame1", "Form2", {0, 0, 3495, 5055}},
    {"Form2", "Dir1", "Frame1", {120, 600, 3255, 4140}},
    {"Form2", "Drive1", "Frame1", {120, 240, 3255, 315}},
};

// Where the design itself lets two boxes meet: Label1's reaches 15 twips
// into Label2's, below its text.
bool mayOverlap(const Placed &a, const Placed &b)
{
    return qstrcmp(a.window, "frmSplash") == 0 && qstrncmp(a.name, "Label", 5) == 0
           && qstrncmp(b.name, "Label", 5) == 0;
}

QRect pixels(const QRect &twips)
{
    return vantori::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QString rowName(const Placed &control)
{
    return QString::fromLatin1(control.window) + QLatin1Char(' ') + QString::fromLatin1(control.name);
}

} // namespace

void TestWindowLayout::layout_data()
{
    QTest::addColumn<QString>("window");
    for (const auto &window : kWindows)
        QTest::newRow(window.window) << QString::fromLatin1(window.window);
}

// Every control where the design puts it, in the parent it names; inside
// that parent (a frame's border, the window's client area); and no two
// controls of a parent overlapping, except a control laid wholly over a
// frame it is not in.
void TestWindowLayout::layout()
{
    QFETCH(QString, window);
    QWidget *shown = open(window);
    QCOMPARE(shown->objectName(), window);
    QList<const Placed *> placed;
    for (const Placed &control : kControls) {
        if (window != QLatin1String(control.window))
            continue;
        placed.append(&control);
        auto *widget = shown->findChild<QWidget *>(QString::fromLatin1(control.name));
        QVERIFY2(widget, qPrintable(rowName(control)));
        const QRect at = widget->geometry();
        QVERIFY2(at == pixels(control.twips),
                 qPrintable(
                     rowName(control)
                     + QStringLiteral(" at %1, %2, %3 x %4").arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height())));
        QWidget *parent = widget->parentWidget();
        const bool inWindow = window == QLatin1String(control.parent);
        // A window may draw its controls on a client widget of its own.
        QVERIFY2(inWindow ? parent->window() == shown && !qobject_cast<vantori::FrameBox *>(parent)
                          : parent->objectName() == QLatin1String(control.parent),
                 qPrintable(rowName(control)));
        const auto *frame = qobject_cast<vantori::FrameBox *>(parent);
        QVERIFY2(inWindow || frame, qPrintable(rowName(control)));
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY2 returned if frame is null
        const QRect room = inWindow ? parent->rect() : frame->borderRect();
        QVERIFY2(room.contains(widget->geometry()), qPrintable(rowName(control)));
        if (inWindow)
            QVERIFY2(QRect(QPoint(), shown->size()).contains(widget->geometry()), qPrintable(rowName(control)));
    }
    for (const Placed *a : std::as_const(placed)) {
        for (const Placed *b : std::as_const(placed)) {
            if (a >= b || qstrcmp(a->parent, b->parent) != 0)
                continue;
            const bool frames = qstrncmp(a->name, "Frame", 5) == 0 || qstrncmp(b->name, "Frame", 5) == 0;
            const QRect ra = pixels(a->twips);
            const QRect rb = pixels(b->twips);
            const bool apart = !ra.intersects(rb);
            const bool over = frames && (ra.contains(rb) || rb.contains(ra));
            QVERIFY2(apart || over || mayOverlap(*a, *b),
                     qPrintable(rowName(*a) + QStringLiteral(" and ") + QString::fromLatin1(b->name)));
        }
    }
}

void TestWindowLayout::windowSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("missingHints");
    // The splash has no title bar: its border is drawn around its client
    // area, and its size is its own test's.
    for (const auto &window : kWindows) {
        if (qstrcmp(window.window, "frmSplash") != 0)
            QTest::newRow(window.window) << QString::fromLatin1(window.window)
                                         << pixels(QRect(QPoint(), window.twips)).size() << window.missingHints;
    }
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
