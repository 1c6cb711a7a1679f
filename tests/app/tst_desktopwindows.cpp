#include "form1.h"
#include "frmsplash.h"
#include "messagesink.h"
#include "windowfixture.h"
#include "windowflow.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The three windows as the desktop shows them: where each one opens, that
// it takes the keyboard, what its frame offers and whether it has a
// task-bar entry, and the real message box at start-up. Offscreen this
// holds Qt's side; on the windows platform (scripts/check-windows-desktop.sh
// runs it there, under Wine on a virtual X server) each point is also
// asked of the system itself.
class TestDesktopWindows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowOpensCentredWithTheKeyboard_data();
    void windowOpensCentredWithTheKeyboard();
    void frameAndTaskBar_data();
    void frameAndTaskBar();
    void startMessageBelongsToTheSplash();

private:
    QWidget *open(const QString &window);

    std::unique_ptr<WindowFixture> m_fixture;
};

namespace {

#ifdef Q_OS_WIN
bool OnTheWindowsPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}
#endif

// How far a window's centre may lie from the screen's: half a pixel
// either way where sizes are odd; and where the system's rectangle is
// measured, the borders Qt reckons into the frame, which under Wine come
// out a few pixels narrower than the ones Wine draws. A window centred
// without its frame lies half a title bar (some 10 pixels) off.
constexpr int kCentreSlack = 1;
constexpr int kSystemCentreSlack = 3;

QString Describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

bool CentredIn(const QRect &inner, const QRect &outer, int slack = kCentreSlack)
{
    const QPoint offset = inner.center() - outer.center();
    return qAbs(offset.x()) <= slack && qAbs(offset.y()) <= slack;
}

#ifdef Q_OS_WIN
HWND Handle(const QWidget *window)
{
    return reinterpret_cast<HWND>(window->winId());
}

QRect FromRect(const RECT &rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

// The rectangle Windows has for the window, and the work area (the screen
// less the task bar) of its monitor.
QRect SystemFrame(const QWidget *window)
{
    RECT rect{};
    GetWindowRect(Handle(window), &rect);
    return FromRect(rect);
}

QRect SystemWorkArea(const QWidget *window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(Handle(window), MONITOR_DEFAULTTONEAREST), &info);
    return FromRect(info.rcWork);
}

// The rule the task bar goes by: a window asking for a button has one; a
// tool window or an owned one has none; any other top-level window has.
bool HasTaskBarButton(HWND window)
{
    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (exStyle & WS_EX_APPWINDOW)
        return true;
    return !(exStyle & WS_EX_TOOLWINDOW) && !GetWindow(window, GW_OWNER);
}
#endif

} // namespace

void TestDesktopWindows::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile('"' + QDir::toNativeSeparators(m_fixture->base).toUtf8() + "\"\r\n");
}

void TestDesktopWindows::cleanup()
{
    m_fixture.reset();
}

// Opens the window the way a player reaches it.
QWidget *TestDesktopWindows::open(const QString &window)
{
    m_fixture->start();
    if (window == QLatin1String("frmSplash"))
        return m_fixture->splash();
    if (!QTest::qWaitForWindowActive(m_fixture->splash()))
        return nullptr;
    WindowFixture::click(m_fixture->splash(), "Command1");
    if (window == QLatin1String("Form1"))
        return m_fixture->form1();
    if (!QTest::qWaitForWindowActive(m_fixture->form1()))
        return nullptr;
    WindowFixture::click(m_fixture->form1(), "Command4");
    return m_fixture->form2();
}

void TestDesktopWindows::windowOpensCentredWithTheKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus"); // the control that has the keyboard

    QTest::newRow("splash") << "frmSplash"
                            << "Command1";
    QTest::newRow("main window") << "Form1"
                                 << "Dir1";
    // Shown in the main window's place, which is hidden meanwhile.
    QTest::newRow("options window") << "Form2"
                                    << "Drive1";
}

// Each window is centred on the screen, frame included, inside the part of
// it the task bar leaves free; it is the one window shown and the active
// one, with the keyboard at its first control.
void TestDesktopWindows::windowOpensCentredWithTheKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QWidget *shown = open(window);
    QVERIFY2(shown, "the window before it never became active");
    QVERIFY2(QTest::qWaitForWindowActive(shown), qPrintable(window + QStringLiteral(" never became active")));
    QCOMPARE(m_fixture->visibleWindows(), QList<QWidget *>{shown});
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    const QRect available = shown->screen()->availableGeometry();
    // The frame is known once the window is on screen.
    QTRY_VERIFY2(CentredIn(shown->frameGeometry(), available),
                 qPrintable(QStringLiteral("%1's frame %2 is not centred in %3")
                                .arg(window, Describe(shown->frameGeometry()), Describe(available))));
    QVERIFY(available.contains(shown->frameGeometry()));
