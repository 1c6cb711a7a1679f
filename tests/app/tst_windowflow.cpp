/*
 * Presses the buttons of the program's windows and checks which window is visible, what the
 * startup file and the main window hold afterwards, and which warnings reached the sink. init()
 * gives each data row a fixture of its own with a base folder already saved. The tests that need
 * the running flow call start() themselves, so files, the icon or the sink can be changed before
 * it. Steps are named in text and carried out by act(), which lets a table row describe a whole
 * path through the windows. The last test builds one window without the flow and spies on its
 * signals.
 */
#include "artwork.h"
#include "fixture.h"
#include "form1.h"
#include "form2.h"
#include "frmsplash.h"
#include "windowfixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

// Start-up, the moves between the three windows, and the options window's
// save sequence.
class TestWindowFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transitions_data();
    void transitions();
    void exitOnSplashNeverShowsMainWindow();
    void stateSurvivesHideAndShow();
    void save_data();
    void save();
    void closeKeepsEverything();
    void failedSave_data();
    void failedSave();
    void startWithoutSavedBaseFolder_data();
    void startWithoutSavedBaseFolder();
    void mainWindowIsBareUntilShown_data();
    void mainWindowIsBareUntilShown();
    void programIconAfterTheSplash_data();
    void programIconAfterTheSplash();
    void enterAndEscapeOnlyReachAFocusedButton();
    void splashHasTheKeyboardAfterAStartMessage();
    void windowAloneOnlyAsks_data();
    void windowAloneOnlyAsks();

private:
    // A plain private method, not a slot, so Qt Test does not run it as a test. It reports an
    // unknown step with QFAIL, which returns from act() alone; a caller that goes on to further
    // steps has to look at QTest::currentTestFailed().
    void act(const QString &step);
    // Asks the window itself instead of reading Text1, because Text1 does not exist until the main
    // window is first shown. That makes it usable while the splash is still up.
    QString mainBaseFolder() { return qobject_cast<vantori::Form1 *>(m_fixture->form1())->BaseFolder(); }

    // Made in init() and destroyed in cleanup(), so the windows, the temporary folders and the
    // warnings gathered in the sink last for one data row.
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestWindowFlow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    // Written before any test calls start(), since the folder is read at start.
    // closeKeepsEverything() compares the file with these same bytes, quotes and CR LF included,
    // so the two have to change together.
    m_fixture->writeStartupFile("\"/saved/base\"\r\n");
}

void TestWindowFlow::cleanup()
{
    // Released here and not left to the next init(): an assignment there builds the new fixture
    // before it drops the old one, and the windows of two rows would exist side by side.
    m_fixture.reset();
}

void TestWindowFlow::act(const QString &step)
{
    WindowFixture &f = *m_fixture;
    // Every step text used in the tables has to match one of these branches exactly. For a close
    // request just the ending is looked at: "splash" and "main" pick their windows, and any other
    // ending means the options window.
    if (step == QLatin1String("proceed"))
        WindowFixture::click(f.splash(), "Command1");
    else if (step == QLatin1String("exit on splash"))
        WindowFixture::click(f.splash(), "Command2");
    else if (step == QLatin1String("exit"))
        WindowFixture::click(f.form1(), "Command1");
    else if (step == QLatin1String("options"))
        WindowFixture::click(f.form1(), "Command4");
    else if (step == QLatin1String("use")) {
        WindowFixture::click(f.form2(), "Command1");
        // The click starts a save that is written off the window's thread. Without this wait the
        // next check could look at the startup file or the visible window before the save has
        // finished.
        f.waitForSave();
    } else if (step == QLatin1String("close"))
        WindowFixture::click(f.form2(), "Command2");
    else if (step.startsWith(QLatin1String("close request on ")))
        (step.endsWith(QLatin1String("splash")) ? f.splash()
         : step.endsWith(QLatin1String("main")) ? f.form1()
                                                : f.form2())
            ->close();
    else
        QFAIL(qPrintable(step));
}

