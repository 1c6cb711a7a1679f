#pragma once

#include "gamedetect.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QThread;

namespace vantori {

// Runs FindTribesBaseFolders on a thread of its own, so that a slow drive
// never holds up the thread that asked, and reports back on that thread.
class TribesFinder : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TribesFinder)

public:
    explicit TribesFinder(QObject *parent = nullptr);
    // Waits for a search under way to end; its result is not reported.
    ~TribesFinder() override;

    // Starts a search; false, doing nothing, while one is under way.
    bool start(const TribesSearchPlaces &places = DefaultTribesSearchPlaces());
    bool isSearching() const { return m_thread != nullptr; }

signals:
    // The base folders found, the likeliest first; empty when none.
    void finished(const QStringList &baseFolders);

private:
    void deliver(const QStringList &baseFolders);

    std::unique_ptr<QThread> m_thread;
};

} // namespace vantori
