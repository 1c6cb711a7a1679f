#include "pendingflush.h"

#include "safefile.h"

#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantori {

void FlushFolder(const QString &folder)
{
#ifndef Q_OS_WIN
    const int fd = ::open(EncodeFileName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    try {
        m_threads.emplace_back([folder] { FlushFolder(folder); });
    } catch (const std::system_error &) {
        FlushFolder(folder);
    }
#else
    Q_UNUSED(folder); // a folder is not flushed there
#endif
}

void PendingFlush::wait()
{
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

} // namespace vantori
