#include "textfit.h"

#include "framebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace {

QString describe(const QRect &rect)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

// Returns false in every case, so that a check can end in "contains or fails".
bool fails(QString *why, const QString &text, const QRect &needed, const QRect &room)
{
    *why = QStringLiteral("\"%1\" needs %2, has %3").arg(text, describe(needed), describe(room));
    return false;
}

// Long captions wrap inside the button rather than being cut off.
bool buttonFits(const QAbstractButton *button, QString *why)
{
    // Four pixels are kept free on each side: a 100x30 button leaves 92x22 at 4,4.
    const QRect room = button->rect().adjusted(4, 4, -4, -4);
    const QRect needed = button->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
    return room.contains(needed) || fails(why, button->text(), needed, room);
}

// The caption is cut at the frame's right edge, less its inset.
bool frameFits(const vantori::FrameBox *box, QString *why)
{
    const QRect caption = box->captionRect();
    // A title is one line, so its width alone is measured; the height is the caption's own and
    // cannot fail.
    const QRect needed(caption.topLeft(), QSize(box->fontMetrics().horizontalAdvance(box->title()), caption.height()));
    return caption.contains(needed) || fails(why, box->title(), needed, caption);
}

bool labelFits(const QLabel *label, QString *why)
{
    const QRect room = label->contentsRect();
    // Without word wrap the text stays on one line, and too long a text sticks out sideways.
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
    return room.contains(needed) || fails(why, label->text(), needed, room);
}

bool insideParent(const QWidget *control, QString *why)
{
    const QWidget *parent = control->parentWidget();
    // geometry() is in the parent's coordinates, as is the parent's rect(). A window of its own,
    // or a control without a parent, has nothing to reach out of.
    if (!parent || control->isWindow() || parent->rect().contains(control->geometry()))
        return true;
    *why = QStringLiteral("%1 reaches out of %2 (%3)")
               .arg(describe(control->geometry()), parent->objectName(), describe(parent->rect()));
    return false;
}

QLabel *shownToolTip()
{
    // Qt gives no access to its tool tip label, so it is found among the top-level widgets by its
    // object name.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<QLabel *>(widget);
    }
    return nullptr;
}

} // namespace

bool TextFits(const QWidget *control, QString *why)
{
    if (!insideParent(control, why))
        return false;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonFits(button, why);
    if (const auto *box = qobject_cast<const vantori::FrameBox *>(control))
        return frameFits(box, why);
    if (const auto *label = qobject_cast<const QLabel *>(control); label && !label->text().isEmpty())
        return labelFits(label, why);
    // Other controls, and labels without text, need only lie within their parent.
    return true;
}

bool ToolTipFits(QWidget *control, QString *why)
{
    const QString tip = control->toolTip();
    QToolTip::showText(control->mapToGlobal(control->rect().center()), tip, control);
    QLabel *shown = nullptr;
    if (!QTest::qWaitFor([&] { return (shown = shownToolTip()) != nullptr; })) {
        *why = QStringLiteral("the tool tip \"%1\" was not shown").arg(tip);
        return false;
    }
    const bool fits = labelFits(shown, why);
    const QRect screen = shown->screen()->geometry();
    // Where the tip is on a desktop: Qt moves a tip's frame to where it
    // wants the tip, and no desktop draws a frame round a tip. The offscreen
    // platform gives every window a frame of two pixels, tips included,
    // which would put the tip that much beyond where Qt placed it.
    const QRect placed(shown->pos(), shown->size());
    QToolTip::hideText();
    if (!fits)
        return false;
    return screen.contains(placed) || fails(why, tip, placed, screen);
}
