/*
 * Drives real widgets through show, paint, hide and close to check the hooks that OnFirstShow,
 * OnFirstFrame and OnCloseRequest attach to a window. Each hook is a lambda that counts its runs
 * in the test's locals and notes the window's state at that moment. The tests then repeat the
 * event: the two first-time hooks must stay at one run, while the close hook must answer each
 * request. They wait for exposure or poll a count, because showing and painting finish through the
 * event loop.
 */
#include "windowevents.h"

#include <QLabel>
#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace vantori;

// The hooks the windows and the flow answer first shows and close requests
// with.
class TestWindowEvents : public QObject
{
    Q_OBJECT

private slots:
    void firstShowRunsOnce();
    void firstFrameRunsOnceAfterItsPaint();
    void closeRequestIsRefused_data();
    void closeRequestIsRefused();
};

void TestWindowEvents::firstShowRunsOnce()
{
    QWidget window;
    auto *child = new QLabel(QStringLiteral("child"), &window);
    int first = 0;
    int second = 0;
    bool childShown = false;
    OnFirstShow(&window, [&] {
        ++first;
        // Read inside the hook, since after show() returns the child would be visible whatever the
        // order was.
        childShown = child->isVisible();
    });
    // A second hook on the same window must run beside the first, not replace it.
    OnFirstShow(&window, [&] { ++second; });

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
    QVERIFY(childShown);

    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
}

namespace {

class CountingPaints : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

void TestWindowEvents::firstFrameRunsOnceAfterItsPaint()
{
    CountingPaints window;
    int runs = 0;
    // Starts at -1 so that the check for at least 1 cannot pass on an unset value.
    int paintsBefore = -1;
    OnFirstFrame(&window, [&] {
        ++runs;
        paintsBefore = window.paints;
    });

    window.show();
    // Shown is not yet painted.
    QCOMPARE(runs, 0);
    QTRY_COMPARE(runs, 1);
    QVERIFY(paintsBefore >= 1);

    window.repaint();
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first frame, repaint() and the second show give at least three paints, so a hook still
    // attached would have had its chance to run again.
    QTRY_VERIFY(window.paints >= 3);
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);

    // Hooked on a window already on screen, it waits for the next frame.
    const int painted = window.paints;
    int later = 0;
    OnFirstFrame(&window, [&] {
        ++later;
        paintsBefore = window.paints;
    });
    // With no paint asked for, handling the pending events must leave the new hook waiting;
    // update() then brings its frame.
    QCoreApplication::processEvents();
    QCOMPARE(later, 0);
    window.update();
    QTRY_COMPARE(later, 1);
    QVERIFY(paintsBefore > painted);
}

void TestWindowEvents::closeRequestIsRefused_data()
{
    QTest::addColumn<bool>("fromWindowSystem"); // as Alt+F4 or a title-bar button ask, else close()
    QTest::addColumn<bool>("actionHides");
    QTest::newRow("close()") << false << false;
    QTest::newRow("window system") << true << false;
    QTest::newRow("the action hides the window") << false << true;
}

void TestWindowEvents::closeRequestIsRefused()
{
    QFETCH(bool, fromWindowSystem);
    QFETCH(bool, actionHides);
    QWidget window;
    int requests = 0;
    OnCloseRequest(&window, [&] {
        ++requests;
        if (actionHides)
            window.hide();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The native window behind windowHandle() exists only once the widget has been shown, so this
    // must follow show().
    const bool closed = fromWindowSystem ? window.windowHandle()->close() : window.close();
    QVERIFY(!closed);
    QCOMPARE(requests, 1);
    QCOMPARE(window.isVisible(), !actionHides);
    // Asked again, it answers again.
    window.show();
    // In the row whose action hides the window, the show() above brings it back before this second
    // request.
    QVERIFY(!window.close());
    QCOMPARE(requests, 2);
}

QTEST_MAIN(TestWindowEvents)
#include "tst_windowevents.moc"
