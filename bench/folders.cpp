// Folders opened through Dir1 as the user opens them, against `ls`.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "dirlistbox.h"
#include "filelistbox.h"
#include "mainwindow.h"
#include "pausemeter.h"
#include "summary.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace bench {

// Folders opened through Dir1 as the user opens them: files in the folder
// (half of them bitmaps) and sub-folders.
void benchFolders(const Bench &b)
{
    struct Target
    {
        QString name;
        bool files;
        int size;
        int reps;
    };
    const QList<Target> targets{{QStringLiteral("files1000"), true, 1000, b.reps(11)},
                                {QStringLiteral("files10000"), true, 10000, b.reps(9)},
                                {QStringLiteral("files100000"), true, 100000, b.reps(7)},
                                {QStringLiteral("files1000000"), true, 1000000, b.reps(5)},
                                {QStringLiteral("folders10000"), false, 10000, b.reps(7)},
                                {QStringLiteral("folders100000"), false, 100000, b.reps(5)}};
    const QString home = b.work + QStringLiteral("/folders");
    progress(QStringLiteral("Folders: making folders of 1,000 to 1,000,000 files and of 10,000 and 100,000 "
                            "sub-folders"));
    QStringList args{b.program, home};
    for (const Target &target : targets) {
        const QString folder = home + QLatin1Char('/') + target.name;
        if (target.files)
            makeFolder(folder, target.size);
        else
            makeSubfolders(folder, target.size);
        args << target.name << (target.files ? QStringLiteral("files") : QStringLiteral("folders"))
             << QString::number(target.files ? target.size / 2 : target.size) << QString::number(target.reps);
    }
    progress(QStringLiteral("Folders: opening them through Dir1"));
    const ChildRun run = b.measure(QStringLiteral("dir1"), args, b.start);
    for (const Target &target : targets) {
        const QVector<double> fill = run.samples.value(target.name + QStringLiteral(".fill"));
        const QVector<double> base = run.samples.value(target.name + QStringLiteral(".base"));
        const QVector<double> gaps = run.samples.value(target.name + QStringLiteral(".gap"));
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        const QString what = target.files ? QStringLiteral("%1 files").arg(count(target.size))
                                          : QStringLiteral("%1 sub-folders").arg(count(target.size));
        if (target.files)
            b.summary->ratio(QStringLiteral("Dir1 opens %1: lists filled").arg(what), fill, base, 2.0);
        else
            progress(QStringLiteral("  (Dir1 opens %1: lists filled in %2; `ls -f | wc -l` %3)")
                         .arg(what, ms(median(fill)), ms(median(base))));
        b.summary->add({QStringLiteral("Longest event-loop pause, Dir1 opens %1").arg(what), ms(worst),
                        QStringLiteral("-"), ms(worst), QStringLiteral("<= 50 ms, worst run"), worst <= 50});
        if (b.summary->verbose())
            progress(QStringLiteral("    openRow itself returned after %1")
                         .arg(ms(median(run.samples.value(target.name + QStringLiteral(".call"))))));
    }
}

namespace {

// Runs a command line through the shell and waits for it; false if it
// failed.
bool runShell(const QString &line)
{
    return runCommand({"/bin/sh", "-c", QFile::encodeName(line)});
}

QString quoted(const QString &path)
{
    QString text = path;
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

} // namespace

// dir1 PROGRAM HOME (NAME KIND EXPECTED REPS)...: each NAME is a folder in
// HOME, opened from Dir1's row as a double click opens it, with Dir1 at HOME
// before each run. KIND "files" takes `ls -f | grep -ci '\.bmp$'` as the
// baseline, "folders" `ls -f | wc -l`; EXPECTED is how many bitmaps (or
// sub-folders) the lists must end up showing.
int measureDir1(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &home = args.at(1);
    vantori::DirListBox *dir1 = window.dir1();
    vantori::FileListBox *file1 = window.file1();
    const auto settled = [&] { return !dir1->isLoading() && !file1->isLoading(); };
    const auto goHome = [&] {
        if (!dir1->setPath(home) || !waitFor(settled, 120000))
            fail(QStringLiteral("Dir1 cannot go to ") + home);
        settle(20);
    };

    for (qsizetype i = 2; i + 3 < args.size(); i += 4) {
        const QString &name = args.at(i);
        const bool files = args.at(i + 1) == QLatin1String("files");
        const qsizetype expected = args.at(i + 2).toLongLong();
        const int reps = args.at(i + 3).toInt();
        const QString folder = home + QLatin1Char('/') + name;
        const QString baseline = files ? QStringLiteral("ls -f %1 | grep -ci '\\.bmp$' >/dev/null").arg(quoted(folder))
                                       : QStringLiteral("ls -f %1 | wc -l >/dev/null").arg(quoted(folder));
        // Once each to warm the caches for both.
        goHome();
        dir1->openRow(rowOf(dir1, name));
        waitFor(settled, 120000);
        runShell(baseline);
        for (int rep = 0; rep < reps; ++rep) {
            goHome();
            const qint64 baseStart = nowNs();
            if (!runShell(baseline))
                fail(QStringLiteral("the baseline failed: ") + baseline);
            sample(name + QStringLiteral(".base"), msBetween(baseStart, nowNs()));

            const int row = rowOf(dir1, name);
            PauseMeter pauses;
            const qint64 start = nowNs();
            dir1->openRow(row);
            sample(name + QStringLiteral(".call"), msBetween(start, nowNs()));
            if (!waitFor(settled, 120000))
                fail(QStringLiteral("the lists never filled for ") + folder);
            sample(name + QStringLiteral(".fill"), msBetween(start, nowNs()));
            // The filled lists laid out and painted.
            settle(150);
            sample(name + QStringLiteral(".gap"), pauses.largestMs());
            const qsizetype shown = files ? file1->fileNames().size() : dir1->subfolders().size();
            if (shown != expected || dir1->path() != QDir::toNativeSeparators(folder))
                fail(QStringLiteral("%1 shows %2 entries, not %3").arg(folder).arg(shown).arg(expected));
        }
    }
    return 0;
}

} // namespace bench
