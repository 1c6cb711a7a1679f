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
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int indentOf(const QModelIndex &index) const;

    int m_levelRole;
};

} // namespace vantori
