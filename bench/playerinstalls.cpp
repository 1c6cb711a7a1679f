// From outside, as the player does it: installs clicked in the window
// against the durable floor run as a process between them, and the
// largest picture the preview takes selected and replaced.
#include "player.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "childrun.h"
#include "summary.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace bench {

namespace {

QString found(const QString &program)
{
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        fail(QStringLiteral("no %1 on the PATH").arg(program));
    return path;
}

// A program folder and a base folder of the part's own, so that nothing
// earlier parts installed or kept is in the way: a copy of vantori whose
// startup file names the base folder.
struct Setup
{
    Setup(const Programs &p, const QString &work)
        : program(work + QStringLiteral("/install-program"))
        , base(work + QStringLiteral("/install-Tribes/base"))
        , vantori(program + QStringLiteral("/vantori"))
    {
        QDir().mkpath(program + QStringLiteral("/ini"));
        QDir().mkpath(base);
        writeFile(program + QStringLiteral("/ini/startup.vtr"), '"' + QFile::encodeName(base) + "\"\r\n");
        QFile::remove(vantori);
        if (!QFile::copy(p.vantori, vantori))
            fail(QStringLiteral("cannot copy vantori to ") + vantori);
    }

    QString program;
    QString base;
    QString vantori;
};

// One round: each of the two bitmaps selected in File1 and installed by a
// click on "Install This Crosshair", timed until the preview frame says
// "Preview - installed" (the window has taken the result and shown the
// new crosshair), then the durable floor installing the same bitmap as a
// process of its own. Everything is flushed to the disk before each.
QStringList installRound(const Bench &b, const Setup &setup, const QString &folder, const QStringList &files)
{
    const QString floorTool = b.here + QStringLiteral("/bench_durable_replace");
    const QString target = setup.base + QStringLiteral("/floor.bmp");
    const QString kept = setup.program + QStringLiteral("/ini/floor-kept/floor.bmp");
    QDir().mkpath(setup.program + QStringLiteral("/ini/floor-kept"));
    const QString sync = QStringLiteral("--step=-:exec:") + found(QStringLiteral("sync"));
    QStringList steps{QStringLiteral("--region=") + place::kPreviewTitle};
    for (int which = 0; which < 2; ++which) {
        steps
            << QStringLiteral("--step=-:click:") + (which == 0 ? place::kFirstRow : place::kSecondRow) << sync
            << QStringLiteral("--step=install:click:") + place::kInstallButton
            << QStringLiteral("--step=-:exec:%1:-f:%2").arg(found(QStringLiteral("rm")), kept) << sync
            << QStringLiteral("--step=floor:exec:%1:%2/%3:%4:%5").arg(floorTool, folder, files.at(which), target, kept);
    }
    return steps;
}

} // namespace

// Two bitmaps of one size installed in turn through the window, the
// durable floor taking turns with them in the same session; the moment
// the new h_reticle.bmp is renamed into the base folder (inotify) beside.
void benchPlayerInstalls(const Bench &b, const Programs &p, const QString &work)
{
    // Low enough that the preview frame's title stays in sight above the
    // picture: 100 KB at 185 x 185, 10 MB at 29,000 x 120.
    struct Pair
    {
        QString label;
        int width;
        int height;
        double goal;
    };
    const Setup setup(p, work);
    const int sessions = b.reps(3);
    const int rounds = 3;
    for (const Pair &pair :
         {Pair{QStringLiteral("100 KB"), 185, 185, 1.3}, Pair{QStringLiteral("10 MB"), 29000, 120, 1.15}}) {
        const QString folder = work + QStringLiteral("/install-%1x%2").arg(pair.width).arg(pair.height);
        const QStringList files{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")};
        QDir().mkpath(folder);
        for (int which = 0; which < 2; ++which)
            streamBitmap(folder + QLatin1Char('/') + files.at(which), pair.width, pair.height, which + 1);
        progress(QStringLiteral("Player: installs of two %1 bitmaps, %2 sessions of %3 rounds")
                     .arg(pair.label)
                     .arg(sessions)
                     .arg(rounds));
        const QStringList options = QStringList{QStringLiteral("--proceed-after=0"),
                                                QStringLiteral("--watch=%1/h_reticle.bmp").arg(setup.base)}
                                    + untilFile1Filled() + installRound(b, setup, folder, files)
                                    + QStringList{QStringLiteral("--repeat=%1").arg(rounds), QStringLiteral("--"),
                                                  setup.vantori};
        Samples done;
        Samples renamed;
        QVector<double> waits;
        for (int session = -1; session < sessions; ++session) {
            const ChildRun run = runChild(p.probe, options, folder);
            if (session < 0)
                continue;
            done.vantori += run.samples.value(QStringLiteral("install_ms"));
            renamed.vantori += run.samples.value(QStringLiteral("install_rename_ms"));
            done.minimal += run.samples.value(QStringLiteral("floor_ms"));
            waits += run.samples.value(QStringLiteral("install_wait_ms"));
        }
        b.summary->ratio(QStringLiteral(
                             "Player: switching two %1 bitmaps, click to \"installed\" painted, against the durable "
                             "floor as a process")
                             .arg(pair.label),
                         done.vantori, done.minimal, pair.goal);
        b.summary->context(
            QStringLiteral("Player: switching two %1 bitmaps, click to h_reticle.bmp renamed, against the same floor")
                .arg(pair.label),
            renamed.vantori, done.minimal);
        addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, installing %1").arg(pair.label),
                       Samples{waits, {}});
        QDir(folder).removeRecursively();
    }
}

