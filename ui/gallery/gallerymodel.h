#pragma once

#include "gallerytile.h"
#include "tilemaker.h"

#include <QAbstractListModel>
#include <QCache>
#include <QStringList>

namespace vantori {

// The gallery's bitmaps: one row a file of the folder, its tile made on
// demand off the window's thread. Finished tiles are kept up to a bound and
// the least recently shown dropped first; a dropped one is made again when
// it is shown again.
class GalleryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GalleryModel)

public:
    enum Role { TileRole = Qt::UserRole + 1, StateRole };
    enum class State { Waiting, Shown, Failed };
    Q_ENUM(State)

    // Most the finished tiles hold between them.
    static constexpr qint64 kCacheBytes = qint64(32) * 1024 * 1024;

    explicit GalleryModel(QObject *parent = nullptr);
    ~GalleryModel() override;

    // The folder and the names of its bitmaps, in the order shown.
    void setFolder(const QString &folder, const QStringList &names);
    QString folder() const { return m_folder; }
    QString nameAt(int row) const { return m_names.value(row); }
    int rowOf(const QString &name) const;

    // Asks for the tiles of rows first to last not made yet, instead of
    // any asked for before and not started.
    void fetch(int first, int last);
    // Forgets every tile and drops what waits, giving the memory back.
    void releaseTiles();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    int threadCount() const { return m_maker.threadCount(); }
    // Whether a tile is being made, even one no longer wanted.
    bool isMaking() const { return m_maker.isMaking(); }

private:
    void onMade(quint64 batch, int row, const GalleryTile &tile);
    QString pathAt(int row) const;

    QString m_folder;
    QStringList m_names;
    quint64 m_batch = 0;
    QCache<int, GalleryTile> m_tiles; // cost in kilobytes
    TileMaker m_maker;
};

} // namespace vantori
