#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>

namespace vantori {

// How long an operation waits for another Vantori process to finish with
// the same folders before it gives up.
constexpr int kOperationLockWaitMs = 3000;

// Serialises the operations that change a crosshair and its kept copies
// across every Vantori process, the window and vantori-cli alike: each
// whole operation (keep a copy, then replace or remove; or restore) holds
// an advisory lock on each folder it changes. On Linux and other Unix
// systems it is flock() on a descriptor of the folder itself, so nothing
// is written for it and the lock goes with the process however it ends;
// on Windows a named mutex per folder. Every operation takes its folders in
// the same order (the base folder, then the kept copies' folder), so two
// operations never wait on each other in a circle. Everything held is
// released when the object goes.
class OperationLock
{
public:
    // The time to wait runs from here, for all the folders together.
    explicit OperationLock(int waitMs = kOperationLockWaitMs);
    ~OperationLock();
    OperationLock(const OperationLock &) = delete;
    OperationLock &operator=(const OperationLock &) = delete;

    // Locks `folder` as well, waiting while another process holds it; false,
    // with message() saying so, when the time is up, or when the folder is
    // there but cannot be opened to be locked. A folder that is not there,
    // or whose file system has no locks, is passed over: the operation
    // itself then meets what is wrong with it.
    bool lock(const QString &folder);

    // Why the last lock() failed, ready for the player.
    QString message() const { return m_message; }

private:
    void release();

    QDeadlineTimer m_deadline;
    QList<qintptr> m_handles;
    QString m_message;
};

} // namespace vantori
