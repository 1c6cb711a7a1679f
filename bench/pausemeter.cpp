/*
 * Keeps the longest gap between ticks of a 2 ms timer, which grows while the thread's event loop
 * is blocked.
 */
#include "pausemeter.h"

#include "benchsupport.h"

#include <algorithm>

namespace bench {

PauseMeter::PauseMeter()
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] {
        const qint64 now = nowNs();
        m_largest = std::max(m_largest, now - m_last);
        m_last = now;
    });
    start();
}

void PauseMeter::start()
{
    m_largest = 0;
    m_last = nowNs();
    m_ticker.start(2);
}

double PauseMeter::largestMs() const
{
    // With a largest gap of 5 ms and the last tick 40 ms ago, this gives 40.
    return double(std::max(m_largest, nowNs() - m_last)) / 1e6;
}

double PauseMeter::stopMs()
{
    m_ticker.stop();
    return double(m_largest) / 1e6;
}

} // namespace bench
