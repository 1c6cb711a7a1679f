#include "dirlistbox.h"

#include "drives.h"
#include "folderaccess.h"
#include "foldericons.h"
#include "indentdelegate.h"

#include <QDir>
#include <QKeyEvent>

namespace vantori {

namespace {

QString childOf(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

DirListBox::DirListBox(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new IndentDelegate(LevelRole, this));
    // The classic list's small icons keep its rows one line of text high.
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    setPath(QDir::currentPath());
}

QString DirListBox::path() const
{
    return QDir::toNativeSeparators(m_path);
}

bool DirListBox::setPath(const QString &path, QString *error)
{
    const QString folder = CleanFolder(path);
    QString reason;
    if (!CanListFolder(folder, &reason)) {
        if (error)
            *error = FolderErrorMessage(folder, reason);
        return false;
    }
    QList<QListWidgetItem *> items = chainItems(folder);
    const int current = int(items.size()) - 1;
    QStringList names = SubfolderNames(folder);
    SortNames(names);
    for (const QString &name : names)
        items.append(newItem(name, childOf(folder, name), current + 1, true));
    replaceItems(items);
    setCurrentRow(current);
    const bool moved = folder != m_path;
    m_path = folder;
    if (moved)
        emit Change();
    return true;
}

bool DirListBox::setDrive(const QString &drive, QString *error)
{
    const QString current = QDir::currentPath();
    const QString root = RootOfDrive(drive);
    const bool onDrive = DriveOf(current) == NormalizedDrive(drive);
    return setPath(onDrive ? current : root, error);
}

QStringList DirListBox::subfolders() const
{
    QStringList names;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(SubfolderRole).toBool())
            names.append(item(row)->text());
    }
    return names;
}

void DirListBox::openRow(int row)
{
    const QListWidgetItem *entry = item(row);
    if (!entry)
        return;
    QString error;
    if (!setPath(entry->data(PathRole).toString(), &error))
        emit OpenFailed(error);
}

void DirListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

// The root, labelled as its drive, then each folder down to `folder`.
QList<QListWidgetItem *> DirListBox::chainItems(const QString &folder) const
{
    const QString drive = DriveOf(folder);
    const QString root = RootOfDrive(drive);
    QList<QListWidgetItem *> items{newItem(QDir::toNativeSeparators(root), root, 0, false)};
    QString walked = root;
    const QStringList parts = folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        walked = childOf(walked, part);
        items.append(newItem(part, walked, int(items.size()), false));
    }
    return items;
}

QListWidgetItem *DirListBox::newItem(const QString &label, const QString &folder, int level, bool subfolder) const
{
    auto *entry = new QListWidgetItem(subfolder ? ClosedFolderIcon() : OpenFolderIcon(), label);
    entry->setData(PathRole, QDir::toNativeSeparators(folder));
    entry->setData(LevelRole, level);
    entry->setData(SubfolderRole, subfolder);
    return entry;
}

void DirListBox::replaceItems(const QList<QListWidgetItem *> &items)
{
    clear();
    for (QListWidgetItem *entry : items)
        addItem(entry);
}

} // namespace vantori
