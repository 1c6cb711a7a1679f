#include "crosshairoperation.h"

#include <QThread>

#include <utility>

namespace vantori {

CrosshairOperation::CrosshairOperation(QObject *parent)
    : QObject(parent)
{}

CrosshairOperation::~CrosshairOperation()
{
    if (m_thread)
        m_thread->wait();
}

bool CrosshairOperation::start(Work work)
{
    if (m_thread)
        return false;
    m_thread.reset(QThread::create([this, work = std::move(work)] { m_returned = work(); }));
    m_thread->setObjectName(QStringLiteral("Crosshair change"));
    // Emitted on the work's thread, so delivered on this object's.
    connect(m_thread.get(), &QThread::finished, this, &CrosshairOperation::collect);
    m_thread->start();
    return true;
}

void CrosshairOperation::collect()
{
    // finished() comes just before the thread ends; joined, its result is
    // safe to read.
    m_thread->wait();
    m_thread.reset();
    m_result = std::exchange(m_returned, {});
    emit finished();
}

} // namespace vantori
