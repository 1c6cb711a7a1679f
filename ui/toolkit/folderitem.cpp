/*
 * Works out a row's path, icon and level from four values fixed at construction. Paths are built
 * in folder() with '/' separators, and data() turns them into the platform's form only for
 * PathRole.
 */
#include "folderitem.h"

#include "dirlistbox.h"
#include "foldericons.h"

#include <QDir>

namespace vantori {

FolderItem::FolderItem(const QString &label, const QString &base, int level, bool subfolder)
    : m_label(label)
    , m_base(base)
    , m_level(level)
    , m_subfolder(subfolder)
{}

QString FolderItem::folder() const
{
    if (!m_subfolder)
        return m_base;
    // A root already ends in a slash: "/" and "usr" give "/usr", while "/usr" and "lib" give
    // "/usr/lib".
    return m_base.endsWith(QLatin1Char('/')) ? m_base + m_label : m_base + QLatin1Char('/') + m_label;
}

QVariant FolderItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_label;
    case Qt::DecorationRole:
        // Open folders down the chain, closed ones below it.
        return m_subfolder ? ClosedFolderIcon() : OpenFolderIcon();
    case DirListBox::PathRole:
        return QDir::toNativeSeparators(folder());
    case DirListBox::LevelRole:
        return m_level;
    case DirListBox::SubfolderRole:
        return m_subfolder;
    default:
        return QListWidgetItem::data(role);
    }
}

} // namespace vantori
