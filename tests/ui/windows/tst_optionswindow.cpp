#include "dirlistbox.h"
#include "form1.h"
#include "form2.h"
#include "framebox.h"
#include "windowfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using vantori::DirListBox;

// The options window: its captions and logo, and how its text follows the
// folder list. Its layout, size and focus order are in tst_windowlayout.
class TestOptionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void optionsWindow();
    void folderListOverwritesTypedText();
    void longLocationShowsItsStart();
    void lastSaveWins_data();
    void lastSaveWins();

private:
    QWidget *showOptions();

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestOptionsWindow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile("\"/saved\"\r\n");
    m_fixture->start();
}

void TestOptionsWindow::cleanup()
{
    m_fixture.reset();
}

QWidget *TestOptionsWindow::showOptions()
{
    WindowFixture::click(m_fixture->splash(), "Command1");
    WindowFixture::click(m_fixture->form1(), "Command4");
    QWidget *options = m_fixture->form2();
    if (!QTest::qWaitForWindowActive(options))
        qWarning("options window not active");
    return options;
}

void TestOptionsWindow::optionsWindow()
{
    QWidget *options = showOptions();
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(WindowFixture::control<QPushButton>(options, "Command1")->text(), QStringLiteral("Use this Location"));
    QCOMPARE(WindowFixture::control<QPushButton>(options, "Command2")->text(), QStringLiteral("Close"));
    QCOMPARE(WindowFixture::control<vantori::FrameBox>(options, "Frame1")->title(),
             QStringLiteral("Tribes Base Folder Location"));
    auto *logo = WindowFixture::control<QLabel>(options, "Picture1");
    QCOMPARE(logo->pixmap().size(), QSize(250, 250));
    QVERIFY(!logo->hasScaledContents());
}

void TestOptionsWindow::folderListOverwritesTypedText()
{
    const QString folder = m_fixture->root + QStringLiteral("/Tribes");
    QWidget *options = showOptions();
    auto *text = WindowFixture::control<QLineEdit>(options, "Text1");
    auto *dir1 = WindowFixture::control<DirListBox>(options, "Dir1");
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
    m_fixture->waitForSave();
    QCOMPARE(m_fixture->startupFile(), '"' + (folder + QStringLiteral("/base")).toUtf8() + "\"\r\n");
}

// The drive and the first folders are what tell one location from another.
void TestOptionsWindow::longLocationShowsItsStart()
{
    const QString folder = m_fixture->root
                           + QStringLiteral(
                               "/a folder with a rather long name/and another one below it/Dynamix/Tribes");
    QVERIFY(QDir().mkpath(folder));
    QWidget *options = showOptions();
    auto *text = WindowFixture::control<QLineEdit>(options, "Text1");
    QVERIFY(text->fontMetrics().horizontalAdvance(QDir::toNativeSeparators(folder)) > text->width());
    QVERIFY(WindowFixture::control<DirListBox>(options, "Dir1")->setPath(folder));
    QCOMPARE(text->text(), QDir::toNativeSeparators(folder));
    QCOMPARE(text->cursorPosition(), 0);
    // Its tool tip says it whole; a location that fits needs none.
    QCOMPARE(text->toolTip(), QDir::toNativeSeparators(folder));
    text->setText(QStringLiteral("/short"));
    QCOMPARE(text->toolTip(), QString());
    text->setText(QDir::toNativeSeparators(folder) + QStringLiteral("/base"));
    QCOMPARE(text->toolTip(), text->text());
}

void TestOptionsWindow::lastSaveWins_data()
{
    QTest::addColumn<QStringList>("typed"); // saved in turn, each before the last has ended
    QTest::newRow("one") << QStringList{QStringLiteral("/games/one/base")};
    QTest::newRow("two at once") << QStringList{QStringLiteral("/games/one/base"), QStringLiteral("/games/two/base")};
    QTest::newRow("three at once") << QStringList{QStringLiteral("/games/one/base"), QStringLiteral("/games/two/base"),
                                                  QStringLiteral("/games/three/base")};
}

// "Use this Location" writes off the window's thread, one save at a time:
// pressed again before the file is written, the last location typed is
// the one saved, in effect and told, never an older one.
void TestOptionsWindow::lastSaveWins()
{
    QFETCH(QStringList, typed);
    auto *options = qobject_cast<vantori::Form2 *>(showOptions());
    QVERIFY(options);
    auto *text = WindowFixture::control<QLineEdit>(options, "Text1");
    QSignalSpy saved(options, &vantori::Form2::saved);
    for (const QString &location : std::as_const(typed)) {
        text->setText(location);
        WindowFixture::click(options, "Command1");
    }
    QVERIFY(options->isSaving());
    m_fixture->waitForSave();
    QCOMPARE(m_fixture->startupFile(), '"' + typed.constLast().toUtf8() + "\"\r\n");
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().first().toString(), typed.constLast());
    QCOMPARE(qobject_cast<vantori::Form1 *>(m_fixture->form1())->BaseFolder(), typed.constLast());
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

QTEST_MAIN(TestOptionsWindow)
#include "tst_optionswindow.moc"
