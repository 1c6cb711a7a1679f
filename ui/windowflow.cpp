/*
 * Creates the program's three windows on first request, centres each once and hands the same
 * object out afterwards. Showing, hiding and ending them also pass through here, and ending is
 * final: show() does nothing from then on. A game search reports back through a signal and leaves
 * its first find in m_found.
 */
#include "windowflow.h"

#include "form1.h"
#include "form2.h"
#include "frmsplash.h"
#include "windowsetup.h"

namespace vantori {

WindowFlow::WindowFlow(const ProgramFolders &folders, MessageSink *messages, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_messages(messages)
{
    // An empty result emits nothing and leaves m_found as it was.
    connect(&m_gameSearch, &GameSearch::finished, this, [this](const QStringList &found) {
        if (found.isEmpty())
            return;
        m_found = found.first();
        emit gameFound(m_found);
    });
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::lookForGame()
{
    m_gameSearch.start(m_places);
}

void WindowFlow::start()
{
    mainWindow()->Form_Load();
}

// Each window is centred as it is created, before it has a frame on
// screen: the move then places the frame's top-left corner.
Form1 *WindowFlow::mainWindow()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(this);
        CentreOnScreen(m_form1.get());
    }
    return m_form1.get();
}

Form2 *WindowFlow::optionsWindow()
{
    if (!m_form2) {
        m_form2 = std::make_unique<Form2>(this);
        CentreOnScreen(m_form2.get());
    }
    return m_form2.get();
}

frmSplash *WindowFlow::splashWindow()
{
    if (!m_splash) {
        m_splash = std::make_unique<frmSplash>(this);
        CentreOnScreen(m_splash.get());
    }
    return m_splash.get();
}

void WindowFlow::show(QWidget *window)
{
    if (m_ended)
        return;
    window->show();
    window->activateWindow();
}

void WindowFlow::hide(QWidget *window)
{
    window->hide();
}

void WindowFlow::endProgram()
{
    if (m_ended)
        return;
    // Set before ended() is emitted, so a handler that calls show() or endProgram() again has no
    // effect.
    m_ended = true;
    for (QWidget *window : {static_cast<QWidget *>(m_splash.get()), static_cast<QWidget *>(m_form2.get()),
                            static_cast<QWidget *>(m_form1.get())}) {
        // The members are read directly because the accessors would create a window just to hide
        // it.
        if (window)
            window->hide();
    }
    emit ended();
}

} // namespace vantori
