#include "framebox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace vantori {

namespace {

// The caption starts this far from the frame's left edge, with a little
// space either side of its text where the line is erased.
constexpr int kCaptionInset = 8;
constexpr int kCaptionPadding = 2;
// An etched border: a dark line and a light line beside it.
constexpr int kBorderWidth = 2;

} // namespace

FrameBox::FrameBox(QWidget *parent)
    : FrameBox(QString(), parent)
{}

FrameBox::FrameBox(const QString &title, QWidget *parent)
    : QFrame(parent)
    , m_title(title)
{
    // The border is drawn here, not by QFrame.
    setFrameStyle(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(title);
}

QString FrameBox::title() const
{
    return m_title;
}

void FrameBox::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(title);
    update();
}

QRect FrameBox::captionRect() const
{
    if (m_title.isEmpty())
        return {};
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(m_title) + 2 * kCaptionPadding;
    // At most up to the right border: a long caption is cut there.
    const int room = qMax(0, this->width() - kCaptionInset - kBorderWidth);
    return {kCaptionInset, 0, qMin(width, room), metrics.height()};
}

QRect FrameBox::borderRect() const
{
    const QRect caption = captionRect();
    QRect border = rect();
    if (!caption.isEmpty())
        border.setTop(caption.center().y());
    return border;
}

QRect FrameBox::insideRect() const
{
    QRect inside = borderRect().adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    const QRect caption = captionRect();
    if (!caption.isEmpty())
        inside.setTop(qMax(inside.top(), caption.bottom() + 1));
    return inside;
}

void FrameBox::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    const QRect border = borderRect();
    // Dark line inside the outer edge, light line just below and right of
    // it: the look of a frame cut into the window.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, -1, -1));

    const QRect caption = captionRect();
    if (caption.isEmpty())
        return;
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(kCaptionPadding, 0, -kCaptionPadding, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_title);
}

void FrameBox::changeEvent(QEvent *event)
{
    // The caption's size follows the font.
    if (event->type() == QEvent::FontChange)
        update();
    QFrame::changeEvent(event);
}

} // namespace vantori
