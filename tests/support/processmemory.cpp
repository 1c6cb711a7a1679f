/*
 * Reads this process's memory figures from Linux's /proc, with -1 or false as the answer on other
 * systems. To measure one step, call resetPeakResident() before it and peakResidentKb() after it.
 */
#include "processmemory.h"

#include <QByteArray>
#include <QFile>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace memory {

namespace {

// A "/proc/self/status" figure in kilobytes, or -1 where there is none.
qint64 statusKb(const QByteArray &field)
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            // The colon keeps a field from matching a longer name; "VmRSS:   1234 kB" gives 1234.
            if (line.startsWith(field + ':'))
                return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
#else
    Q_UNUSED(field);
#endif
    return -1;
}

} // namespace

qint64 residentKb()
{
    return statusKb("VmRSS");
}

qint64 peakResidentKb()
{
    const qint64 peak = statusKb("VmHWM");
    if (peak >= 0)
        return peak;
#ifdef Q_OS_LINUX
    // Linux counts ru_maxrss in KiB, so it needs no conversion.
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0)
        return usage.ru_maxrss; // NOLINT(cppcoreguidelines-pro-type-union-access): glibc's rusage field
#endif
    return -1;
}

bool resetPeakResident()
{
#ifdef Q_OS_LINUX
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 here sets VmHWM back to the current resident size.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
#else
    return false;
#endif
}

} // namespace memory
