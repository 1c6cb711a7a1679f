/*
 * Runs the program's windows inside a temporary tree and hands their messages to sink. The
 * constructor makes the folders and start() builds the flow on them; the window accessors go
 * through that flow, so start() comes first. A click can set off work that outlasts it, hence the
 * waitFor methods, which poll the window's state while events are handled.
 */
#include "windowfixture.h"

#include "filelistbox.h"
#include "fixture.h"
#include "form1.h"
#include "form2.h"
#include "frmsplash.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>

WindowFixture::WindowFixture()
    : m_previousCurrent(QDir::currentPath())
{
    root = m_dir.path();
    programFolder = root + QStringLiteral("/program");
    bitmaps = root + QStringLiteral("/bitmaps");
    base = root + QStringLiteral("/Tribes/base");
    home = root + QStringLiteral("/home");
    QDir().mkpath(programFolder + QStringLiteral("/ini"));
    QDir().mkpath(bitmaps);
    QDir().mkpath(base);
    QDir().mkpath(home);
    QDir::setCurrent(bitmaps);
}

// The windows go first, while the sink they point to still exists. The current directory then
// leaves the tree, which Windows cannot delete while a process stands in it.
WindowFixture::~WindowFixture()
{
    m_flow.reset();
    QDir::setCurrent(m_previousCurrent);
}

// home and programFilesFolders are read here, so a test changes them before the call.
void WindowFixture::start(const QString &bitmapPath)
{
    m_flow = std::make_unique<vantori::WindowFlow>(vantori::ProgramFolders{programFolder, QString()}, &sink);
    // Never the machine's own games: only what the test put in its home.
    vantori::GameSearchPlaces places;
    places.home = home;
    places.programFilesFolders = programFilesFolders;
    m_flow->setSearchPlaces(places);
    m_flow->start(bitmapPath);
}

// A failed QVERIFY returns from this method alone, and the test goes on unless it asks
// QTest::currentTestFailed().
void WindowFixture::startAtMainWindow()
{
    start();
    click(splash(), "Command1");
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
    auto *file1 = control<vantori::FileListBox>(form1(), "File1");
    QVERIFY(file1);
    QTRY_VERIFY(!file1->isLoading());
}

QWidget *WindowFixture::form1()
{
    return m_flow->mainWindow();
}

QWidget *WindowFixture::form2()
{
    return m_flow->optionsWindow();
}

QWidget *WindowFixture::splash()
{
    return m_flow->splashWindow();
}

QList<QWidget *> WindowFixture::visibleWindows() const
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible.append(widget);
    }
    return visible;
}

void WindowFixture::click(QWidget *window, const char *button)
{
    auto *target = control<QPushButton>(window, button);
    QVERIFY2(target, button);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY2 returned if target is null
    QVERIFY2(target->isVisible(), button);
    QTest::mouseClick(target, Qt::LeftButton);
}

void WindowFixture::waitForCrosshairChange()
{
    // Longer than the wait for another process's lock.
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->mainWindow()->isChangingCrosshair(), 15000);
    // A restore ends by previewing what it put back.
    waitForPreview();
}

void WindowFixture::waitForSave()
{
    auto *options = qobject_cast<vantori::Form2 *>(m_flow->optionsWindow());
    // Fails at once when the options window is not there, instead of waiting.
    QVERIFY(options);
    QTRY_VERIFY_WITH_TIMEOUT(!options->isSaving(), 15000);
}

void WindowFixture::waitForPreview()
{
    QTRY_VERIFY_WITH_TIMEOUT(!m_flow->mainWindow()->isPreviewLoading(), 15000);
}

void WindowFixture::writeStartupFile(const QByteArray &content) const
{
    fixture::writeFile(programFolder + QStringLiteral("/ini/startup.vtr"), content);
}

QByteArray WindowFixture::startupFile() const
{
    return fixture::readFile(programFolder + QStringLiteral("/ini/startup.vtr"));
}

QString WindowFixture::saveBitmap(const QString &name, int width, int height, Qt::GlobalColor colour) const
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    QString path = bitmaps + QLatin1Char('/') + name;
    // The format is named, so the file is a BMP whatever the suffix in name. QVERIFY cannot be
    // used in a method that returns a value, so a failure ends the whole test program.
    if (!image.save(path, "BMP"))
        qFatal("cannot save %s", qPrintable(path));
    return path;
}
