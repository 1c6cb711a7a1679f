#include "tribesfinder.h"

#include <QThread>

namespace vantori {

TribesFinder::TribesFinder(QObject *parent)
    : QObject(parent)
{}

TribesFinder::~TribesFinder()
{
    // The search only reads folders, so waiting for it is short; the result
    // it posts dies with this object.
    if (m_thread)
        m_thread->wait();
}

bool TribesFinder::start(const TribesSearchPlaces &places)
{
    if (m_thread)
        return false;
    m_thread.reset(QThread::create([this, places] {
        const QStringList found = FindTribesBaseFolders(places);
        QMetaObject::invokeMethod(
            this, [this, found] { deliver(found); }, Qt::QueuedConnection);
    }));
    m_thread->start();
    return true;
}

void TribesFinder::deliver(const QStringList &baseFolders)
{
    // Posting the result is the thread's last act.
    m_thread->wait();
    m_thread.reset();
    emit finished(baseFolders);
}

} // namespace vantori
