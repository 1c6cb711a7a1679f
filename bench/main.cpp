// Vantori's benchmarks. Makes its data in a temporary folder, runs every
// measurement against its baseline in the same run and prints each figure
// as the ratio of the medians, with a summary table at the end. Each
// subject lives in a file of its own (subjects.h); this is the driver.
//
//   vantori_bench [--quick] [--verbose] [--only=startup,list,folders,drives,install,preview,gallery,player] WORK_FOLDER
//     (--only also takes player-folders, player-gallery, player-installs and
//     player-large: parts of player alone)
//   vantori_bench measure WHAT ARGS...   (one in-process measurement)
#include "benchrun.h"
#include "benchsupport.h"
#include "subjects.h"
#include "summary.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <utility>

namespace {

using namespace bench;

// The first field of /proc/loadavg, the one-minute average: a line starting "0.52 0.48" gives
// 0.52. Where the file cannot be opened a question mark stands in and the run goes on.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').first());
}

// The child's side of a run: looks up WHAT and hands the remaining arguments to that measurement,
// whose return value becomes the exit code. An unknown name ends in fail, which does not come
// back, so no return follows it.
int runMeasurement(const QString &what, const QStringList &args)
{
    static const std::pair<const char *, int (*)(const QStringList &)> measurements[] = {
        {"list", measureList},
        {"dir1", measureDir1},
        {"drives", measureDrives},
        {"install", measureInstall},
        {"keptdisk", measureKeptDisk},
        {"preview", measurePreview},
        {"previewmem", measurePreviewMemory},
        {"readmem", measureReadMemory},
        {"gallery", measureGallery},
        {"gallerymem", measureGalleryMemory},
    };
    for (const auto &[name, measure] : measurements) {
        if (what == QLatin1String(name))
            return measure(args);
    }
    fail(QStringLiteral("unknown measurement ") + what);
}

int runAll(const QString &work, bool quick, bool verbose, const QStringList &only)
{
    // Taken before prepareProgram, so the whole-run time printed at the end covers the preparation
    // as well as the subjects.
    const qint64 began = nowNs();
    const QString loadBefore = loadAverage();
    Summary summary(verbose);
    Bench b;
    b.work = work;
    b.self = QCoreApplication::applicationFilePath();
    b.here = QCoreApplication::applicationDirPath();
    b.quick = quick;
    b.summary = &summary;
    b.prepareProgram();

    static const std::pair<const char *, void (*)(const Bench &)> subjects[] = {
        {"startup", benchStartup},
        {"list", benchList},
        {"folders", benchFolders},
        {"drives", benchDrives},
        {"install", benchInstall},
        {"preview", benchPreview},
        {"gallery", benchGallery},
        {"player", benchPlayer},
        // Parts of "player", for --only alone.
        {"player-folders", benchPlayerFolders},
        {"player-gallery", benchPlayerGallery},
        {"player-installs", benchPlayerInstalls},
        {"player-large", benchPlayerLargePicture},
    };
    for (const auto &[name, run] : subjects) {
        // Without --only the parts are skipped, since they belong to player. With it, names must
        // match exactly: player-large runs that one part, and player does not select the player-
        // entries. Subjects run in table order, whatever order the option gives.
        const bool part = QLatin1String(name).startsWith(QLatin1String("player-"));
        if ((only.isEmpty() && !part) || only.contains(QLatin1String(name)))
            run(b);
    }

    const QString platform = QGuiApplication::platformName() == QLatin1String("xcb")
                                 ? QStringLiteral("Qt's xcb platform on Xvfb")
                                 : QStringLiteral("Qt's %1 platform").arg(QGuiApplication::platformName());
    // Each arg call fills the lowest-numbered places left: the core count takes %1, the three
    // strings %2 to %4 in one pass, the seconds %5. The second load average is read here, after
    // the last subject. A run of 83.6 seconds prints as 84.
    summary.print(QStringLiteral("Medians; %1 cores, load average %2 before and %3 after; %4; whole run %5 s.")
                      .arg(QThread::idealThreadCount())
                      .arg(loadBefore, loadAverage(), platform)
                      .arg(double(nowNs() - began) / 1e9, 0, 'f', 0));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Built before the arguments are read, because QApplication takes out the options Qt handles
    // itself, such as -platform.
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1String("measure"))
        return runMeasurement(args.at(1), args.mid(2));
    bool quick = false;
    bool verbose = false;
    QStringList only;
    QStringList rest;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--quick"))
            quick = true;
        else if (arg == QLatin1String("--verbose"))
            verbose = true;
        else if (arg.startsWith(QLatin1String("--only=")))
            only = arg.mid(7).split(QLatin1Char(','));
        else
            rest.append(arg);
    }
    // Anything not recognised lands in rest, so a misspelt option beside a folder makes two
    // entries and ends here with the usage text instead of starting a long run.
    if (rest.size() != 1) {
        std::fprintf(
            stderr,
            "usage: %s [--quick] [--verbose] [--only=startup,list,folders,drives,install,preview,gallery,player] "
            "WORK_FOLDER\n",
            qPrintable(QCoreApplication::arguments().value(0)));
        return 2;
    }
    // Made absolute because paths under it are handed to child processes, which may have another
    // current folder.
    return runAll(QDir(rest.at(0)).absolutePath(), quick, verbose, only);
}
