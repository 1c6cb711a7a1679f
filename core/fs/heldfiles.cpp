#include "heldfiles.h"

#include "safefile.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantori {

HeldFiles::~HeldFiles()
{
#ifndef Q_OS_WIN
    for (const int fd : m_descriptors)
        ::close(fd);
#endif
}

void HeldFiles::hold(const QString &path)
{
#ifndef Q_OS_WIN
    // O_NONBLOCK: a named pipe put there meanwhile is opened without
    // waiting for a writer, and nothing is read from it.
    const int fd = ::open(EncodeFileName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        m_descriptors.push_back(fd);
#else
    Q_UNUSED(path);
#endif
}

} // namespace vantori
