#pragma once

#include "gallerytile.h"

#include <QList>
#include <QObject>
#include <QSemaphore>
#include <QString>
#include <QThreadPool>

#include <deque>
#include <mutex>
#include <set>
#include <utility>

namespace vantori {

// Makes gallery tiles on threads of its own, so that the window never
// waits for a file. It makes only what it was last asked for: each request
// replaces whatever still waits, so a view scrolled far on does not wait
// behind rows it has left. The pictures being decoded at once hold at most
// a budget between them: kPreviewAllocationLimitMb of its own, or one
// shared with other makers (counted in megabytes).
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

    int threadCount() const { return m_pool.maxThreadCount(); }

signals:
    // On the thread the maker lives in.
    void made(quint64 batch, int row, const vantori::GalleryTile &tile);

private:
    struct Job
    {
        quint64 batch = 0;
        Request request;
    };

    void work();
    bool next(Job *job);
    void finish(const Job &job);

    std::mutex m_mutex;
    std::deque<Job> m_waiting;
    std::set<std::pair<quint64, int>> m_making;
    int m_workers = 0;
    bool m_stopping = false;
    QSemaphore m_ownBudget;
    QSemaphore *m_budget;
    QThreadPool m_pool;
};

} // namespace vantori
