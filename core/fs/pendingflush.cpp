#include "pendingflush.h"

#include "safefile.h"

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

void PendingFlush::wait()
{
#ifndef Q_OS_WIN
    for (const pthread_t thread : m_threads)
        ::pthread_join(thread, nullptr);
    m_threads.clear();
#endif
    m_names.clear();
}

} // namespace vantori
