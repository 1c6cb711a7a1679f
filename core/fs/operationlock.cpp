#include "operationlock.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#ifdef Q_OS_WIN
#include <QCryptographicHash>
#include <QFileInfo>
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct OperationLockText
{
    Q_DECLARE_TR_FUNCTIONS(OperationLock)
};

// Between tries while another process holds a lock: short against an
// operation's few milliseconds, long enough not to spin.
constexpr int kRetryMs = 5;

} // namespace

OperationLock::OperationLock(int waitMs)
    : m_deadline(waitMs)
{}

namespace {

QString busyMessage(const QString &folder)
{
    return OperationLockText::tr(
               "Another Vantori is changing the crosshair just now (%1 is in use), so nothing was changed: "
               "try again in a moment")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

OperationLock::~OperationLock()
{
    release();
}

#ifndef Q_OS_WIN

namespace {

bool sameFile(int first, int second)
{
    struct stat a = {};
    struct stat b = {};
    return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

bool OperationLock::lock(const QString &folder)
{
    const int fd = ::open(EncodeFileName(folder).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A folder that is not there cannot be changed either: the
        // operation itself says so. One that is there but cannot be opened
        // for reading (mode 0333) may still be written, and is never
        // changed without the lock.
        if (errno == ENOENT || errno == ENOTDIR)
            return true;
        m_message = OperationLockText::tr("%1 cannot be opened to keep other Vantori processes out while the "
                                          "crosshair is changed (%2), so nothing was changed: let the player read "
                                          "the folder")
                        .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    for (const qintptr held : m_handles) {
        if (sameFile(fd, int(held))) {
            ::close(fd); // already held: a second lock of it would wait on itself
            return true;
        }
    }
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_handles.append(fd);
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system without locks: go on as before locks existed.
            ::close(fd);
            return true;
        }
        if (m_deadline.hasExpired()) {
            ::close(fd);
            m_message = busyMessage(folder);
            return false;
        }
        QThread::msleep(kRetryMs);
    }
}

void OperationLock::release()
{
    for (const qintptr fd : m_handles)
        ::close(int(fd)); // closing the last descriptor releases its lock
    m_handles.clear();
}

#else

bool OperationLock::lock(const QString &folder)
{
    // One mutex per folder, named by its canonical path as Windows compares
    // names: without regard to case.
    QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QFileInfo(folder).absoluteFilePath();
    const QByteArray key = QCryptographicHash::hash(canonical.toLower().toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString name = QStringLiteral("Local\\Vantori-") + QString::fromLatin1(key);
    HANDLE mutex = CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
    if (!mutex)
        return true;
    const qint64 left = qMax<qint64>(0, m_deadline.remainingTime());
    const DWORD waited = WaitForSingleObject(mutex, DWORD(left));
    // An abandoned mutex was held by a process that ended mid-operation; it
    // is ours now.
    if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
        m_handles.append(reinterpret_cast<qintptr>(mutex));
        return true;
    }
    CloseHandle(mutex);
    m_message = busyMessage(folder);
    return false;
}

void OperationLock::release()
{
    for (auto it = m_handles.rbegin(); it != m_handles.rend(); ++it) {
        const auto mutex = reinterpret_cast<HANDLE>(*it);
        ReleaseMutex(mutex);
        CloseHandle(mutex);
    }
    m_handles.clear();
}

#endif

} // namespace vantori