void TestWindowFlow::transitions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("visible"); // object name of the one visible window, or empty
    // Whether the flow's ended signal must have come. transitions() turns it into a count, so true
    // means exactly one signal and false means none.
    QTest::addColumn<bool>("ended");

    // With no steps the loop in transitions() does not run, and what is checked is the state that
    // start() itself leaves.
    QTest::newRow("start-up") << QStringList{} << QStringLiteral("frmSplash") << false;
    QTest::newRow("proceed") << QStringList{QStringLiteral("proceed")} << QStringLiteral("Form1") << false;
    QTest::newRow("exit on splash") << QStringList{QStringLiteral("exit on splash")} << QString() << true;
    QTest::newRow("exit on main") << QStringList{QStringLiteral("proceed"), QStringLiteral("exit")} << QString()
                                  << true;
    QTest::newRow("options") << QStringList{QStringLiteral("proceed"), QStringLiteral("options")}
                             << QStringLiteral("Form2") << false;
    // Leaves the options window without saving, while the next row leaves it by saving; both have
    // to end on the main window.
    QTest::newRow("options, close") << QStringList{QStringLiteral("proceed"), QStringLiteral("options"),
                                                   QStringLiteral("close")}
                                    << QStringLiteral("Form1") << false;
    QTest::newRow("options, use this location")
        << QStringList{QStringLiteral("proceed"), QStringLiteral("options"), QStringLiteral("use")}
        << QStringLiteral("Form1") << false;
    // The second visit shows that Close hides the options window in a way that lets it be opened
    // again.
    QTest::newRow("options twice") << QStringList{QStringLiteral("proceed"), QStringLiteral("options"),
                                                  QStringLiteral("close"), QStringLiteral("options")}
                                   << QStringLiteral("Form2") << false;
    QTest::newRow("close request on splash acts as Exit")
        << QStringList{QStringLiteral("close request on splash")} << QString() << true;
    QTest::newRow("close request on main acts as Exit")
        << QStringList{QStringLiteral("proceed"), QStringLiteral("close request on main")} << QString() << true;
    QTest::newRow("close request on options acts as Close")
        << QStringList{QStringLiteral("proceed"), QStringLiteral("options"), QStringLiteral("close request on options")}
        << QStringLiteral("Form1") << false;
}

void TestWindowFlow::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, visible);
    QFETCH(bool, ended);

    m_fixture->start();
    // Counting signals says more than hasEnded() would: a step that ended the flow twice gives a
    // size of 2 and fails the comparison at the end.
    QSignalSpy endedSpy(&m_fixture->flow(), &vantori::WindowFlow::ended);
    for (const QString &step : steps) {
        act(step);
        // A failure inside act() returns from act() alone. Without this check the loop would carry
        // on with windows in an unexpected state and report a second, misleading failure.
        if (QTest::currentTestFailed())
            return;
        // Between any two steps exactly one window is up, until the end.
        if (!m_fixture->flow().hasEnded())
            QCOMPARE(m_fixture->visibleWindows().size(), 1);
    }

    const QList<QWidget *> shown = m_fixture->visibleWindows();
    if (visible.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first()->objectName(), visible);
    }
    QCOMPARE(endedSpy.size(), ended ? 1 : 0);
    // None of these paths may warn, and that includes the row that saves: the folder suggested in
    // the options window has to be saved without a message.
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestWindowFlow::exitOnSplashNeverShowsMainWindow()
{
    m_fixture->start();
    bool mainShown = false;
    struct ShowWatcher : QObject
    {
        // Points at the test's own flag. The watcher catches a show even if the window is hidden
        // again at once, which a look at isVisible() after the step would miss.
        bool *shown;
        explicit ShowWatcher(bool *s)
            : shown(s)
        {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                *shown = true;
            // False lets the event go on to the window, so watching does not change what the
            // window does.
            return false;
        }
    } watcher(&mainShown);
    m_fixture->form1()->installEventFilter(&watcher);
    act(QStringLiteral("exit on splash"));
    QVERIFY(m_fixture->flow().hasEnded());
    QVERIFY(!mainShown);
    QVERIFY(!m_fixture->form1()->isVisible());
}

void TestWindowFlow::stateSurvivesHideAndShow()
{
    m_fixture->start();
    act(QStringLiteral("proceed"));
    act(QStringLiteral("options"));
    auto *text = WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1");
    text->setText(QStringLiteral("/typed but not saved"));
    // Kept to compare the address after the second visit. The pointer to Text1 is also used again
    // after it, which relies on the window not being built anew.
    QWidget *options = m_fixture->form2();
    act(QStringLiteral("close"));
    act(QStringLiteral("options"));
    // The same window, not a new one, with what it held.
    QCOMPARE(m_fixture->form2(), options);
    QCOMPARE(text->text(), QStringLiteral("/typed but not saved"));
}