// Down from a 1 x 1 bitmap to an 8000 x 8000 one (192 MB), then Down to
// another of that size once it shows: the first change in Picture1 (in
// Vantori the "Loading..." note, in the baseline the picture), the
// picture painted (the last change before a second of stillness), and
// the longest any input waited meanwhile.
void benchPlayerLargePicture(const Bench &b, const Programs &p, const QString &work)
{
    const QString folder = work + QStringLiteral("/large");
    QDir().mkpath(folder);
    saveBitmap(folder + QStringLiteral("/a-reset.bmp"), 1, 1);
    streamBitmap(folder + QStringLiteral("/p8000a.bmp"), 8000, 1);
    streamBitmap(folder + QStringLiteral("/p8000b.bmp"), 8000, 2);
    const int runs = b.reps(5);
    progress(QStringLiteral("Player: File1 to an 8000 x 8000 preview and the next, %1 runs of each").arg(runs));
    const QStringList options = QStringList{QStringLiteral("--proceed-after=0")} + untilFile1Filled()
                                + QStringList{QStringLiteral("--region=") + place::kPicture,
                                              QStringLiteral("--step=-:click:") + place::kFirstRow,
                                              QStringLiteral("--settle=1000"), QStringLiteral("--step=select:key:Down"),
                                              QStringLiteral("--step=next:key:Down")};
    const auto samples = stepsInTurn(p, options, folder, runs,
                                     {QStringLiteral("select_ms"), QStringLiteral("select_last_ms"),
                                      QStringLiteral("select_wait_ms"), QStringLiteral("next_ms"),
                                      QStringLiteral("next_last_ms"), QStringLiteral("next_wait_ms")});
    b.summary->ratio(QStringLiteral("Player: File1 Down to preview painted, 8000 x 8000"),
                     samples.value(QStringLiteral("select_last_ms")).vantori,
                     samples.value(QStringLiteral("select_last_ms")).minimal, 1.1);
    addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, 8000 x 8000 selected"),
                   samples.value(QStringLiteral("select_wait_ms")));
    b.summary->ratio(QStringLiteral("Player: File1 Down from one 8000 x 8000 to the next, painted"),
                     samples.value(QStringLiteral("next_last_ms")).vantori,
                     samples.value(QStringLiteral("next_last_ms")).minimal, 1.1);
    addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, 8000 x 8000 replaced"),
                   samples.value(QStringLiteral("next_wait_ms")));
    const QVector<double> note = samples.value(QStringLiteral("select_ms")).vantori;
    const double shown = median(note);
    const double painted = median(samples.value(QStringLiteral("select_last_ms")).vantori);
    b.summary->add({QStringLiteral("Player: 8000 x 8000, Down to \"Loading...\" shown (first change)"), ms(shown),
                    QStringLiteral("-"), ms(shown), QStringLiteral("about 100 ms, before the picture"),
                    shown >= 90 && shown <= 150 && shown < painted});
    QDir(folder).removeRecursively();
}

} // namespace bench
