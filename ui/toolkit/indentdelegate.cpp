/*
 * Shifts each entry right by its level and reports a size that includes the shift. Painting and
 * measuring both go through indentOf, so the room asked for matches the room used. setMinimumWidth
 * only stores a number for sizeHint to read later; it tells no view to measure again.
 */
#include "indentdelegate.h"

#include "twips.h"

#include <algorithm>

namespace vantori {

namespace {
// One step is about half a small icon's width, as in the classic list.
constexpr int kIndentTwips = 120;
} // namespace

IndentDelegate::IndentDelegate(int levelRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_levelRole(levelRole)
{}

int IndentDelegate::indentStep() const
{
    return TwipsToPixels(kIndentTwips);
}

int IndentDelegate::indentOf(const QModelIndex &index) const
{
    // A step of 120 twips is 8 pixels, so level 3 gives 24; without a number in the role the
    // result is 0.
    return index.data(m_levelRole).toInt() * indentStep();
}

void IndentDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(shifted.rect.left() + indentOf(index));
    QStyledItemDelegate::paint(painter, shifted, index);
}

QSize IndentDelegate::naturalSize(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(indentOf(index), 0);
}

QSize IndentDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize natural = naturalSize(option, index);
    return {std::max(natural.width(), m_minimumWidth), natural.height()};
}

void IndentDelegate::setMinimumWidth(int width)
{
    m_minimumWidth = width;
}

} // namespace vantori