void TestWindowFlow::save_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved"); // what is saved; empty: the text as typed; {current}: the current folder
    QTest::newRow("a path") << QStringLiteral("/games/Tribes/base") << QString();
    // The typed text is not used in this row: save() recognises it by its name and leaves the
    // field alone. Renaming the row means changing the comparison there too.
    QTest::newRow("the untouched suggestion") << QString() << QString();
    // An empty folder may be saved. The expected file is then the two quotes with nothing between
    // them, followed by CR LF.
    QTest::newRow("empty") << QStringLiteral("") << QString();
    // Blanks at both ends and the comma have to come back unchanged. Since "saved" is empty, the
    // expectation is the field's own text, so any trimming shows as a difference.
    QTest::newRow("comma and blanks") << QStringLiteral("  /games/Tribes, 1.11/base ") << QString();
    // Saved as typed, they would mean another folder once the program is
    // started from elsewhere.
    QTest::newRow("a path relative to the current folder")
        << QStringLiteral("games/./Tribes/base") << QStringLiteral("{current}/games/Tribes/base");
    QTest::newRow("a path in the home folder")
        << QStringLiteral("~/games/Tribes/base") << QDir::homePath() + QStringLiteral("/games/Tribes/base");
}

void TestWindowFlow::save()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    m_fixture->start();
    act(QStringLiteral("proceed"));
    act(QStringLiteral("options"));
    auto *text = WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1");
    const bool untouched = QLatin1String(QTest::currentDataTag()) == QLatin1String("the untouched suggestion");
#ifdef Q_OS_WIN
    const QString suggestion = QStringLiteral("C:\\Dynamix\\Tribes\\base");
#else
    // Where a Windows game lives on Linux: the default Wine prefix.
    const QString suggestion = QDir::homePath() + QStringLiteral("/.wine/drive_c/Dynamix/Tribes/base");
#endif
    if (untouched)
        QCOMPARE(text->text(), suggestion);
    else
        text->setText(typed);
    saved.replace(QStringLiteral("{current}"), QDir::currentPath());
    // Worked out before the click, from what the field holds now. For the relative row with a
    // current folder of /x this gives /x/games/Tribes/base: the folder is put in front and the
    // "./" has gone.
    const QString expected = saved.isEmpty() ? text->text() : QDir::toNativeSeparators(saved);

    act(QStringLiteral("use"));
    QCOMPARE(m_fixture->startupFile(), '"' + expected.toUtf8() + "\"\r\n");
    // The file alone would not show that the running program took the new folder over; the main
    // window has to hold it as well, without a restart.
    QCOMPARE(mainBaseFolder(), expected);
    QVERIFY(m_fixture->form1()->isVisible());
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestWindowFlow::closeKeepsEverything()
{
    m_fixture->start();
    act(QStringLiteral("proceed"));
    act(QStringLiteral("options"));
    auto *text = WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1");
    text->setText(QStringLiteral("/somewhere else"));
    act(QStringLiteral("close"));
    // The very bytes written by init(): Close must not rewrite the file, not even with the same
    // folder.
    QCOMPARE(m_fixture->startupFile(), QByteArray("\"/saved/base\"\r\n"));
    QCOMPARE(mainBaseFolder(), QStringLiteral("/saved/base"));
    act(QStringLiteral("options"));
    QCOMPARE(text->text(), QStringLiteral("/somewhere else"));
}

void TestWindowFlow::failedSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("iniIsAFile");
    QTest::addColumn<QString>("reason");
    // The record in the startup file is itself enclosed in double quotes, so a folder holding one
    // is refused and the user is told why.
    QTest::newRow("a double quote") << QStringLiteral("/games/\"base\"") << false << QStringLiteral("double quote");
    QTest::newRow("unwritable ini folder")
        << QStringLiteral("/games/base") << true << QStringLiteral("Could not save the base folder");
}

