// Start-up: Vantori's programs against a minimal Qt window, each started
// as its own process, timed and counted by callgrind to the first frames.
#include "subjects.h"

#include "benchrun.h"
#include "benchsupport.h"
#include "summary.h"

#include <QFile>
#include <QStandardPaths>

namespace bench {

namespace {

// Instructions from the start of `program` to the first frame it stops at,
// as callgrind counts them: the same within a fraction of a percent from
// run to run, where the clock strays by tens of percent on a busy machine.
double instructionsToFirstFrame(const Bench &b, const QString &valgrind, const QString &program,
                                const QStringList &args)
{
    const QString log = b.work + QStringLiteral("/callgrind.log");
    const ChildRun run = runChild(valgrind,
                                  QStringList{QStringLiteral("--tool=callgrind"),
                                              QStringLiteral("--callgrind-out-file=/dev/null"),
                                              QStringLiteral("--log-file=") + log, program}
                                      + args,
                                  b.start);
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("no callgrind log"));
    // "==1234== Collected : 96812345". A process that forks (the session
    // bus's autolaunch does when there is none) logs its child's count too.
    const QByteArray line = "==" + QByteArray::number(run.pid) + "== Collected :";
    const QByteArray text = file.readAll();
    const qsizetype at = text.indexOf(line);
    if (at < 0)
        fail(QStringLiteral("no instruction count in the callgrind log"));
    return text.mid(at + line.size(), text.indexOf('\n', at) - at - line.size()).trimmed().toDouble();
}

void benchStartupInstructions(const Bench &b, const QString &minimal, const QString &startup)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        progress(QStringLiteral("Start-up instructions: valgrind is not installed, left out"));
        return;
    }
    const int runs = b.reps(3);
    progress(QStringLiteral("Start-up instructions: %1 runs of each program under callgrind").arg(runs));
    QVector<double> minimalShown, splashShown, mainShown;
    for (int run = 0; run < runs; ++run) {
        minimalShown.append(instructionsToFirstFrame(b, valgrind, minimal, {QStringLiteral("--stop-at-first-frame")}));
        splashShown.append(
            instructionsToFirstFrame(b, valgrind, startup, {b.program, QStringLiteral("--stop-at=splash")}));
        mainShown.append(instructionsToFirstFrame(b, valgrind, startup, {b.program, QStringLiteral("--stop-at=main")}));
    }
    b.summary->instructions(QStringLiteral("Instructions, start to splash shown"), splashShown, minimalShown, 1.15);
    // Proceed pressed in process at the splash's first frame, which no
    // player does: context beside the player's Proceed, timed from outside.
    b.summary->context(QStringLiteral("Instructions, start to main window shown, Proceed pressed in process"),
                       mainShown, minimalShown, millions);
}

} // namespace

// The minimal program and Vantori started in turn, two warm-up runs first.
void benchStartup(const Bench &b)
{
    const int runs = b.reps(31);
    progress(QStringLiteral("Start-up: %1 runs of each program").arg(runs));
    QVector<double> minimalShown, minimalPeak, splashShown, mainShown, proceedToMain, vantoriPeak;
    const QString minimal = b.here + QStringLiteral("/bench_minimal_window");
    const QString startup = b.here + QStringLiteral("/bench_startup");
    for (int run = -2; run < runs; ++run) {
        const ChildRun m = runChild(minimal, {}, b.start);
        const ChildRun v = runChild(startup, {b.program}, b.start);
        if (run < 0)
            continue;
        minimalShown.append(m.msAfterStart(QStringLiteral("shown_ns")));
        minimalPeak.append(m.keys.value(QStringLiteral("peak_kb")).toDouble());
        splashShown.append(v.msAfterStart(QStringLiteral("splash_ns")));
        mainShown.append(v.msAfterStart(QStringLiteral("main_ns")));
        proceedToMain.append(v.msAfterStart(QStringLiteral("main_ns")) - v.msAfterStart(QStringLiteral("proceed_ns")));
        vantoriPeak.append(v.keys.value(QStringLiteral("peak_kb")).toDouble());
    }
    b.summary->ratio(QStringLiteral("Start to splash shown"), splashShown, minimalShown, 1.15);
    // Context, as the instructions to it are: the player's rows time Proceed.
    b.summary->context(QStringLiteral("Start to main window shown, Proceed pressed in process"), mainShown,
                       minimalShown);
    progress(QStringLiteral("  (Proceed to main window shown: %1)").arg(ms(median(proceedToMain))));
    b.summary->ratio(QStringLiteral("Peak memory, main window shown"), vantoriPeak, minimalPeak, 1.3, true);
    benchStartupInstructions(b, minimal, startup);
}

} // namespace bench
