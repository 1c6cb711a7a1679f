#pragma once

#include "gallerytile.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QSemaphore>
#include <QString>

#include <array>
#include <deque>
#include <set>
#include <utility>

namespace vantori {

// Makes gallery tiles off the window's thread, so that the window never
// waits for a file: each tile is a one-shot job (QtConcurrent::run) whose
// watcher the maker owns, at most threadCount() of them at once. It makes
// only what it was last asked for: each request replaces whatever still
// waits, so a view scrolled far on does not wait behind rows it has left.
// The pictures being decoded at once hold at most a budget between them:
// kPreviewAllocationLimitMb of its own, or one shared with other makers
// (counted in megabytes). Used on the window's thread alone.
class TileMaker : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TileMaker)

public:
    struct Request
    {
        int row = 0;
        QString path;
        QString name; // what a reason for a failure calls the file
    };

    explicit TileMaker(QSemaphore *budget = nullptr, QObject *parent = nullptr);
    // Waits for the tiles being made to be done; none is delivered.
    ~TileMaker() override;

    // Makes these tiles, in order, instead of any not started yet. Tiles of
    // an earlier batch still being made are delivered with their batch, for
    // the receiver to drop; a row of the same batch being made is not made
    // twice.
    void request(quint64 batch, const QList<Request> &wanted);
    // Drops every tile not started yet.
    void cancel();

    int threadCount() const { return m_threads; }
    // Whether a tile is being made, of any batch.
    bool isMaking() const { return !m_making.empty(); }

signals:
    // On the window's thread.
    void made(quint64 batch, int row, const vantori::GalleryTile &tile);

private:
    // Enough to keep a screenful coming while the window's thread stays free.
    static constexpr int kMostThreads = 4;

    struct Job
    {
        quint64 batch = 0;
        Request request;
    };
    // One tile being made at a time.
    struct Slot
    {
        QFutureWatcher<GalleryTile> watcher;
        quint64 batch = 0;
        int row = -1; // -1: idle
    };

    void startWaiting();
    void start(Slot &slot, Job job);
    void finished(Slot &slot);

    int m_threads;
    std::deque<Job> m_waiting;
    std::set<std::pair<quint64, int>> m_making;
    QSemaphore m_ownBudget;
    QSemaphore *m_budget;
    std::array<Slot, kMostThreads> m_slots;
};

} // namespace vantori
