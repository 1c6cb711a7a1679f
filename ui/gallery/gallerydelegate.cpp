/*
 * Paints one gallery cell from what the model holds at that moment; it never asks for a tile to be
 * made. paint() lays out the tile, then paintPicture() draws the bare ground for a waiting tile,
 * the reason for a failed one, or the picture, with a percentage over it when it was scaled down.
 * The helpers leave their own font and pen on the painter, so paint() sets both again before
 * drawing the text, and its save and restore keep the changes from the caller.
 */
#include "gallerydelegate.h"

#include "gallerymodel.h"
#include "gallerytile.h"

#include <QPainter>
#include <QPainterPath>

namespace vantori {

namespace {

constexpr int kMargin = 6;   // around the tile, inside its cell
constexpr int kPadding = 10; // between the tile's edge and what it holds
constexpr int kTextLines = 2;

const QColor kTile(38, 40, 45);
const QColor kTileHovered(48, 51, 57);
const QColor kPictureGround(24, 25, 28);
const QColor kSelected(86, 156, 230);
const QColor kName(232, 233, 236);
const QColor kInfo(160, 164, 172);
const QColor kReason(240, 180, 90);
// Alpha 170 of 255 is about two thirds opaque, so the picture still shows faintly through the
// badge.
const QColor kBadge(0, 0, 0, 170);

int lineHeight()
{
    // Measured in the default font, because cellSize() is static and has no style option to take
    // one from.
    return QFontMetrics(QFont()).height();
}

} // namespace

QSize GalleryDelegate::cellSize()
{
    // With the present constants the width is 128 + 32 + 16 = 176 and the height 165 plus two text
    // lines. The sums mirror the offsets in paint(), so a change to one needs the same change in
    // the other.
    const int width = kTilePictureSide + 2 * (kPadding + kMargin) + 16;
    const int height = kTilePictureSide + 2 * (kPadding + kMargin) + kPadding / 2 + kTextLines * lineHeight();
    return {width, height};
}

QSize GalleryDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize();
}

void GalleryDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect tile = option.rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QPainterPath outline;
    // The selection pen is 2 wide and centred on this path, so it reaches half a pixel past the
    // tile, into the margin.
    outline.addRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter->fillPath(outline, option.state.testFlag(QStyle::State_MouseOver) ? kTileHovered : kTile);
    if (selected)
        painter->strokePath(outline, QPen(kSelected, 2));
    painter->setRenderHint(QPainter::Antialiasing, false);

    // In a 176-pixel cell the tile is 164 wide, which puts the picture square 18 pixels in from
    // either side.
    const QRect area((tile.width() - kTilePictureSide) / 2 + tile.left(), tile.top() + kPadding, kTilePictureSide,
                     kTilePictureSide);
    paintPicture(painter, area, index);

    const int line = lineHeight();
    // QRect::bottom() is the last row inside the rectangle, so the 1 steps to the first row below
    // the picture.
    QRect text(tile.left() + kPadding / 2, area.bottom() + 1 + kPadding / 2, tile.width() - kPadding, line);
    const QFontMetrics metrics(option.font);
    painter->setFont(option.font);
    painter->setPen(selected ? kSelected.lighter(130) : kName);
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignVCenter,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, text.width()));

    // A waiting tile has no data, so this yields a default GalleryTile: ok(), but with an invalid
    // size. That is why the size is tested too, and the info line stays empty until the tile is
    // made.
    const auto tileData = index.data(GalleryModel::TileRole).value<GalleryTile>();
    QString info;
    if (tileData.ok() && tileData.size.isValid())
        info = tileData.description();
    else if (!tileData.ok())
        info = tr("not a readable bitmap");
    text.translate(0, line);
    painter->setPen(kInfo);
    painter->drawText(text, Qt::AlignHCenter | Qt::AlignVCenter,
                      metrics.elidedText(info, Qt::ElideRight, text.width()));
    painter->restore();
}

void GalleryDelegate::paintPicture(QPainter *painter, const QRect &area, const QModelIndex &index)
{
    painter->fillRect(area, kPictureGround);
    // The state has to be checked before the tile, since a waiting one would pass ok() with a null
    // picture.
    const auto state = index.data(GalleryModel::StateRole).value<GalleryModel::State>();
    if (state == GalleryModel::State::Waiting)
        return;
    const auto tile = index.data(GalleryModel::TileRole).value<GalleryTile>();
    if (!tile.ok()) {
        paintReason(painter, area, tile.error);
        return;
    }
    // At its own size, not smoothed: a crosshair is pixel art.
    const QSize size = tile.picture.size();
    // Tile pictures are at most 128 on a side, so the offsets are not negative: a 64 x 32 picture
    // gets 32 pixels to its left and 48 above.
    const QPoint at(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
    painter->drawImage(at, tile.picture);
    if (tile.scaledDown())
        paintScale(painter, area, tile.shownPercent());
}

// A scaled-down picture says so in its corner: "25%".
void GalleryDelegate::paintScale(QPainter *painter, const QRect &area, int percent)
{
    QFont small = painter->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    painter->setFont(small);
    const QString text = tr("%1%").arg(percent);
    const QFontMetrics metrics(small);
    // The extra 8 gives the centred text 4 pixels on either side, and the badge ends one pixel
    // short of the square's right and bottom edges.
    const QRect badge(area.right() - metrics.horizontalAdvance(text) - 8, area.bottom() - metrics.height(),
                      metrics.horizontalAdvance(text) + 8, metrics.height());
    painter->fillRect(badge, kBadge);
    painter->setPen(kName);
    painter->drawText(badge, Qt::AlignCenter, text);
}

void GalleryDelegate::paintReason(QPainter *painter, const QRect &area, const QString &reason)
{
    QFont small = painter->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    painter->setFont(small);
    painter->setPen(kReason);
    // Leaves a 120-pixel square, whose width sets where the reason wraps.
    const QRect inside = area.adjusted(4, 4, -4, -4);
    const QFontMetrics metrics(small);
    // Cut at the last whole line that fits; the tool tip has all of it.
    QString text = reason;
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    while (text.size() > 1 && metrics.boundingRect(inside, flags, text).height() > inside.height())
        text = text.left(text.size() * 4 / 5) + QChar(0x2026);
    painter->drawText(inside, flags, text);
}

} // namespace vantori
