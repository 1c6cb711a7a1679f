#include "dirlistbox.h"

#include "drives.h"
#include "folderaccess.h"
#include "folderitem.h"
#include "folderscan.h"
#include "indentdelegate.h"

#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace vantori {

namespace {

// Up to this many entries a folder is listed on the window's thread, where
// it takes about a millisecond; a larger one is read elsewhere.
constexpr qsizetype kEntriesReadAtOnce = 2000;
// Sub-folder rows added per turn of the event loop: a few milliseconds.
constexpr qsizetype kRowsPerBatch = 4096;
// The widest row is looked for among this many of the longest labels; a
// list of up to this many rows has them all measured.
constexpr qsizetype kRowsMeasured = 256;

QString childOf(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

DirListBox::DirListBox(QWidget *parent)
    : QListWidget(parent)
    , m_delegate(new IndentDelegate(LevelRole, this))
    , m_reader(FolderReader::shared())
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
    , m_showHidden(new QAction(tr("Show Hidden Folders"), this))
{
    setItemDelegate(m_delegate);
    // The classic list's small icons keep its rows one line of text high.
    setIconSize(QSize(16, 16));
    // Every row is that one line high; without this the view measures each
    // of a huge folder's names on the window's thread.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    connect(m_reader.get(), &FolderReader::finished, this, &DirListBox::onRead);
    m_batches.setInterval(0);
    connect(&m_batches, &QTimer::timeout, this, &DirListBox::addSubfolderBatch);

    // As desktop file dialogs have it; only while the list has the focus, so
    // that a text field beside it keeps its own Ctrl+H.
    m_showHidden->setObjectName(QStringLiteral("showHiddenFoldersAction"));
    m_showHidden->setCheckable(true);
    m_showHidden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    m_showHidden->setShortcutContext(Qt::WidgetShortcut);
    connect(m_showHidden, &QAction::toggled, this, &DirListBox::setShowHidden);
    addAction(m_showHidden);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setPath(QDir::currentPath());
}

DirListBox::~DirListBox()
{
    // Stops a read in progress within a few entries.
    m_latest->store(0);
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
    // Whatever was on its way for the folder before is void now.
    m_latest->store(0);
    m_ticket = 0;
    m_batches.stop();
    m_arriving.clear();
    m_shown = 0;

    QList<QListWidgetItem *> items = chainItems(folder);
    m_chainLength = int(items.size());
    const HiddenFolders hidden = hiddenIn(folder);
    FolderEntries entries = ScanFolder(folder, true, {}, {}, kEntriesReadAtOnce, hidden);
    m_loading = !entries.complete;
    if (entries.complete) {
        SortNames(entries.subfolders);
        for (const QString &name : std::as_const(entries.subfolders))
            items.append(new FolderItem(name, folder, m_chainLength, true));
    } else {
        m_ticket = m_reader->read({folder, true, {}, hidden}, m_latest);
    }
    replaceItems(items);
    if (m_loading)
        fitWidestRow({});
    setCurrentRow(m_chainLength - 1);
    const bool moved = folder != m_path;
    m_path = folder;
    if (moved)
        emit Change();
    if (!m_loading)
        finishLoading(entries.subfolders);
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

bool DirListBox::isLoading() const
{
    return m_loading;
}

void DirListBox::openRow(int row)
{
    const QListWidgetItem *entry = item(row);
    if (!entry)
        return;
    const QString folder = CleanFolder(entry->data(PathRole).toString());
    if (folder == m_path) {
        readAgain();
        return;
    }
    QString error;
    if (!setPath(folder, &error))
        emit OpenFailed(error);
}

void DirListBox::readAgain()
{
    QString error;
    if (!setPath(m_path, &error)) {
        emit OpenFailed(error);
        return;
    }
    emit Reopened();
}

void DirListBox::setShowHidden(bool show)
{
    if (show == m_allHidden)
        return;
    m_allHidden = show;
    // The menu's check mark follows a call.
    const QSignalBlocker blocker(m_showHidden);
    m_showHidden->setChecked(show);
    QString error;
    if (!setPath(m_path, &error))
        emit OpenFailed(error);
}

bool DirListBox::showsHidden() const
{
    return m_allHidden;
}

void DirListBox::setHiddenShownIn(const QString &folder, const QStringList &names)
{
    const QString cleaned = CleanFolder(folder);
    if (m_hiddenShownIn.value(cleaned) == names)
        return;
    m_hiddenShownIn.insert(cleaned, names);
    if (cleaned == m_path && !showsHidden())
        setPath(m_path);
}

HiddenFolders DirListBox::hiddenIn(const QString &folder) const
{
    return {showsHidden(), m_hiddenShownIn.value(folder)};
}

void DirListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openRow(currentRow());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        readAgain();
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
    QList<QListWidgetItem *> items{new FolderItem(QDir::toNativeSeparators(root), root, 0, false)};
    QString walked = root;
    const QStringList parts = folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        walked = childOf(walked, part);
        items.append(new FolderItem(part, walked, int(items.size()), false));
    }
    return items;
}

void DirListBox::replaceItems(const QList<QListWidgetItem *> &items)
{
    clear();
    for (QListWidgetItem *entry : items)
        addItem(entry);
}

void DirListBox::onRead(quint64 ticket, const FolderContents &listing)
{
    if (ticket != m_ticket)
        return;
    m_ticket = 0;
    // A folder that went away since it was opened shows no sub-folders, as
    // an empty one does.
    m_arriving = listing.subfolders;
    m_shown = 0;
    addSubfolderBatch();
}

void DirListBox::addSubfolderBatch()
{
    const qsizetype end = std::min(m_arriving.size(), m_shown + kRowsPerBatch);
    for (; m_shown < end; ++m_shown)
        addItem(new FolderItem(m_arriving.at(m_shown), m_path, m_chainLength, true));
    if (m_shown < m_arriving.size()) {
        m_batches.start();
        return;
    }
    m_batches.stop();
    const QStringList shown = std::exchange(m_arriving, {});
    m_shown = 0;
    m_loading = false;
    finishLoading(shown);
}

void DirListBox::finishLoading(const QStringList &subfolders)
{
    fitWidestRow(subfolders);
    emit Loaded();
}

// Rows are all one height, so the view asks one row for its size; its width
// is widened to the widest row's, which sets how far the list scrolls
// sideways. Every row of the chain is measured, and of the sub-folders the
// longest labels, which stand for the widest in a long list.
void DirListBox::fitWidestRow(const QStringList &subfolders)
{
    std::vector<int> rows(std::size_t(subfolders.size()));
    std::iota(rows.begin(), rows.end(), 0);
    const auto measured = rows.begin() + std::min<qsizetype>(kRowsMeasured, subfolders.size());
    std::nth_element(rows.begin(), measured, rows.end(),
                     [&](int a, int b) { return subfolders.at(a).size() > subfolders.at(b).size(); });
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const auto widthOf = [&](int row) { return m_delegate->naturalSize(option, model()->index(row, 0)).width(); };
    int widest = 0;
    for (int row = 0; row < m_chainLength; ++row)
        widest = std::max(widest, widthOf(row));
    for (auto row = rows.begin(); row != measured; ++row)
        widest = std::max(widest, widthOf(m_chainLength + *row));
    m_delegate->setMinimumWidth(widest);
    scheduleDelayedItemsLayout();
}

} // namespace vantori
