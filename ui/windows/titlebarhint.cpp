#include "titlebarhint.h"

#include "xcbatom.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <array>
#include <cstdint>

// Qt's own xcb support as well as xcb's headers.
#if VANTORI_HAVE_XCB && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace vantori {

namespace {

// The Motif hints' fields and the bits used here.
constexpr std::uint32_t kHintFunctions = 1U << 0U;
constexpr std::uint32_t kHintDecorations = 1U << 1U;
constexpr std::uint32_t kFunctionMove = 1U << 2U;
constexpr std::uint32_t kFunctionClose = 1U << 5U;
constexpr std::uint32_t kDecorationBorder = 1U << 1U;
constexpr std::uint32_t kDecorationTitle = 1U << 3U;

#if VANTORI_HAVE_XCB && QT_CONFIG(xcb)
void WriteMotifHints(QWidget *window, TitleBarBoxes boxes)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t hints = InternAtom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE)
        return;
    // flags, functions, decorations, input mode, status
    const std::array<std::uint32_t, 5> value = {
        kHintFunctions | kHintDecorations,
        kFunctionMove | (boxes == TitleBarBoxes::CloseOnly ? kFunctionClose : 0U),
        kDecorationBorder | kDecorationTitle,
        0U,
        0U,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), hints, hints, 32,
                        value.size(), value.data());
    xcb_flush(connection);
}
#else
void WriteMotifHints(QWidget * /*window*/, TitleBarBoxes /*boxes*/)
{}
#endif

class PlainTitleBarOnShow : public QObject
{
public:
    PlainTitleBarOnShow(QWidget *window, TitleBarBoxes boxes)
        : QObject(window)
        , m_window(window)
        , m_boxes(boxes)
    {
        window->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show comes before the window is mapped, after Qt wrote its own.
        if (event->type() == QEvent::Show && watched == m_window)
            WriteMotifHints(m_window, m_boxes);
        return QObject::eventFilter(watched, event);
    }

    QWidget *m_window;
    TitleBarBoxes m_boxes;
};

} // namespace

void KeepTitleBarPlain(QWidget *window, TitleBarBoxes boxes)
{
    new PlainTitleBarOnShow(window, boxes);
}

} // namespace vantori