void TestWindowFlow::failedSave()
{
    QFETCH(QString, typed);
    QFETCH(bool, iniIsAFile);
    QFETCH(QString, reason);
    m_fixture->start();
    act(QStringLiteral("proceed"));
    act(QStringLiteral("options"));
    // Done after start(), because the saved folder has to be read first: the last check expects it
    // still in the main window. A file in the place of the ini folder stops anything from being
    // created below it, even for root, whom permission bits would not stop.
    if (iniIsAFile) {
        const QString ini = m_fixture->programFolder + QStringLiteral("/ini");
        QVERIFY(QDir(ini).removeRecursively());
        fixture::writeFile(ini, "in the way");
    }
    auto *text = WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1");
    text->setText(typed);

    act(QStringLiteral("use"));
    // Exactly one message for one failed save. Its text is compared in part, since the rest can
    // hold a path or the system's own reason.
    QCOMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY2(m_fixture->sink.warnings.first().contains(reason), qPrintable(m_fixture->sink.warnings.first()));
    // After a failed save the options window stays up with the typed text in it, so that the user
    // can correct it. The main window neither appears nor takes the new folder.
    QVERIFY(m_fixture->form2()->isVisible());
    QVERIFY(!m_fixture->form1()->isVisible());
    QCOMPARE(text->text(), typed);
    QCOMPARE(mainBaseFolder(), QStringLiteral("/saved/base"));
}

void TestWindowFlow::startWithoutSavedBaseFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("warned");
    // The rows draw a line between a setting that is missing or empty, which is an ordinary first
    // start, and a file that exists but cannot be read, which has to be reported.
    QTest::newRow("no ini folder") << QStringLiteral("no ini folder") << false;
    QTest::newRow("no startup file") << QStringLiteral("no startup file") << false;
    QTest::newRow("empty startup file") << QStringLiteral("empty startup file") << false;
    QTest::newRow("unreadable startup file") << QStringLiteral("unreadable startup file") << true;
}

void TestWindowFlow::startWithoutSavedBaseFolder()
{
    QFETCH(QString, how);
    QFETCH(bool, warned);
    const QString ini = m_fixture->programFolder + QStringLiteral("/ini");
    const QString file = ini + QStringLiteral("/startup.vtr");
    // Removes the file init() wrote, which is all the "no startup file" row needs. For the
    // unreadable row a folder then takes its name, and a folder cannot be read as a file whatever
    // the permissions are.
    QVERIFY(QFile::remove(file));
    if (how == QLatin1String("no ini folder"))
        QVERIFY(QDir(ini).removeRecursively());
    else if (how == QLatin1String("empty startup file"))
        fixture::writeFile(file, {});
    else if (how == QLatin1String("unreadable startup file"))
        QVERIFY(QDir().mkpath(file));

    m_fixture->start();
    QVERIFY(m_fixture->splash()->isVisible());
    QCOMPARE(mainBaseFolder(), QString());
    if (warned)
        QTRY_COMPARE(m_fixture->sink.warnings.size(), 1);
    else
        QVERIFY(m_fixture->sink.warnings.isEmpty());

    // An install then asks for the base folder.
    m_fixture->sink.warnings.clear();
    // The list was cleared just before, so the comparison below sees the install's message alone.
    // Without that, the unreadable row would still hold its start-up warning.
    act(QStringLiteral("proceed"));
    WindowFixture::click(m_fixture->form1(), "Command2");
    m_fixture->waitForCrosshairChange();
    QCOMPARE(m_fixture->sink.warnings,
             QStringList{QStringLiteral("No Tribes base folder is set: choose it in Options")});
}

void TestWindowFlow::mainWindowIsBareUntilShown_data()
{
    QTest::addColumn<QString>("setEarly"); // given to the hidden main window; empty: nothing
    QTest::addColumn<QString>("expected");
    QTest::newRow("read at start") << QString() << QStringLiteral("/saved/base");
    QTest::newRow("set while hidden") << QStringLiteral("/set/while/hidden") << QStringLiteral("/set/while/hidden");
}

// Behind the splash the main window holds the base folder as text and has
// no control at all, not even Text1; from its first show Text1 holds it.
void TestWindowFlow::mainWindowIsBareUntilShown()
{
    QFETCH(QString, setEarly);
    QFETCH(QString, expected);
    m_fixture->start();
    auto *main = qobject_cast<vantori::Form1 *>(m_fixture->form1());
    // With no name given, findChildren() goes through all descendants, so one hidden control
    // anywhere in the window would be found.
    QVERIFY(main->findChildren<QWidget *>().isEmpty());
    if (!setEarly.isEmpty())
        main->setBaseFolder(setEarly);
    QCOMPARE(main->BaseFolder(), expected);
    QVERIFY(main->findChildren<QWidget *>().isEmpty());

    act(QStringLiteral("proceed"));
    auto *text = WindowFixture::control<QLineEdit>(main, "Text1");
    QVERIFY(text);
    // isHidden() asks about Text1 itself. A test of !isVisible() would also pass if merely its
    // window were not on screen.
    QVERIFY(text->isHidden());
    QCOMPARE(text->text(), expected);
    QCOMPARE(main->BaseFolder(), expected);
    main->setBaseFolder(QStringLiteral("/later"));
    QCOMPARE(text->text(), QStringLiteral("/later"));
    QCOMPARE(main->BaseFolder(), QStringLiteral("/later"));
}

