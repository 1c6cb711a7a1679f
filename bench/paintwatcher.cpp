/*
 * Times a repaint: the event filter sees the widget's paint event, and a queued call then stamps
 * the time and quits the waiting loop.
 */
#include "paintwatcher.h"

#include "benchsupport.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace bench {

PaintWatcher::PaintWatcher(QWidget *widget)
{
    widget->installEventFilter(this);
}

qint64 PaintWatcher::runUntilPainted(const std::function<void()> &action)
{
    QEventLoop loop;
    m_loop = &loop;
    m_paintedAt = -1;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    action();
    // An action that runs events itself may have its paint stamped already; waiting would then
    // last until another paint or the timeout.
    if (m_paintedAt < 0)
        loop.exec();
    m_loop = nullptr;
    return m_paintedAt;
}

bool PaintWatcher::eventFilter(QObject *, QEvent *event)
{
    // Further paints before the queued call runs share its one stamp.
    if (event->type() == QEvent::Paint && m_loop && !m_queued) {
        m_queued = true;
        // The paint is done and flushed by the time the queued call runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_queued = false;
                m_paintedAt = nowNs();
                if (m_loop)
                    m_loop->quit();
            },
            Qt::QueuedConnection);
    }
    return false;
}

} // namespace bench
