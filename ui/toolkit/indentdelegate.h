#pragma once

#include <QStyledItemDelegate>

namespace vantori {

// Draws each entry shifted right by its level (an integer in levelRole),
// the way a classic folder list steps down its chain of folders.
class IndentDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    IndentDelegate(int levelRole, QObject *parent = nullptr);

    int indentStep() const;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The natural size widened to the minimum width: a view of uniform rows
    // asks one row only, and the widest row sets how far the list scrolls.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize naturalSize(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void setMinimumWidth(int width);

private:
    int indentOf(const QModelIndex &index) const;

    int m_levelRole;
    int m_minimumWidth = 0;
};

} // namespace vantori
