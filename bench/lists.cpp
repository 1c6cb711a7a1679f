// The file list: File1 filled with folders of 1,000 to 100,000 files,
// against QDir::entryList of the same names.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "filelistbox.h"
#include "mainwindow.h"
#include "pausemeter.h"
#include "summary.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>

#include <algorithm>

namespace bench {

// The parent's half: it makes the folders, has a child process run measureList over them and turns
// the samples that come back into summary rows. Sample names tie the two halves together. The
// child builds them from the last part of the folder's path, so lists/1000 gives list1000.vantori,
// list1000.base and list1000.gap, which are looked up here.
void benchList(const Bench &b)
{
    const QString lists = b.work + QStringLiteral("/lists");
    const QList<QPair<int, int>> sizes{{1000, b.reps(15)}, {10000, b.reps(11)}, {100000, b.reps(7)}};
    progress(QStringLiteral("File list: making folders of 1,000, 10,000 and 100,000 files"));
    QStringList args{b.program, lists + QStringLiteral("/empty")};
    QDir().mkpath(lists + QStringLiteral("/empty"));
    for (const auto &[size, reps] : sizes) {
        makeFolder(lists + QLatin1Char('/') + QString::number(size), size);
        args << lists + QLatin1Char('/') + QString::number(size) << QString::number(reps);
    }
    progress(QStringLiteral("File list: filling File1"));
    const ChildRun list = b.measure(QStringLiteral("list"), args, b.start);
    for (const auto &[size, reps] : sizes) {
        const QString key = QStringLiteral("list") + QString::number(size);
        const QString label = QLocale(QLocale::English).toString(size);
        b.summary->ratio(QStringLiteral("File1 loaded, %1 files").arg(label),
                         list.samples.value(key + QStringLiteral(".vantori")),
                         list.samples.value(key + QStringLiteral(".base")), 1.5);
        const QVector<double> gaps = list.samples.value(key + QStringLiteral(".gap"));
        // One bad run decides this row: a single pause of 60 ms among others of 10 ms gives 60 and
        // misses the limit. There must be at least one gap sample per size, since max_element's
        // result is dereferenced.
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        b.summary->add({QStringLiteral("Longest event-loop pause, %1 files").arg(label), ms(worst), QStringLiteral("-"),
                        ms(worst), QStringLiteral("<= 50 ms, worst run"), worst <= 50});
    }
}

// list PROGRAM EMPTY_FOLDER (FOLDER REPS)...
int measureList(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &empty = args.at(1);
    vantori::FileListBox *file1 = window.file1();
    const QStringList filter{QStringLiteral("*.bmp")};

    // Shared by the Loaded handler and fill: the handler records the time and ends the loop of the
    // fill that is waiting. Between fills running is null, so a load that finishes then quits
    // nothing.
    bool loaded = false;
    qint64 loadedAt = 0;
    QPointer<QEventLoop> running;
    QObject::connect(file1, &vantori::FileListBox::Loaded, [&] {
        loadedAt = nowNs();
        loaded = true;
        if (running)
            running->quit();
    });
    auto fill = [&](const QString &folder) {
        QEventLoop loop;
        running = &loop;
        // Cleared before setPath, because Loaded may be emitted inside that call. In that case
        // loaded is already true and the loop is not entered; a quit sent before exec would be
        // lost and the wait would not end.
        loaded = false;
        const qint64 start = nowNs();
        file1->setPath(folder);
        if (!loaded)
            loop.exec();
        running = nullptr;
        return msBetween(start, loadedAt);
    };

    for (const auto &[folder, reps] : pairsOf(args, 2)) {
        const QString name = QStringLiteral("list") + QFileInfo(folder).fileName();
        const qsizetype expected = QDir(folder).entryList(filter, QDir::Files).size();
        fill(folder); // warms the caches for both
        for (int rep = 0; rep < reps; ++rep) {
            // Goes back to the empty folder first, so that each timed fill starts from the same
            // state.
            fill(empty);
            settle(20);

            const qint64 start = nowNs();
            const QStringList names = QDir(folder).entryList(filter, QDir::Files);
            sample(name + QStringLiteral(".base"), msBetween(start, nowNs()));
            if (names.size() != expected)
                fail(QStringLiteral("entryList changed"));

            // From the request until the filled list has been laid out and
            // painted.
            PauseMeter pauses;
            sample(name + QStringLiteral(".vantori"), fill(folder));
            // Belongs to the pause measurement: fill returns once Loaded has come, and layout and
            // painting may still be waiting for the event loop.
            settle(150);
            sample(name + QStringLiteral(".gap"), pauses.stopMs());
            if (file1->fileNames().size() != expected)
                fail(QStringLiteral("File1 shows %1 names, not %2").arg(file1->fileNames().size()).arg(expected));
        }
    }
    return 0;
}

} // namespace bench
