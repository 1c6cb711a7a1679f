/*
 * Gives each test function a fixture of its own and finds the main window's controls by name.
 * init() prepares the folders but starts no windows: a test does that through m_fixture before it
 * uses the getters or trigger().
 */
#include "windowtest.h"

#include "filelistbox.h"
#include "framebox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

void WindowTest::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    // The file holds the path in double quotes, then a carriage return and a line feed.
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
}

void WindowTest::cleanup()
{
    m_fixture.reset();
}

vantori::FileListBox *WindowTest::file1()
{
    return WindowFixture::control<vantori::FileListBox>(main(), "File1");
}

QLabel *WindowTest::picture1()
{
    return WindowFixture::control<QLabel>(main(), "Picture1");
}

void WindowTest::trigger(const char *action)
{
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    // Under this policy Qt builds the context menu from the frame's actions().
    QCOMPARE(frame->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto *item = frame->findChild<QAction *>(QString::fromLatin1(action));
    // In the menu itself or in one of its submenus.
    const auto inMenu = [&] {
        for (QAction *entry : frame->actions()) {
            if (entry == item || (entry->menu() && entry->menu()->actions().contains(item)))
                return true;
        }
        return false;
    };
    QVERIFY2(item && inMenu(), action);
    item->trigger();
}
