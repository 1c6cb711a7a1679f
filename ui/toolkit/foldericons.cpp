#include "foldericons.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace vantori {

namespace {

const QColor kOutline(0x80, 0x60, 0x00);
const QColor kBack(0xE0, 0xB8, 0x4C);
const QColor kFront(0xFB, 0xE5, 0x8F);

// Draws on a 16 by 16 grid, at every size the icon is asked for.
QIcon drawnIcon(const std::function<void(QPainter &)> &draw)
{
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing, size > 16);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(kOutline, 1.0));
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The folder's back with its tab; the closed folder is this alone.
void drawBack(QPainter &painter, const QColor &fill)
{
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF{{1.5, 3.5}, {6.5, 3.5}, {7.5, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {1.5, 13.5}});
}

} // namespace

QIcon ClosedFolderIcon()
{
    static const QIcon icon = drawnIcon([](QPainter &painter) { drawBack(painter, kFront); });
    return icon;
}

QIcon OpenFolderIcon()
{
    static const QIcon icon = drawnIcon([](QPainter &painter) {
        drawBack(painter, kBack);
        // The front flap swung down and out.
        painter.setBrush(kFront);
        painter.drawPolygon(QPolygonF{{4.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {1.5, 13.5}});
    });
    return icon;
}

} // namespace vantori
