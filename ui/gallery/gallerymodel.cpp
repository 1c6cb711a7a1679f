#include "gallerymodel.h"

#include <QDir>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vantori {

namespace {

int costOf(const GalleryTile &tile)
{
    return int(tile.bytes() / 1024) + 1;
}

// Hands the pages freed since back to the system. glibc keeps what a
// program frees for its next allocations; after the gallery has let go of
// thousands of tiles that is tens of megabytes the desktop could use. It
// takes a few milliseconds, once, as the window closes.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

GalleryModel::GalleryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_tiles(int(kCacheBytes / 1024))
{
    connect(&m_maker, &TileMaker::made, this, &GalleryModel::onMade);
}

GalleryModel::~GalleryModel() = default;

void GalleryModel::setFolder(const QString &folder, const QStringList &names)
{
    beginResetModel();
    m_folder = folder;
    m_names = names;
    ++m_batch;
    m_maker.cancel();
    m_tiles.clear();
    endResetModel();
}

int GalleryModel::rowOf(const QString &name) const
{
    return int(m_names.indexOf(name));
}

QString GalleryModel::pathAt(int row) const
{
    return QDir(m_folder).filePath(m_names.at(row));
}

void GalleryModel::fetch(int first, int last)
{
    first = qMax(first, 0);
    last = qMin(last, int(m_names.size()) - 1);
    QList<TileMaker::Request> wanted;
    for (int row = first; row <= last; ++row) {
        if (!m_tiles.contains(row))
            wanted.append({row, pathAt(row), m_names.at(row)});
    }
    if (!wanted.isEmpty())
        m_maker.request(m_batch, wanted);
}

void GalleryModel::releaseTiles()
{
    ++m_batch;
    m_maker.cancel();
    m_tiles.clear();
    returnFreedMemory();
}

void GalleryModel::onMade(quint64 batch, int row, const GalleryTile &tile)
{
    if (batch != m_batch || row >= m_names.size())
        return;
    // The tile kept gets pixels of the window's thread's own. Made on
    // whichever of the shared pool's threads was free, the pictures would
    // stay spread over every one of those threads' heaps, and a heap keeps
    // the pages of what is freed in it after the window closes; the copy
    // costs a few microseconds a tile.
    auto *kept = new GalleryTile(tile);
    kept->picture = tile.picture.copy();
    m_tiles.insert(row, kept, costOf(*kept));
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {TileRole, StateRole, Qt::ToolTipRole});
}

int GalleryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant GalleryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    const QString &name = m_names.at(index.row());
    const GalleryTile *tile = m_tiles.object(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return name;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return tile ? tile->info() : QVariant();
    case TileRole:
        return tile ? QVariant::fromValue(*tile) : QVariant();
    case StateRole:
        return QVariant::fromValue(!tile ? State::Waiting : tile->ok() ? State::Shown : State::Failed);
    default:
        return {};
    }
}

} // namespace vantori
