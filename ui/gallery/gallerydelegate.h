#pragma once

#include <QStyledItemDelegate>

namespace vantori {

// Draws a gallery tile on the dark ground: the picture (or why there is
// none) in a square at the top, the file's name and "64 x 64, 8-bit" under
// it.
class GalleryDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every tile takes the same cell.
    static QSize cellSize();

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    static void paintPicture(QPainter *painter, const QRect &area, const QModelIndex &index);
    static void paintReason(QPainter *painter, const QRect &area, const QString &reason);
    static void paintScale(QPainter *painter, const QRect &area, int percent);
};

} // namespace vantori
