#include "crosshairoperation.h"

#include "threadcheck.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

#include <utility>

namespace vantori {

CrosshairOperation::CrosshairOperation(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &CrosshairOperation::collect);
}

CrosshairOperation::~CrosshairOperation()
{
    m_watcher.waitForFinished();
}

bool CrosshairOperation::start(Work work)
{
    AssertWindowThread("CrosshairOperation::start");
    if (m_running)
        return false;
    m_running = true;
    // The files the change let go of are taken out of its result on the
    // thread, so that no copy of the result left on the window's thread
    // frees their blocks there.
    auto held = std::make_shared<std::shared_ptr<HeldFiles>>();
    m_held = held;
    m_watcher.setFuture(QtConcurrent::run([work = std::move(work), held] {
        ResultOf<CrosshairChange> result = work();
        *held = std::move(result.value.held);
        return result;
    }));
    return true;
}

void CrosshairOperation::collect()
{
    m_result = m_watcher.result();
    m_running = false;
    emit finished();
    // Once the result is shown, off the window's thread.
    if (m_held && *m_held)
        QThreadPool::globalInstance()->start([files = std::move(*m_held)]() mutable { files.reset(); });
    m_held.reset();
}

} // namespace vantori
