/*
 * Runs tile jobs on the thread pool through a fixed set of slots fed from a waiting queue. A
 * request refills the queue and starts idle slots; a slot that finishes takes the next job itself,
 * so the queue drains without further calls. The bookkeeping needs no lock, since the watchers
 * report back on the window's thread.
 */
#include "tilemaker.h"

#include "bitmapdecoding.h"
#include "threadcheck.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace vantori {

// One thread is left for the window: an ideal count of 8 gives 7, clamped to 4; a count of 1 gives
// 0, raised to 1.
TileMaker::TileMaker(QSemaphore *budget, QObject *parent)
    : QObject(parent)
    , m_threads(std::clamp(QThread::idealThreadCount() - 1, 1, kMostThreads))
    , m_ownBudget(kPreviewAllocationLimitMb)
    , m_budget(budget ? budget : &m_ownBudget)
{
    qRegisterMetaType<vantori::GalleryTile>();
    for (Slot &slot : m_slots)
        connect(&slot.watcher, &QFutureWatcherBase::finished, this, [this, &slot] { finished(slot); });
}

TileMaker::~TileMaker()
{
    // The jobs decode from the budget, which may be this maker's own.
    for (Slot &slot : m_slots) {
        slot.watcher.disconnect(this);
        slot.watcher.waitForFinished();
    }
}

void TileMaker::request(quint64 batch, const QList<Request> &wanted)
{
    AssertWindowThread("TileMaker::request");
    m_waiting.clear();
    for (const Request &request : wanted) {
        // Batch and row together are the key, so row 5 of a new batch is queued even while row 5
        // of an older one is being made.
        if (m_making.count({batch, request.row}) == 0)
            m_waiting.push_back({batch, request});
    }
    startWaiting();
}

void TileMaker::cancel()
{
    AssertWindowThread("TileMaker::cancel");
    m_waiting.clear();
}

void TileMaker::startWaiting()
{
    for (int i = 0; i < m_threads && !m_waiting.empty(); ++i) {
        Slot &slot = m_slots.at(std::size_t(i));
        if (slot.row < 0) {
            start(slot, std::move(m_waiting.front()));
            m_waiting.pop_front();
        }
    }
}

void TileMaker::start(Slot &slot, Job job)
{
    slot.batch = job.batch;
    slot.row = job.request.row;
    m_making.insert({slot.batch, slot.row});
    slot.watcher.setFuture(QtConcurrent::run([path = std::move(job.request.path), name = std::move(job.request.name),
                                              budget = m_budget] { return MakeGalleryTile(path, name, budget); }));
}

void TileMaker::finished(Slot &slot)
{
    // Batch, row and result are taken out before the slot is reused, because start() overwrites
    // them.
    const quint64 batch = slot.batch;
    const int row = std::exchange(slot.row, -1);
    m_making.erase({batch, row});
    const GalleryTile tile = slot.watcher.result();
    // The next one first, so that it decodes while this one is shown.
    if (!m_waiting.empty()) {
        start(slot, std::move(m_waiting.front()));
        m_waiting.pop_front();
    }
    emit made(batch, row, tile);
}

} // namespace vantori
