#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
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

    // Runs `task` on a thread of its own, beside the caller's own work:
    // wait() waits for it first, then for the flushes it started. Where no
    // thread can be had, runs it at once.
    void runBeside(const std::function<bool()> &task);

    // Returns once every task and every flush started is done; false when
    // a task returned false.
    bool wait();

private:
    std::vector<std::thread> m_tasks;
    bool m_failed = false; // written by a task, read once it is joined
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
