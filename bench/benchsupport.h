#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// What the benchmark programs share: clocks and a way to tell when a window
// is first on screen. Memory readings come from processmemory.h.
namespace bench {

// CLOCK_MONOTONIC in nanoseconds; the same clock in every process, so a
// parent's reading just before it spawns a child is the child's start.
qint64 nowNs();

// Milliseconds since this process started, from /proc/self/stat (10 ms
// steps); what a program run on its own reports.
double msSinceProcessStart();

double median(QVector<double> values);

// Milliseconds between two nowNs() readings.
double msBetween(qint64 fromNs, qint64 toNs);

// A line on stderr, where the driver reports what it is doing.
void progress(const QString &text);

// Says why on stderr and ends the process with status 1.
[[noreturn]] void fail(const QString &why);

// Calls `done` once the window has been exposed and its first frame painted
// and handed to the window system, with nowNs() at that moment.
void whenFirstShown(QWidget *window, std::function<void(qint64)> done);
// The same for the first window of the class, e.g. "vantori::Form1", so that
// watching does not create the window early.
void whenFirstShown(const char *className, std::function<void(qint64)> done);

// Ends the process at once, stdout flushed: what callgrind counts then is
// the way to this point and nothing of the program's ending.
[[noreturn]] void endNow();

// A measurement's "NAME REPS NAME REPS ..." arguments from `from` on.
QList<QPair<QString, int>> pairsOf(const QStringList &args, qsizetype from);

// Runs the event loop until `condition` holds or the timeout passes; false
// on timeout.
bool waitFor(const std::function<bool()> &condition, int timeoutMs = 30000);

// Runs the event loop for a while.
void settle(int ms);

} // namespace bench
