#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace bench {

// Ends an event loop once a widget has been painted and the frame handed on.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *widget);

    // Runs `action`, then the event loop until the next paint is done;
    // returns nowNs() then, or -1 after a few seconds without one.
    qint64 runUntilPainted(const std::function<void()> &action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QEventLoop> m_loop;
    qint64 m_paintedAt = -1;
    bool m_queued = false;
};

} // namespace bench