void TestWindowFlow::programIconAfterTheSplash_data()
{
    QTest::addColumn<bool>("proceedAtOnce");
    QTest::newRow("splash on screen first") << false;
    QTest::newRow("Proceed before the splash's first frame") << true;
}

// Looking the icon up costs more than the splash itself: it is set once the
// first window the player sees is on screen, the splash (which has no title
// bar and no task-bar entry) or, if Proceed comes first, the main window.
void TestWindowFlow::programIconAfterTheSplash()
{
    QFETCH(bool, proceedAtOnce);
    // The icon belongs to the application object, which outlives the row. Without this reset the
    // second row would find the icon left by the first, and the check after start() would fail.
    QApplication::setWindowIcon(QIcon());
    m_fixture->start();
    QVERIFY(QApplication::windowIcon().isNull());
    if (proceedAtOnce) {
        act(QStringLiteral("proceed"));
        QVERIFY(QApplication::windowIcon().isNull());
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->form1()));
    } else {
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture->splash()));
        QVERIFY(!m_fixture->form1()->isVisible());
    }
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    // QIcon has no comparison of its own, so both icons are drawn at 32 pixels and the pictures
    // compared.
    const QImage expected = vantori::ProgramIcon().pixmap(32).toImage();
    QCOMPARE(QApplication::windowIcon().pixmap(32).toImage(), expected);
    if (!proceedAtOnce)
        act(QStringLiteral("proceed"));
    // A window without an icon of its own reports the application's, so this shows what the main
    // window really carries in its title bar.
    QCOMPARE(m_fixture->form1()->windowIcon().pixmap(32).toImage(), expected);
}

void TestWindowFlow::enterAndEscapeOnlyReachAFocusedButton()
{
    m_fixture->start();
    act(QStringLiteral("proceed"));
    QWidget *main = m_fixture->form1();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // keys below have no target until this has succeeded.
    QVERIFY(QTest::qWaitForWindowActive(main));
    QSignalSpy endedSpy(&m_fixture->flow(), &vantori::WindowFlow::ended);

    // Dir1 has the focus: neither key reaches a button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(main->isVisible());
    QCOMPARE(endedSpy.size(), 0);

    auto *options = WindowFixture::control<QWidget>(main, "Command4");
    options->setFocus();
    QTest::keyClick(options, Qt::Key_Return);
    QVERIFY(m_fixture->form2()->isVisible());
}

// A bitmap named on the command line that does not exist: once its
// message is dismissed, Enter on the splash goes on to the main window.
void TestWindowFlow::splashHasTheKeyboardAfterAStartMessage()
{
    // The message's box takes the activation while it is up and gives it
    // to no window when it goes.
    QWidget box;
    // Runs while the sink shows its message. The box is captured by reference, so it has to be
    // declared before start() and outlive the message. A QVERIFY in here returns from the lambda
    // and marks the test failed.
    m_fixture->sink.whileShown = [&box] {
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        box.hide();
        QApplication::setActiveWindow(nullptr);
    };
    m_fixture->start(m_fixture->root + QStringLiteral("/missing.bmp"));
    QTRY_COMPARE(m_fixture->sink.warnings.size(), 1);
    QVERIFY(m_fixture->sink.warnings.first().contains(QStringLiteral("missing.bmp")));

    // Waited for, since activation comes through the event loop. The splash has to take it back
    // without a click, or Enter would go nowhere.
    QTRY_VERIFY(m_fixture->splash()->isActiveWindow());
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->window(), m_fixture->splash());
    QTest::keyClick(focus, Qt::Key_Return);
    QTRY_VERIFY(m_fixture->form1()->isVisible());
    QVERIFY(!m_fixture->splash()->isVisible());
}

