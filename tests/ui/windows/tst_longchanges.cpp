#include "backup.h"
#include "busyindicator.h"
#include "crosshair.h"
#include "filelistbox.h"
#include "fixture.h"
#include "form1.h"
#include "gallerywindow.h"
#include "operationlock.h"
#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using vantori::FileListBox;
using vantori::Form1;

namespace {

// Counts the paint events the application delivers, by widget.
class PaintCounter : public QObject
{
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter &) = delete;
    PaintCounter &operator=(const PaintCounter &) = delete;

    // Paints of `widget` or of a widget inside it.
    int of(const QWidget *widget) const
    {
        int count = 0;
        for (const QWidget *painted : m_painted)
            count += widget == painted || widget->isAncestorOf(painted) ? 1 : 0;
        return count;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (const auto *widget = qobject_cast<const QWidget *>(watched))
                m_painted.append(widget);
        }
        return false;
    }

private:
    QList<const QWidget *> m_painted;
};

} // namespace

// Changes of the crosshair that take long, made so by holding the lock
// another Vantori would hold on the base folder: the window answers and
// paints meanwhile, shows that it is busy, starts nothing else, and then
// says what the change had to say, as a quick one does.
class TestLongChanges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldChange_data();
    void heldChange();
    void programEndsDuringAChange();

private:
    // Installs first.bmp, then second.bmp over it, through the core: the
    // second is installed and the first kept.
    void installTwoThroughTheCore();
    void start(const QString &change);
    void startAtMainWindow();
    Form1 *main() { return qobject_cast<Form1 *>(m_fixture->form1()); }
    FileListBox *file1() { return WindowFixture::control<FileListBox>(main(), "File1"); }
    QPushButton *button(const char *name) { return WindowFixture::control<QPushButton>(main(), name); }
    QAction *restoreAction() { return main()->findChild<QAction *>(QStringLiteral("restorePreviousAction")); }
    QAction *restoreMenuAction() { return main()->findChild<QAction *>(QStringLiteral("restoreMenuAction")); }
    QString crosshair() const { return m_fixture->base + QStringLiteral("/h_reticle.bmp"); }
    QString bitmap(const char *name) const { return m_fixture->bitmaps + QLatin1Char('/') + QLatin1String(name); }

    std::unique_ptr<WindowFixture> m_fixture;
    // Held as another Vantori would hold it.
    std::optional<vantori::OperationLock> m_held;
};

void TestLongChanges::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
    m_fixture->saveBitmap(QStringLiteral("first.bmp"), 12, 10);
    m_fixture->saveBitmap(QStringLiteral("second.bmp"), 30, 20, Qt::green);
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8, Qt::blue);
}

void TestLongChanges::cleanup()
{
    m_held.reset();
    m_fixture.reset();
}

void TestLongChanges::installTwoThroughTheCore()
{
    const vantori::ProgramFolders folders{m_fixture->programFolder, QString()};
    for (const char *name : {"first.bmp", "second.bmp"})
        QVERIFY(vantori::InstallThisCrosshair(m_fixture->bitmaps, QLatin1String(name), m_fixture->base, folders).ok);
}

void TestLongChanges::startAtMainWindow()
{
    m_fixture->startAtMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(main()));
    QTRY_VERIFY(file1()->fileNames().contains(QStringLiteral("pick.bmp")));
}

// Starts a change the way a player does: a button clicked (it takes the
// focus) or the Preview menu's entry.
void TestLongChanges::start(const QString &change)
{
    if (change == QLatin1String("install")) {
        QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
        WindowFixture::click(main(), "Command2");
    } else if (change == QLatin1String("default")) {
        WindowFixture::click(main(), "Command3");
    } else {
        restoreAction()->trigger();
    }
}

void TestLongChanges::heldChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("released"); // false: held past the wait for it
    QTest::addColumn<QString>("busyText");
    QTest::addColumn<QString>("after"); // the bitmap installed at the end, or "none"

    QTest::newRow("install") << QStringLiteral("install") << true << QStringLiteral("Installing pick.bmp")
                             << QStringLiteral("pick.bmp");
    QTest::newRow("default") << QStringLiteral("default") << true << QStringLiteral("Removing the installed crosshair")
                             << QStringLiteral("none");
    QTest::newRow("restore") << QStringLiteral("restore") << true << QStringLiteral("Restoring the previous crosshair")
                             << QStringLiteral("first.bmp");
    QTest::newRow("install, held past the wait")
        << QStringLiteral("install") << false << QStringLiteral("Installing pick.bmp") << QStringLiteral("second.bmp");
}

