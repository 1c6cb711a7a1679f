#include "taskbarhint.h"

#include "xcbatom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

// Qt's own xcb support as well as xcb's headers.
#if VANTORI_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vantori {

namespace {

#if VANTORI_HAVE_XCB && QT_CONFIG(xcb)
// Before the window is mapped: Qt merges its own states into what the
// property already holds, so the hint stays.
void MarkSkipTaskBar(QWidget *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t state = InternAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip = InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(connection);
}
#else
void MarkSkipTaskBar(QWidget * /*window*/)
{}
#endif

class SkipTaskBarOnShow : public QObject
{
public:
    explicit SkipTaskBarOnShow(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show comes before the window is mapped.
        if (event->type() == QEvent::Show && watched == m_window)
            MarkSkipTaskBar(m_window);
        return QObject::eventFilter(watched, event);
    }

    QWidget *m_window;
};

} // namespace

void KeepOutOfTaskBar(QWidget *window)
{
    new SkipTaskBarOnShow(window);
}

} // namespace vantori
