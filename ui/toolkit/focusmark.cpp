#include "focusmark.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vantori {

FocusMark::FocusMark(QWidget *control)
    : QWidget(control)
    , m_control(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(control->rect());
    control->installEventFilter(this);
    raise();
}

void FocusMark::paintEvent(QPaintEvent * /*event*/)
{
    if (!m_control->hasFocus())
        return;
    // Inside the control's own border, a pixel clear of it.
    const auto *frame = qobject_cast<const QFrame *>(m_control);
    const int inset = (frame ? frame->frameWidth() : 0) + 1;
    QStyleOptionFocusRect option;
    option.initFrom(m_control);
    option.rect = rect().adjusted(inset, inset, -inset, -inset);
    // Drawn whichever way the focus came, as every other control shows it.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = m_control->palette().color(m_control->backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_control);
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            update();
            break;
        case QEvent::Resize:
            setGeometry(m_control->rect());
            break;
        case QEvent::ChildAdded:
            // Stays above whatever else the control holds.
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vantori