void TestLongChanges::heldChange()
{
    QFETCH(QString, change);
    QFETCH(bool, released);
    QFETCH(QString, busyText);
    QFETCH(QString, after);
    installTwoThroughTheCore();
    startAtMainWindow();
    m_held.emplace(0);
    QVERIFY(m_held->lock(m_fixture->base));
    QSignalSpy finished(main(), &Form1::crosshairChangeFinished);
    QWidget *gallery = m_fixture->flow().galleryWindow();

    start(change);
    QVERIFY(main()->isChangingCrosshair());
    QWidget *focused = QApplication::focusWidget();

    // The window's own thread goes on: a timer fires, and once the window
    // shows that it is busy, that is painted.
    PaintCounter paints;
    bool ticked = false;
    QTimer::singleShot(0, main(), [&] { ticked = true; });
    QTRY_VERIFY(ticked);
    QTRY_VERIFY(!button("Command2")->isEnabled());
    auto *busy = main()->findChild<vantori::BusyIndicator *>(QStringLiteral("busyIndicator"));
    QVERIFY(busy);
    QVERIFY(busy->isVisible());
    QVERIFY2(busy->text().startsWith(busyText), qPrintable(busy->text()));
    QTRY_VERIFY(paints.of(busy) > 0);
    QVERIFY(!button("Command3")->isEnabled());
    QVERIFY(!button("Command4")->isEnabled());
    QVERIFY(!restoreAction()->isEnabled());
    QVERIFY(!restoreMenuAction()->isEnabled());
    QVERIFY(button("Command1")->isEnabled());
    QCOMPARE(main()->cursor().shape(), Qt::BusyCursor);
    QCOMPARE(gallery->cursor().shape(), Qt::BusyCursor);
    QVERIFY(main()->isChangingCrosshair());

    // Nothing else starts meanwhile, whichever way it is asked for; a
    // double click in the gallery does not even select.
    const QString selected = file1()->fileName();
    main()->installFromGallery(QStringLiteral("second.bmp"));
    QCOMPARE(file1()->fileName(), selected);
    QVERIFY(file1()->selectFileName(QStringLiteral("first.bmp")));
    main()->Command2_Click();
    main()->Command3_Click();
    main()->restorePreviousCrosshair();
    QVERIFY(m_fixture->sink.questions.isEmpty());
    QVERIFY(m_fixture->sink.warnings.isEmpty());

    if (released)
        m_held.reset();
    m_fixture->waitForCrosshairChange();
    QCOMPARE(finished.size(), 1);

    // As it was, with the message a quick change gives.
    for (const char *name : {"Command2", "Command3", "Command4"})
        QVERIFY2(button(name)->isEnabled(), name);
    QVERIFY(restoreAction()->isEnabled());
    QVERIFY(restoreMenuAction()->isEnabled());
    QVERIFY(!busy->isVisible());
    QCOMPARE(main()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(gallery->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QApplication::focusWidget(), focused);
    if (released) {
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    } else {
        QCOMPARE(m_fixture->sink.warnings.size(), 1);
        QVERIFY2(m_fixture->sink.warnings.first().startsWith(QStringLiteral("Another Vantori is changing")),
                 qPrintable(m_fixture->sink.warnings.first()));
    }
    if (after == QLatin1String("none"))
        QVERIFY(!QFile::exists(crosshair()));
    else
        QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(bitmap(after.toLatin1().constData())));
    // A restore shows what it put back.
    if (change == QLatin1String("restore"))
        QCOMPARE(WindowFixture::control<QLabel>(main(), "Picture1")->pixmap().size(), QSize(12, 10));
}

void TestLongChanges::programEndsDuringAChange()
{
    installTwoThroughTheCore();
    startAtMainWindow();
    m_held.emplace(0);
    QVERIFY(m_held->lock(m_fixture->base));
    start(QStringLiteral("install"));

    // Exit answers at once: the windows go.
    WindowFixture::click(main(), "Command1");
    QVERIFY(m_fixture->flow().hasEnded());
    QVERIFY(m_fixture->visibleWindows().isEmpty());
    QVERIFY(main()->isChangingCrosshair());

    // The windows are destroyed, as the program ends, while the install
    // still waits for the lock, which is let go as the main window's first
    // part goes: the install is not cut off but finished, whole, before the
    // window is gone.
    connect(WindowFixture::control<QObject>(main(), "Text1"), &QObject::destroyed, this, [this] { m_held.reset(); });
    m_fixture->destroyWindows();
    QVERIFY(!m_held);
    QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(bitmap("pick.bmp")));
    QCOMPARE(fixture::entries(m_fixture->base), QStringList{QStringLiteral("h_reticle.bmp")});
    QCOMPARE(vantori::CrosshairBackups(m_fixture->base, {m_fixture->programFolder, QString()}).size(), 2);
}

QTEST_MAIN(TestLongChanges)
#include "tst_longchanges.moc"
