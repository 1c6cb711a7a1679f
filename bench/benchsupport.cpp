/*
 * Gives the benchmarks their clocks, their ways to end and their waits on the event loop. Both
 * forms of whenFirstShown() create a ShownWatcher, which filters the application's events until a
 * matching window is exposed, then reports the time from a queued call and deletes itself. That
 * call needs a running event loop, which waitFor() and settle() provide while they wait. The
 * QApplication must exist before a watcher is made.
 */
#include "benchsupport.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace bench {

qint64 nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold spaces; fields are counted after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeField = 22 - 3; // field 22, counted from field 3
    if (fields.size() <= kStartTimeField)
        return -1;
    // The field counts clock ticks since boot: at 100 ticks a second, 12345 is 123.45 s.
    const double startS = fields.at(kStartTimeField).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec ts{};
    // The start time includes time spent suspended, as this clock does; CLOCK_MONOTONIC would fall
    // short after a suspend.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return (double(ts.tv_sec) + double(ts.tv_nsec) / 1e9 - startS) * 1000.0;
}

namespace {

// Owns itself: it lives until its one report, or stays installed if no matching window is exposed.
class ShownWatcher : public QObject
{
public:
    ShownWatcher(std::function<bool(QWidget *)> which, std::function<void(qint64)> done)
        : m_which(std::move(which))
        , m_done(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // m_fired keeps a second expose, arriving before the queued call has run, from reporting
        // twice.
        if (event->type() != QEvent::Expose || m_fired || !watched->isWindowType())
            return false;
        auto *handle = qobject_cast<QWindow *>(watched);
        // An expose event also comes when a window stops being visible; isExposed() is false then.
        if (!handle || !handle->isExposed() || !shows(handle))
            return false;
        m_fired = true;
        // The expose is painted and flushed while it is delivered; the
        // queued call runs right after that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The time is read first, so that the clean-up is not counted.
                const qint64 at = nowNs();
                qApp->removeEventFilter(this);
                // Moved to a local so that the call does not lean on an object already marked for
                // deletion.
                auto done = std::move(m_done);
                deleteLater();
                done(at);
            },
            Qt::QueuedConnection);
        // The event must go on to the window, or the frame would not be painted.
        return false;
    }

private:
    bool shows(QWindow *handle) const
    {
        // The event names a QWindow, while callers match widgets, so the widget is looked up by
        // its handle.
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [&](QWidget *window) { return window->windowHandle() == handle && m_which(window); });
    }

    std::function<bool(QWidget *)> m_which;
    std::function<void(qint64)> m_done;
    bool m_fired = false;
};

} // namespace

double median(QVector<double> values)
{
    // No values give 0. An even count averages the middle two: 4, 1, 3, 2 sorts to 1, 2, 3, 4 and
    // gives 2.5.
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2;
}

double msBetween(qint64 fromNs, qint64 toNs)
{
    return double(toNs - fromNs) / 1e6;
}

void progress(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

void fail(const QString &why)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(why));
    std::exit(1);
}

void whenFirstShown(QWidget *window, std::function<void(qint64)> done)
{
    // Turns null if the window is deleted, so a later widget at the same address does not match.
    QPointer<QWidget> target(window);
    new ShownWatcher([target](QWidget *shown) { return shown == target; }, std::move(done));
}

void whenFirstShown(const char *className, std::function<void(qint64)> done)
{
    // A copy, so the caller's string need not outlive this call.
    const QByteArray name(className);
    new ShownWatcher([name](QWidget *shown) { return name == shown->metaObject()->className(); }, std::move(done));
}

void endNow()
{
    // _exit() does not flush stdio, so unflushed lines would be lost.
    std::fflush(stdout);
    _exit(0);
}

QList<QPair<QString, int>> pairsOf(const QStringList &args, qsizetype from)
{
    QList<QPair<QString, int>> result;
    // A last name without a number is dropped, and a count that is no number becomes 0.
    for (qsizetype i = from; i + 1 < args.size(); i += 2)
        result.append({args.at(i), args.at(i + 1).toInt()});
    return result;
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Wakes the blocking wait below now and then to look at the clock.
    QTimer wake;
    wake.start(10);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running the loop.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace bench
