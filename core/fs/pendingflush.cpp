/*
 * Runs fsync on folders in the background on Unix, one pthread per folder, next to caller-supplied
 * tasks on std::threads. start() and runBeside() fall back to the calling thread when none can be
 * created, and wait() joins everything and reports whether a task failed. On Windows the flushes
 * do nothing, but the tasks still run.
 */
#include "pendingflush.h"

#include "safefile.h"

#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

#ifndef Q_OS_WIN
void flushEncoded(const char *folder)
{
    const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void *flushThread(void *folder)
{
    flushEncoded(static_cast<const char *>(folder));
    return nullptr;
}
#endif

} // namespace

void FlushFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    flushEncoded(EncodeFileName(folder).constData());
#else
    Q_UNUSED(folder);
#endif
}

PendingFlush::~PendingFlush()
{
    wait();
}

void PendingFlush::start(const QString &folder)
{
#ifndef Q_OS_WIN
    // The thread reads these bytes after start() returns. Each array sits behind its own pointer,
    // so its address holds when m_names grows.
    m_names.push_back(std::make_unique<QByteArray>(EncodeFileName(folder)));
    char *name = m_names.back()->data();
    pthread_t thread = {};
    if (::pthread_create(&thread, nullptr, flushThread, name) == 0)
        m_threads.push_back(thread);
    else
        flushEncoded(name);
#else
    Q_UNUSED(folder); // a folder is not flushed there
#endif
}

void PendingFlush::runBeside(const std::function<bool()> &task)
{
    // Copied, not moved: it is still here to run when no thread starts.
    try {
        m_tasks.emplace_back([this, task] {
            if (!task())
                m_failed = true;
        });
    } catch (const std::system_error &) {
        if (!task())
            m_failed = true;
    }
}

bool PendingFlush::wait()
{
    // The tasks first: they may start flushes of their own.
    for (std::thread &task : m_tasks)
        task.join();
    m_tasks.clear();
#ifndef Q_OS_WIN
    for (const pthread_t thread : m_threads)
        ::pthread_join(thread, nullptr);
    m_threads.clear();
#endif
    // Only now, with every flush thread joined, does nothing read the names any more.
    m_names.clear();
    return !m_failed;
}

} // namespace vantori
