#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

#ifndef Q_OS_WIN
#include <pthread.h>
#endif

namespace vantori {

// Flushes of folders started now and waited for later. A kept copy's new
// name must be on disk before the crosshair's own name is given to a new
// file; flushed on a thread of its own while that new file is written and
// flushed, the two go to the disk together instead of one after the other.
// Whatever was started is waited for at the latest when the object goes.
class PendingFlush
{
public:
    PendingFlush() = default;
    ~PendingFlush();
    PendingFlush(const PendingFlush &) = delete;
    PendingFlush &operator=(const PendingFlush &) = delete;

    // Starts making the entries of `folder` durable (FlushFolder); where no
    // thread can be had, does it at once.
    void start(const QString &folder);

    // Returns once every flush started is done.
    void wait();

private:
#ifndef Q_OS_WIN
    // Plain threads: one that allocates and frees nothing (a std::thread
    // frees its own state as it ends) is spared a memory arena of its own.
    std::vector<pthread_t> m_threads;
#endif
    // The folders' names, encoded here.
    std::vector<std::unique_ptr<QByteArray>> m_names;
};

// Makes the entries of `folder` (a rename, a new name) durable; best effort,
// as not every file system lets a folder be opened for this.
void FlushFolder(const QString &folder);

} // namespace vantori
