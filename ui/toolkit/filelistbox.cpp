#include "filelistbox.h"

#include "folderaccess.h"

#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStringListModel>
#include <QStyle>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

namespace vantori {

FileListBox::FileListBox(QWidget *parent)
    : QListView(parent)
    , m_model(new QStringListModel(this))
    , m_reader(FolderReader::shared())
    , m_latest(std::make_shared<std::atomic<quint64>>(0))
{
    setModel(m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of text; without this the view measures each
    // of a huge folder's names on the window's thread.
    setUniformItemSizes(true);
    // Laying out a million rows at once holds the window up for a frame;
    // in batches the view lays out the next ones turn by turn.
    setLayoutMode(QListView::Batched);
    setBatchSize(LayoutBatch);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &FileListBox::onSelectionChanged);

    connect(m_reader.get(), &FolderReader::finished, this, &FileListBox::onRead);
    setPath(QDir::currentPath());
}

FileListBox::~FileListBox()
{
    // Stops a read in progress within a few entries.
    m_latest->store(0);
}

QStringList FileListBox::splitPattern(const QString &pattern)
{
    QStringList patterns;
    for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            patterns.append(trimmed);
    }
    if (patterns.isEmpty())
        patterns.append(QStringLiteral("*"));
    return patterns;
}

void FileListBox::setPattern(const QString &pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    refresh();
}

QString FileListBox::pattern() const
{
    return m_pattern;
}

void FileListBox::setPath(const QString &folder)
{
    m_path = CleanFolder(folder);
    replaceNames({});
    startReading();
}

void FileListBox::startReading()
{
    m_loading = true;
    m_ticket = m_reader->read({m_path, false, splitPattern(m_pattern), {}}, m_latest);
}

QString FileListBox::path() const
{
    return QDir::toNativeSeparators(m_path);
}

void FileListBox::refresh()
{
    setPath(m_path);
}

void FileListBox::readAgain()
{
    startReading();
}

void FileListBox::onRead(quint64 ticket, const FolderContents &listing)
{
    if (ticket != m_ticket)
        return;
    m_loading = false;
    if (!listing.reason.isEmpty()) {
        replaceNames({});
        emit LoadFailed(FolderErrorMessage(m_path, listing.reason));
        return;
    }
    // Read again, the list keeps the name selected while it was read.
    const QString selected = fileName();
    replaceNames(listing.files);
    if (!selected.isEmpty())
        selectQuietly(selected);
    emit Loaded();
}

void FileListBox::replaceNames(const QStringList &names)
{
    m_quietSelection = true;
    clearSelection();
    // The model's copy would be the last: the reader frees it instead.
    QStringList old = m_model->stringList();
    m_model->setStringList(names);
    m_reader->release(std::move(old));
    m_quietSelection = false;
}

void FileListBox::onSelectionChanged()
{
    if (!m_quietSelection)
        emit Click();
}

QString FileListBox::fileName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

bool FileListBox::selectFileName(const QString &name)
{
    const QStringList names = m_model->stringList();
    qsizetype row = names.indexOf(name);
#ifdef Q_OS_WIN
    if (row < 0)
        row = names.indexOf(
            QRegularExpression(QRegularExpression::escape(name), QRegularExpression::CaseInsensitiveOption));
#endif
    if (row < 0)
        return false;
    selectRow(static_cast<int>(row));
    emit Click();
    return true;
}

void FileListBox::selectQuietly(const QString &name)
{
    const qsizetype row = m_model->stringList().indexOf(name);
    if (row >= 0)
        selectRow(static_cast<int>(row));
}

void FileListBox::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    m_quietSelection = true;
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    m_quietSelection = false;
    scrollTo(index);
    // A row the batched layout has not reached yet is scrolled to once it has.
    m_scrollPending = visualRect(index).isValid() ? QPersistentModelIndex() : QPersistentModelIndex(index);
}

void FileListBox::updateGeometries()
{
    QListView::updateGeometries();
    if (m_scrollPending.isValid() && visualRect(m_scrollPending).isValid()) {
        scrollTo(m_scrollPending);
        m_scrollPending = QPersistentModelIndex();
    }
}

// Taking the focus, the view makes the first row current without selecting
// it; the first Down would then select the second. With nothing selected
// there is no current row, so a move starts before the first.
void FileListBox::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    if (!selectionModel()->hasSelection() && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

// From no current row the view takes every move to the first row; End
// still goes to the last, laid out yet or not.
QModelIndex FileListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The view's own End is the last row laid out so far.
    const QModelIndex to = action == MoveEnd && m_model->rowCount() > 0 ? m_model->index(m_model->rowCount() - 1)
                                                                        : QListView::moveCursor(action, modifiers);
    // The view selects a row by its place; a key taking the cursor past the
    // rows laid out so far has the rest laid out at once.
    if (to.isValid() && !visualRect(to).isValid())
        finishLayout();
    return to;
}

void FileListBox::finishLayout()
{
    setLayoutMode(QListView::SinglePass);
    doItemsLayout();
    setLayoutMode(QListView::Batched);
}

void FileListBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::NoModifier) {
        readAgain();
        event->accept();
        return;
    }
    QListView::keyPressEvent(event);
}

void FileListBox::setToolTipProvider(ToolTipProvider provider)
{
    m_toolTips = std::move(provider);
}

QString FileListBox::toolTipFor(const QString &name) const
{
    if (name.isEmpty())
        return {};
    return composeTip(name, m_toolTips ? m_toolTips(QDir(m_path).filePath(name)) : QString());
}

QString FileListBox::composeTip(const QString &name, const QString &tip) const
{
    if (!isCutOff(name) || tip.contains(name))
        return tip;
    return tip.isEmpty() ? name : name + QLatin1Char('\n') + tip;
}

// Wider than the list, less the margins the view keeps either side of an
// entry's text: the entry shows only its start.
bool FileListBox::isCutOff(const QString &name) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(name) > viewport()->width() - 2 * margin;
}

bool FileListBox::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QListView::viewportEvent(event);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a ToolTip event is a QHelpEvent
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    ++m_tipsAsked;
    if (!index.isValid()) {
        QToolTip::hideText();
        return true;
    }
    askForTip(index, help->globalPos());
    return true;
}

void FileListBox::askForTip(const QModelIndex &index, const QPoint &globalPos)
{
    const QString name = index.data().toString();
    const QRect place = visualRect(index);
    const quint64 asked = m_tipsAsked;
    if (!m_toolTips) {
        QToolTip::showText(globalPos, composeTip(name, QString()), viewport(), place);
        return;
    }
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, name, place, globalPos, asked] {
        watcher->deleteLater();
        if (asked == m_tipsAsked)
            QToolTip::showText(globalPos, composeTip(name, watcher->result()), viewport(), place);
    });
    watcher->setFuture(QtConcurrent::run(m_toolTips, QDir(m_path).filePath(name)));
}

QStringList FileListBox::fileNames() const
{
    return m_model->stringList();
}

bool FileListBox::isLoading() const
{
    return m_loading;
}

} // namespace vantori
