#include "crosshairoperation.h"

#include "threadcheck.h"

#include <QtConcurrent/QtConcurrentRun>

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
    m_watcher.setFuture(QtConcurrent::run(std::move(work)));
    return true;
}

void CrosshairOperation::collect()
{
    m_result = m_watcher.result();
    m_running = false;
    emit finished();
}

} // namespace vantori
