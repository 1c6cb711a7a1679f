#pragma once

#include "crosshair.h"
#include "crosshairoperation.h"
#include "result.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>

class QAction;
class QWidget;

namespace vantori {

class BusyIndicator;
class MessageSink;

// Every change of the installed crosshair a window starts (an install, its
// removal, a restore): one at a time, off the window's thread. When one
// takes long the window shows that it is busy, keeping its layout: the
// controls that would start another change are disabled, the pointer says
// it is busy, and a line of text with a moving bar appears at the foot of
// the place given.
class CrosshairChanger : public QObject
{
    Q_OBJECT

public:
    using Work = CrosshairOperation::Work;
    using Done = std::function<void(const ResultOf<CrosshairChange> &)>;

    // How long a change runs before the window shows that it is busy: most
    // take a few milliseconds, and a window that flickered grey at each of
    // them would say less, not more.
    static constexpr int kBusyDelayMs = 150;

    // `window` is what the busy pointer and messages go over.
    CrosshairChanger(QWidget *window, MessageSink *messages);

    // Where the busy line goes: at the foot of `area`, in `parent`.
    void setBusyPlace(QWidget *parent, const QRect &area);
    // What is disabled while it shows that it is busy.
    void setChangeControls(const QList<QWidget *> &widgets, const QList<QAction *> &actions);

    bool isRunning() const { return m_operation.isRunning(); }

    // Runs `work`; `done` gets its result on the window's thread (by
    // default a failure is told, and a note when the change has one).
    // `busyText` is what the window shows when it takes long. False, and
    // nothing started, while another one runs.
    bool run(const QString &busyText, Work work, Done done = {});

signals:
    // A change has ended and what it had to say was said.
    void finished();
    // The window has begun (true) or stopped showing that a change takes
    // long.
    void busyChanged(bool busy);

private:
    void end();
    void showBusy(bool busy);
    void setChangesEnabled(bool enabled);

    QWidget *m_window;
    MessageSink *m_messages;
    CrosshairOperation m_operation;
    Done m_whenDone;
    QString m_busyText;
    QTimer m_busyDelay;
    bool m_busyShown = false;
    QWidget *m_busyParent = nullptr;
    QRect m_busyArea;
    BusyIndicator *m_busy = nullptr;
    QList<QWidget *> m_changeWidgets;
    QList<QAction *> m_changeActions;
    // Where the focus was before the busy window disabled its buttons, and
    // where that moved it.
    QPointer<QWidget> m_focusBeforeBusy;
    QPointer<QWidget> m_focusWhileBusy;
};

} // namespace vantori