void TestWindowFlow::windowAloneOnlyAsks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("step"); // a button, or "close request"
    // Written as QMetaMethod::methodSignature() gives it, with bare parameter types and no names.
    // windowAloneOnlyAsks() compares the bytes, so another spelling would not be found.
    QTest::addColumn<QByteArray>("request");

    const QString splash = QStringLiteral("frmSplash");
    const QString main = QStringLiteral("Form1");
    const QString options = QStringLiteral("Form2");
    const QString close = QStringLiteral("close request");
    QTest::newRow("splash Proceed") << splash << QStringLiteral("Command1") << QByteArray("proceedRequested()");
    QTest::newRow("splash Exit") << splash << QStringLiteral("Command2") << QByteArray("exitRequested()");
    QTest::newRow("splash close request") << splash << close << QByteArray("exitRequested()");
    QTest::newRow("main Exit") << main << QStringLiteral("Command1") << QByteArray("exitRequested()");
    QTest::newRow("main Options") << main << QStringLiteral("Command4") << QByteArray("optionsRequested()");
    QTest::newRow("main close request") << main << close << QByteArray("exitRequested()");
    QTest::newRow("options Use this Location") << options << QStringLiteral("Command1") << QByteArray("saved(QString)");
    QTest::newRow("options Close") << options << QStringLiteral("Command2") << QByteArray("closed()");
    QTest::newRow("options close request") << options << close << QByteArray("closed()");
}

// A window knows no other window: on its own, with no flow around it, each
// button asks by one signal and the window stays as it was.
void TestWindowFlow::windowAloneOnlyAsks()
{
    QFETCH(QString, window);
    QFETCH(QString, step);
    QFETCH(QByteArray, request);
    WindowFixture &f = *m_fixture;
    // Declared before the spies, so it is destroyed after them and each spy's window is still
    // alive when the spy goes. The fixture is used here for its folders, sink and startup file;
    // its flow is not started.
    std::unique_ptr<QWidget> alone;
    if (window == QLatin1String("frmSplash"))
        alone = std::make_unique<vantori::frmSplash>();
    else if (window == QLatin1String("Form1"))
        alone = std::make_unique<vantori::Form1>(vantori::ProgramFolders{f.programFolder, QString()}, &f.sink);
    else
        alone = std::make_unique<vantori::Form2>(vantori::ProgramFolders{f.programFolder, QString()}, &f.sink);
    alone->show();
    QVERIFY(QTest::qWaitForWindowExposed(alone.get()));
    const QString typed = QStringLiteral("/typed/base");
    if (auto *text = WindowFixture::control<QLineEdit>(alone.get(), "Text1"); text && window == QLatin1String("Form2"))
        text->setText(typed);

    // A spy on every signal the window's own class declares.
    const QMetaObject *meta = alone->metaObject();
    QList<QByteArray> signatures;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // Starting at methodOffset() leaves out the signals inherited from QWidget and QObject, such
    // as title changes, which are no requests.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        signatures.append(method.methodSignature());
        // Each signature and its spy are added in the same pass, so one index finds both in the
        // checks below.
        spies.push_back(std::make_unique<QSignalSpy>(alone.get(), method));
    }
    // Without this, a misspelt request would make every expected count zero, and a window that
    // emits nothing would pass.
    QVERIFY2(signatures.contains(request), signatures.join(' ').constData());

    if (step == QLatin1String("close request"))
        QVERIFY(!alone->close());
    else
        WindowFixture::click(alone.get(), qPrintable(step));
    // The save is written off the window's thread.
    if (auto *options = qobject_cast<vantori::Form2 *>(alone.get()))
        QTRY_VERIFY(!options->isSaving());

    // One signal for the request and none for the others: a window that asked twice, or for two
    // things at once, fails here.
    for (qsizetype i = 0; i < signatures.size(); ++i)
        QCOMPARE(spies.at(size_t(i))->size(), signatures.at(i) == request ? 1 : 0);
    QCOMPARE(f.visibleWindows(), QList<QWidget *>{alone.get()});
    QVERIFY(f.sink.warnings.isEmpty());
    if (request == "saved(QString)") {
        // What was read back from the file just written.
        QCOMPARE(spies.at(size_t(signatures.indexOf(request)))->first().first().toString(), typed);
        QCOMPARE(f.startupFile(), '"' + typed.toUtf8() + "\"\r\n");
    }
}

// The windows need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestWindowFlow)
#include "tst_windowflow.moc"