#ifdef Q_OS_WIN
    if (OnTheWindowsPlatform()) {
        const QRect system = SystemFrame(shown);
        const QRect work = SystemWorkArea(shown);
        QVERIFY2(CentredIn(system, work, kSystemCentreSlack),
                 qPrintable(QStringLiteral("Windows has %1's frame at %2 in the work area %3")
                                .arg(window, Describe(system), Describe(work))));
        QVERIFY(work.contains(system));
        QTRY_COMPARE(GetForegroundWindow(), Handle(shown));
        QCOMPARE(GetActiveWindow(), Handle(shown));
    }
#endif
}

void TestDesktopWindows::frameAndTaskBar_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("titleBar");
    QTest::addColumn<bool>("taskBarButton");

    QTest::newRow("splash") << "frmSplash" << false << false;
    QTest::newRow("main window") << "Form1" << true << true;
    QTest::newRow("options window") << "Form2" << true << true;
}

// A fixed border, no minimise, maximise, close or window-menu box on any of
// the three; a title bar on the main and options windows only; and no
// task-bar entry for the splash, which stands before the program's window.
void TestDesktopWindows::frameAndTaskBar()
{
#ifndef Q_OS_WIN
    QSKIP("window styles are Windows's own; on X11 scripts/check-desktop.sh reads the window manager's hints");
#else
    if (!OnTheWindowsPlatform())
        QSKIP("only the windows platform has window styles; scripts/check-windows-desktop.sh runs this there");
    QFETCH(QString, window);
    QFETCH(bool, titleBar);
    QFETCH(bool, taskBarButton);
    QWidget *shown = open(window);
    QVERIFY2(shown, "the window before it never became active");
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const HWND handle = Handle(shown);
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const QString styles = QStringLiteral("style %1, extended style %2")
                               .arg(quint64(style), 8, 16, QLatin1Char('0'))
                               .arg(quint64(GetWindowLongPtrW(handle, GWL_EXSTYLE)), 8, 16, QLatin1Char('0'));
    QVERIFY2(((style & WS_CAPTION) == WS_CAPTION) == titleBar, qPrintable(styles));
    QVERIFY2(!(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU | WS_THICKFRAME)), qPrintable(styles));
    QVERIFY2(HasTaskBarButton(handle) == taskBarButton, qPrintable(styles));
#endif
}

// A bitmap named on the command line that is missing: the real message box
// comes up over the splash, owned by it (so it stays above it), centred on
// it and with the keyboard; Enter dismisses it and gives the keyboard back
// to the splash, where Enter goes on to the main window.
void TestDesktopWindows::startMessageBelongsToTheSplash()
{
    vantori::DialogMessageSink messages;
    vantori::WindowFlow flow(vantori::ProgramFolders{m_fixture->programFolder, QString()}, &messages);
    vantori::GameSearchPlaces places;
    places.home = m_fixture->home;
    flow.setSearchPlaces(places);

    // Looked at while the box is up, asserted once it is gone; a box that
    // the key leaves open is closed, so that no failure leaves it waiting.
    struct Seen
    {
        bool box = false;
        QString owner;
        bool ownedBySplash = false;
        bool centred = false;
        bool active = false;
        QString where;
    } seen;
    QPointer<QMessageBox> pressed;
    QTimer look;
    look.setInterval(20);
    QObject::connect(&look, &QTimer::timeout, &look, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (pressed == box) {
            box->reject();
            return;
        }
        if (!box->isActiveWindow())
            return;
        QWidget *splash = flow.splashWindow();
        seen.box = true;
        seen.active = true;
        seen.owner = box->parentWidget() ? box->parentWidget()->window()->objectName() : QStringLiteral("none");
        seen.ownedBySplash = box->parentWidget() && box->parentWidget()->window() == splash;
        seen.where =
            QStringLiteral("box %1, splash %2").arg(Describe(box->frameGeometry()), Describe(splash->frameGeometry()));
        const QPoint offset = box->frameGeometry().center() - splash->frameGeometry().center();
        seen.centred = offset.manhattanLength() <= 60;
#ifdef Q_OS_WIN
        if (OnTheWindowsPlatform()) {
            seen.ownedBySplash = seen.ownedBySplash && GetWindow(Handle(box), GW_OWNER) == Handle(splash);
            seen.active = GetForegroundWindow() == Handle(box);
        }
#endif
        pressed = box;
        QTest::keyClick(box, Qt::Key_Return);
    });
    look.start();
    flow.start(m_fixture->root + QStringLiteral("/missing.bmp"));
    QTRY_VERIFY2(seen.box, "no message box came up, or it never became active");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(seen.ownedBySplash, qPrintable(QStringLiteral("the message belongs to %1").arg(seen.owner)));
    QVERIFY2(seen.centred, qPrintable(seen.where));
    QVERIFY2(seen.active, "the message box did not have the keyboard");

    QWidget *splash = flow.splashWindow();
    QTRY_VERIFY2(splash->isActiveWindow(), "the splash did not get the keyboard back");
#ifdef Q_OS_WIN
    if (OnTheWindowsPlatform())
        QTRY_COMPARE(GetForegroundWindow(), Handle(splash));
#endif
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(flow.mainWindow()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(flow.mainWindow()));
    QVERIFY(!splash->isVisible());
}

QTEST_MAIN(TestDesktopWindows)
#include "tst_desktopwindows.moc"
