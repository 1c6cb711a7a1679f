#include "gridpreviewbox.h"

#include <QPaintEvent>
#include <QPainter>

namespace vantori {

void GridPreviewBox::paintEvent(QPaintEvent *event)
{
    PreviewBox::paintEvent(event);
    if (zoom() != kGridZoom || pixmap().isNull())
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area & event->rect());
    painter.setPen(QColor(128, 128, 128, 90));
    // On the first screen pixel of each picture pixel after the first.
    for (int x = area.left() + kGridZoom; x <= area.right(); x += kGridZoom)
        painter.drawLine(x, area.top(), x, area.bottom());
    for (int y = area.top() + kGridZoom; y <= area.bottom(); y += kGridZoom)
        painter.drawLine(area.left(), y, area.right(), y);
}

} // namespace vantori
