// From outside, as the player does it: Dir1 opening large folders, and the
// gallery opened from File1's context menu and paged through, against
// bench_minimal_flow doing the same with plain list widgets.
#include "player.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "summary.h"

#include <QDir>

namespace bench {

namespace {

// Down then Return in Dir1, which has the focus: the first sub-folder
// opened; REGION watched until it has stayed still for 300 ms.
QStringList openFirstSubfolder(const QString &region)
{
    return {QStringLiteral("--proceed-after=0"),  QStringLiteral("--timeout=120000"),
            QStringLiteral("--region=") + region, QStringLiteral("--settle=300"),
            QStringLiteral("--step=-:key:Down"),  QStringLiteral("--step=open:key:Return")};
}

} // namespace

// Each folder lies alone in a folder of its own, where the programs start.
void benchPlayerFolders(const Bench &b, const Programs &p, const QString &work)
{
    struct Target
    {
        bool files;
        int size;
        int runs;
    };
    const QList<Target> targets{{true, 10000, b.reps(5)},
                                {true, 100000, b.reps(3)},
                                {true, 1000000, b.reps(3)},
                                {false, 100000, b.reps(3)}};
    const QString last = QStringLiteral("open_last_ms");
    const QString wait = QStringLiteral("open_wait_ms");
    for (const Target &target : targets) {
        const QString what = target.files ? QStringLiteral("%1 files").arg(count(target.size))
                                          : QStringLiteral("%1 sub-folders").arg(count(target.size));
        const QString home = work + QStringLiteral("/dir1-%1").arg(target.size);
        progress(QStringLiteral("Player: Dir1 into %1, %2 runs of each").arg(what).arg(target.runs));
        if (target.files)
            makeFolder(home + QStringLiteral("/big"), target.size);
        else
            makeSubfolders(home + QStringLiteral("/big"), target.size);
        const auto samples = stepsInTurn(p, openFirstSubfolder(target.files ? place::kFile1 : place::kDir1), home,
                                         target.runs, {last, wait});
        b.summary->ratio(QStringLiteral("Player: Dir1 into %1 to the lists painted").arg(what),
                         samples.value(last).vantori, samples.value(last).minimal, 1.3);
        addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, Dir1 into %1").arg(what),
                       samples.value(wait), 16);
        QDir(home).removeRecursively();
    }
}

// 10,000 bitmaps of 64 x 64: the gallery chosen from File1's context menu
// (the Menu key, Down, Return) until its tiles stop changing, then five
// PageDowns, each until the window stops changing.
void benchPlayerGallery(const Bench &b, const Programs &p, const QString &work)
{
    const QString folder = work + QStringLiteral("/gallery");
    const int runs = b.reps(5);
    progress(QStringLiteral("Player: the gallery of 10,000, %1 runs of each").arg(runs));
    makeBitmapFolder(folder, 10000, 64, true);
    QStringList options = QStringList{QStringLiteral("--proceed-after=0")} + untilFile1Filled();
    options << QStringLiteral("--step=-:click:") + place::kFirstRow;
    options << QStringList{QStringLiteral("--step=-:key:Menu"), QStringLiteral("--step=-:key:Down"),
                           QStringLiteral("--settle=300"), QStringLiteral("--step=open:window:Return"),
                           QStringLiteral("--settle=150")};
    for (int page = 0; page < 5; ++page)
        options << QStringLiteral("--step=page:key:Next");
    const QString open = QStringLiteral("open_last_ms");
    const QString openWait = QStringLiteral("open_wait_ms");
    const QString page = QStringLiteral("page_last_ms");
    const QString pageWait = QStringLiteral("page_wait_ms");
    const auto samples = stepsInTurn(p, options, folder, runs, {open, openWait, page, pageWait});
    b.summary->ratio(QStringLiteral("Player: gallery of 10,000 chosen to its first tiles painted"),
                     samples.value(open).vantori, samples.value(open).minimal, 1.3);
    addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, gallery opening"),
                   samples.value(openWait));
    addLongestWait(b, QStringLiteral("Player: gallery PageDown to its tiles painted, longest"), samples.value(page),
                   16);
    addLongestWait(b, QStringLiteral("Player: longest wait for an answer meanwhile, gallery PageDown"),
                   samples.value(pageWait));
    QDir(folder).removeRecursively();
}

} // namespace bench
