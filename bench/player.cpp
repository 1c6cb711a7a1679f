// What the player feels: Vantori's windows driven from outside with real
// input (XTest), each answer seen as the frame that shows it (XDamage and
// the pixels read back, by bench_xprobe), under Xvfb with openbox, against
// bench_minimal_flow driven the same way, the two programs taking turns.
// While a preview loads, the window is pinged (_NET_WM_PING, answered by
// its event loop) every 2 ms: the longest ping unanswered is the longest
// any input would have waited.
#include "subjects.h"

#include "player.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "summary.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QStandardPaths>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <numeric>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): POSIX declares it so
extern char **environ;

namespace bench {

namespace {

const QString kFirstRow = QStringLiteral("--click=") + place::kFirstRow;
const QString kPicture = QStringLiteral("--region=") + place::kPicture;

// A window manager for the runs, as a desktop has one; none if the X server
// has one already (openbox then leaves at once) or openbox is missing.
class WindowManager
{
public:
    WindowManager()
    {
        const QByteArray openbox = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("openbox")));
        if (openbox.isEmpty())
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        QByteArray name = openbox;
        std::vector<char *> argv{name.data(), nullptr};
        if (posix_spawn(&m_pid, openbox.constData(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        // Until it manages the screen.
        usleep(500000);
    }
    ~WindowManager()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;
    WindowManager(WindowManager &&) = delete;
    WindowManager &operator=(WindowManager &&) = delete;

private:
    pid_t m_pid = 0;
};

// Runs the probe over both programs in turn, `runs` times after one run
// each to warm the caches, and hands each pair of runs to `take`.
template<typename Take>
QMap<QString, Samples> runInTurn(const Programs &p, const QStringList &options, const QString &folder, int runs,
                                 Take take)
{
    QMap<QString, Samples> samples;
    for (int run = -1; run < runs; ++run) {
        const ChildRun vantori = runChild(p.probe, options + QStringList{QStringLiteral("--"), p.vantori}, folder);
        const ChildRun minimal = runChild(p.probe, options + QStringList{QStringLiteral("--"), p.minimal}, folder);
        if (run >= 0)
            take(samples, vantori, minimal);
    }
    return samples;
}

} // namespace

// The player's steps, in both programs in turn: the value of each of `keys`.
QMap<QString, Samples> inTurn(const Programs &p, const QStringList &options, const QString &folder, int runs,
                              const QStringList &keys)
{
    return runInTurn(p, options, folder, runs,
                     [&keys](auto &samples, const ChildRun &vantori, const ChildRun &minimal) {
                         for (const QString &key : keys) {
                             samples[key].vantori.append(vantori.keys.value(key).toDouble());
                             samples[key].minimal.append(minimal.keys.value(key).toDouble());
                         }
                     });
}

// The same for steps that print several samples each.
QMap<QString, Samples> stepsInTurn(const Programs &p, const QStringList &options, const QString &folder, int runs,
                                   const QStringList &keys)
{
    return runInTurn(p, options, folder, runs,
                     [&keys](auto &samples, const ChildRun &vantori, const ChildRun &minimal) {
                         for (const QString &key : keys) {
                             samples[key].vantori += vantori.samples.value(key);
                             samples[key].minimal += minimal.samples.value(key);
                         }
                     });
}

void addLongestWait(const Bench &b, const QString &figure, const Samples &waits, double goalMs)
{
    const auto worst = [](const QVector<double> &values) {
        return values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    };
    const double longest = worst(waits.vantori);
    b.summary->add({figure, ms(longest), ms(worst(waits.minimal)), ms(longest),
                    QStringLiteral("<= %1 ms (%2), worst run")
                        .arg(goalMs)
                        .arg(goalMs > 20 ? QStringLiteral("two frames") : QStringLiteral("a frame")),
                    longest <= goalMs});
}

namespace {

// Down held in File1 over 50 bitmaps of 64 x 64, repeating 30 times a
// second as a held key does: the previews that never showed before the
// next step came, over all runs, and the longest a step took to show.
void benchBrowsing(const Bench &b, const Programs &p, const QString &folder, int runs)
{
    constexpr int kSteps = 50;
    QDir().mkpath(folder);
    saveBitmap(folder + QStringLiteral("/a-reset.bmp"), 1, 1);
    for (int i = 0; i < kSteps; ++i)
        streamBitmap(folder + QStringLiteral("/p%1.bmp").arg(i, 2, 10, QLatin1Char('0')), 64, i + 1);
    progress(QStringLiteral("Player: Down held over %1 bitmaps, %2 runs of each").arg(kSteps).arg(runs));
    const QString dropped = QStringLiteral("browse_dropped");
    const QString longest = QStringLiteral("browse_longest_ms");
    const QStringList options{QStringLiteral("--proceed-after=0"), kFirstRow, kPicture,
                              QStringLiteral("--browse=%1,33").arg(kSteps)};
    const auto browsing = inTurn(p, options, folder, runs, {dropped, longest});
    const auto sum = [](const QVector<double> &values) { return std::accumulate(values.begin(), values.end(), 0.0); };
    const Samples drops = browsing.value(dropped);
    const double lost = sum(drops.vantori);
    const QString of = QStringLiteral(" of %1").arg(kSteps * runs);
    b.summary->add({QStringLiteral("Player: Down held over 50 bitmaps, 30 a second: previews dropped"),
                    QString::number(lost) + of, QString::number(sum(drops.minimal)) + of, QString::number(lost),
                    QStringLiteral("none"), lost == 0});
    const Samples steps = browsing.value(longest);
    const double worst = *std::max_element(steps.vantori.begin(), steps.vantori.end());
    b.summary->add({QStringLiteral("Player: Down held over 50 bitmaps: longest step to its preview"), ms(worst),
                    ms(*std::max_element(steps.minimal.begin(), steps.minimal.end())), ms(worst),
                    QStringLiteral("<= 33 ms (the next key), worst run"), worst <= 33});
}

} // namespace

namespace {

// The programs, a copy of vantori in the benchmark's program folder (so that
// its startup file is the benchmark's); false if the player's part cannot run.
bool preparePlayer(const Bench &b, Programs &p)
{
    p = Programs{b.here + QStringLiteral("/bench_xprobe"), b.program + QStringLiteral("/vantori"),
                 b.here + QStringLiteral("/bench_minimal_flow")};
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !QFile::exists(p.probe)) {
        progress(QStringLiteral("Player: left out; it needs an X server and bench_xprobe (Xlib, XTest, XDamage)"));
        return false;
    }
    QFile::remove(p.vantori);
    if (!QFile::copy(b.here + QStringLiteral("/../vantori"), p.vantori))
        fail(QStringLiteral("cannot copy vantori to ") + p.vantori);
    return true;
}

// One of the player's parts alone.
void runPlayerPart(const Bench &b, void (*part)(const Bench &, const Programs &, const QString &))
{
    Programs p;
    if (!preparePlayer(b, p))
        return;
    const WindowManager manager;
    const QString work = b.work + QStringLiteral("/player");
    part(b, p, work);
    QDir(work).removeRecursively();
}

} // namespace

void benchPlayerFolders(const Bench &b)
{
    runPlayerPart(b, benchPlayerFolders);
}

void benchPlayerGallery(const Bench &b)
{
    runPlayerPart(b, benchPlayerGallery);
}

void benchPlayerInstalls(const Bench &b)
{
    runPlayerPart(b, benchPlayerInstalls);
}

void benchPlayerLargePicture(const Bench &b)
{
    runPlayerPart(b, benchPlayerLargePicture);
}

void benchPlayer(const Bench &b)
{
    Programs p;
    if (!preparePlayer(b, p))
        return;
    const WindowManager manager;
    const int runs = b.reps(11);

    progress(QStringLiteral("Player: %1 starts of each program, Proceed after 0.5 s and at once").arg(runs));
    const QString first = QStringLiteral("first_ms");
    const QString second = QStringLiteral("second_ms");
    const auto later = inTurn(p, {QStringLiteral("--proceed-after=500")}, b.start, runs, {first, second});
    const auto atOnce = inTurn(p, {QStringLiteral("--proceed-after=0")}, b.start, runs, {second});
    const auto add = [&](const QString &figure, const Samples &samples, double goal) {
        b.summary->ratio(figure, samples.vantori, samples.minimal, goal);
    };
    add(QStringLiteral("Player: start to splash painted"), later.value(first), 1.15);
    add(QStringLiteral("Player: Proceed after 0.5 s to main window painted"), later.value(second), 1.3);
    add(QStringLiteral("Player: Proceed at once to main window painted"), atOnce.value(second), 1.3);

    const QString pictures = b.work + QStringLiteral("/player");
    for (const int side : {64, 1024}) {
        const QString folder = pictures + QStringLiteral("/p%1").arg(side);
        QDir().mkpath(folder);
        saveBitmap(folder + QStringLiteral("/a-reset.bmp"), 1, 1);
        streamBitmap(folder + QStringLiteral("/p%1.bmp").arg(side), side, 1);
        progress(QStringLiteral("Player: File1 to preview, %1 x %1, %2 runs of each").arg(side).arg(runs));
        const QString down = QStringLiteral("down_ms");
        const QString wait = QStringLiteral("down_wait_ms");
        const QStringList options{QStringLiteral("--proceed-after=0"), kFirstRow, kPicture, QStringLiteral("--down")};
        const auto preview = inTurn(p, options, folder, runs, {down, wait});
        add(QStringLiteral("Player: File1 Down to preview painted, %1 x %1").arg(side), preview.value(down), 1.1);
        addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, %1 x %1").arg(side),
                       preview.value(wait));
    }
    benchPlayerLargePicture(b, p, pictures);
    benchBrowsing(b, p, pictures + QStringLiteral("/browse"), runs);
    benchPlayerFolders(b, p, pictures);
    benchPlayerGallery(b, p, pictures);
    benchPlayerInstalls(b, p, pictures);
    QDir(pictures).removeRecursively();
}

} // namespace bench
