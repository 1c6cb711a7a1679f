/*
 * Runs one change at a time through m_operation and hands its result to a callback. run() starts
 * the work and a single-shot timer; whichever fires first decides what the window shows. If the
 * work ends first, end() stops the timer and the busy look never appears; otherwise showBusy(true)
 * puts it on and end() takes it off before the callback runs.
 */
#include "crosshairchanger.h"

#include "basefoldermessages.h"
#include "busyindicator.h"
#include "messagesink.h"

#include <QAction>
#include <QWidget>

#include <utility>

namespace vantori {

CrosshairChanger::CrosshairChanger(QWidget *window, MessageSink *messages)
    : QObject(window)
    , m_window(window)
    , m_messages(messages)
{
    connect(&m_operation, &CrosshairOperation::finished, this, &CrosshairChanger::end);
    m_busyDelay.setSingleShot(true);
    m_busyDelay.setInterval(kBusyDelayMs);
    connect(&m_busyDelay, &QTimer::timeout, this, [this] { showBusy(true); });
}

void CrosshairChanger::setBusyPlace(QWidget *parent, const QRect &area)
{
    m_busyParent = parent;
    m_busyArea = area;
}

void CrosshairChanger::setChangeControls(const QList<QWidget *> &widgets, const QList<QAction *> &actions)
{
    m_changeWidgets = widgets;
    m_changeActions = actions;
}

bool CrosshairChanger::run(const QString &busyText, Work work, Done done)
{
    // Tried before any member is touched, so a refused call leaves the running change's text and
    // callback intact.
    if (!m_operation.start(std::move(work)))
        return false;
    m_busyText = busyText;
    m_whenDone = done ? std::move(done) : [this](const ResultOf<CrosshairChange> &result) {
        if (!result.ok)
            m_messages->warn(m_window, WindowMessage(result));
        else if (const QString note = CrosshairChangeNote(result.value); !note.isEmpty())
            m_messages->tell(m_window, note);
    };
    m_busyDelay.start();
    return true;
}

void CrosshairChanger::end()
{
    m_busyDelay.stop();
    showBusy(false);
    // Moved out of the member first, because the callback may call run() again, which assigns
    // m_whenDone while the old callback is still executing.
    const Done done = std::exchange(m_whenDone, {});
    done(m_operation.result());
    emit finished();
}

void CrosshairChanger::showBusy(bool busy)
{
    // A change that took 40 ms ends here: the 150 ms timer never fired, so there is nothing to
    // undo.
    if (busy == m_busyShown)
        return;
    m_busyShown = busy;
    if (busy) {
        if (!m_busy && m_busyParent) {
            m_busy = new BusyIndicator(m_busyParent);
            m_busy->setObjectName(QStringLiteral("busyIndicator"));
        }
        if (m_busy) {
            m_busy->setText(m_busyText);
            m_busy->placeAtFoot(m_busyArea);
            m_busy->raise();
            m_busy->show();
        }
        // Disabling the focused control makes Qt move the focus, so it is noted before and after;
        // the two are compared when the busy state ends.
        m_focusBeforeBusy = m_window->focusWidget();
        setChangesEnabled(false);
        m_focusWhileBusy = m_window->focusWidget();
        m_window->setCursor(Qt::BusyCursor);
        emit busyChanged(true);
        return;
    }
    if (m_busy)
        m_busy->hide();
    m_window->unsetCursor();
    // Has to come before the focus is given back, since a disabled widget cannot take it.
    setChangesEnabled(true);
    // Back to the button that had it, unless the player has moved on.
    if (m_focusBeforeBusy && m_window->focusWidget() == m_focusWhileBusy)
        m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
    emit busyChanged(false);
}

void CrosshairChanger::setChangesEnabled(bool enabled)
{
    for (QWidget *widget : std::as_const(m_changeWidgets))
        widget->setEnabled(enabled);
    for (QAction *action : std::as_const(m_changeActions))
        action->setEnabled(enabled);
}

} // namespace vantori
