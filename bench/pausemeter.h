#pragma once

#include <QTimer>

namespace bench {

// The largest gap between ticks of a fast timer while it runs: how long
// the window's thread was held up. Runs from its making, or from start().
class PauseMeter
{
public:
    PauseMeter();

    // Starts again from nothing.
    void start();
    // Up to now: what ran since the last tick counts as well, or a short
    // install ending between two ticks would show no pause at all.
    double largestMs() const;
    // Stops the timer; the largest gap between its ticks.
    double stopMs();

private:
    QTimer m_ticker;
    qint64 m_last = 0;
    qint64 m_largest = 0;
};

} // namespace bench
