#include "windowevents.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <utility>

namespace vantori {

namespace {

// Answers one kind of window event with an action; a child of the window,
// so it goes with it.
class WindowEventHook : public QObject
{
public:
    enum class Kind { FirstShow, FirstFrame, CloseRequest };

    WindowEventHook(QWidget *window, Kind kind, std::function<void()> action)
        : QObject(window)
        , m_kind(kind)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_kind == Kind::FirstShow && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            m_action();
        } else if (m_kind == Kind::FirstFrame && event->type() == QEvent::Paint) {
            // The frame is flushed to the window system once the paint
            // returns, before the next queued call runs.
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { m_action(); }, Qt::QueuedConnection);
        } else if (m_kind == Kind::CloseRequest && event->type() == QEvent::Close) {
            event->ignore();
            m_action();
            return true;
        }
        return false;
    }

private:
    Kind m_kind;
    std::function<void()> m_action;
};

} // namespace

void OnFirstShow(QWidget *window, std::function<void()> action)
{
    new WindowEventHook(window, WindowEventHook::Kind::FirstShow, std::move(action));
}

void OnFirstFrame(QWidget *window, std::function<void()> action)
{
    new WindowEventHook(window, WindowEventHook::Kind::FirstFrame, std::move(action));
}

void OnCloseRequest(QWidget *window, std::function<void()> action)
{
    new WindowEventHook(window, WindowEventHook::Kind::CloseRequest, std::move(action));
}

} // namespace vantori
