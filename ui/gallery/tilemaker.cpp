#include "tilemaker.h"

#include "bitmapdecoding.h"

#include <QThread>

#include <algorithm>

namespace vantori {

namespace {

// Enough to keep a screenful coming while the window's thread stays free.
constexpr int kMostThreads = 4;

} // namespace

TileMaker::TileMaker(QSemaphore *budget, QObject *parent)
    : QObject(parent)
    , m_ownBudget(kPreviewAllocationLimitMb)
    , m_budget(budget ? budget : &m_ownBudget)
{
    qRegisterMetaType<vantori::GalleryTile>();
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostThreads));
}

TileMaker::~TileMaker()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_waiting.clear();
    }
    m_pool.waitForDone();
}

void TileMaker::request(quint64 batch, const QList<Request> &wanted)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.clear();
    for (const Request &request : wanted) {
        if (m_making.count({batch, request.row}) == 0)
            m_waiting.push_back({batch, request});
    }
    const int more = std::min(int(m_waiting.size()), m_pool.maxThreadCount()) - m_workers;
    for (int i = 0; i < more; ++i) {
        ++m_workers;
        m_pool.start([this] { work(); });
    }
}

void TileMaker::cancel()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.clear();
}

bool TileMaker::next(Job *job)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping || m_waiting.empty()) {
        --m_workers;
        return false;
    }
    *job = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_making.insert({job->batch, job->request.row});
    return true;
}

void TileMaker::finish(const Job &job)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_making.erase({job.batch, job.request.row});
}

void TileMaker::work()
{
    Job job;
    while (next(&job)) {
        const GalleryTile tile = MakeGalleryTile(job.request.path, job.request.name, m_budget);
        QMetaObject::invokeMethod(
            this, [this, batch = job.batch, row = job.request.row, tile] { emit made(batch, row, tile); },
            Qt::QueuedConnection);
        finish(job);
    }
}

} // namespace vantori
