// Installing: switching between two bitmaps through the window and through
// vantori-cli, and the disk the kept copies take.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "crosshair.h"
#include "durablereplace.h"
#include "filelistbox.h"
#include "form1.h"
#include "keptcopies.h"
#include "mainwindow.h"
#include "pausemeter.h"
#include "summary.h"

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace bench {

namespace {

struct InstallPair
{
    QString label;     // "10 MB"
    QString name;      // the files are NAME-a.bmp and NAME-b.bmp
    int side;          // of the square 24-bit bitmaps
    int reps;          // rounds of two installs
    double windowGoal; // against the durable floor
    double commandLineGoal;
    QString file(int which) const { return name + (which == 0 ? QStringLiteral("-a.bmp") : QStringLiteral("-b.bmp")); }
};

// Where the durable floor writes: its own crosshair in the base folder,
// the replaced one linked into a kept folder in the program folder, as
// Vantori keeps its copies.
struct FloorFiles
{
    explicit FloorFiles(const Bench &b)
        : FloorFiles(b.program, b.base)
    {}
    FloorFiles(const QString &program, const QString &base)
        : target(QFile::encodeName(base + QStringLiteral("/floor.bmp")))
        , kept(QFile::encodeName(program + QStringLiteral("/ini/floor-kept/floor.bmp")))
    {
        QDir().mkpath(program + QStringLiteral("/ini/floor-kept"));
    }
    // One kept link at a time, or the 1 GB runs would fill the disk; a
    // link that is not there costs the floor nothing.
    void clearKept() const { ::unlink(kept.constData()); }

    QByteArray target;
    QByteArray kept;
};

// The durable floor in this process, in milliseconds.
double durableFloor(const QByteArray &source, const FloorFiles &floorFiles)
{
    floorFiles.clearKept();
    const qint64 start = nowNs();
    if (durable_replace_keeping(source.constData(), floorFiles.target.constData(), floorFiles.kept.constData()) != 0)
        fail(QStringLiteral("the durable floor failed: ") + QString::fromLocal8Bit(std::strerror(errno)));
    return msBetween(start, nowNs());
}

// vantori-cli installs A and B in turn, against the durable floor run as a
// process of its own (bench_durable_replace), with `cp` of the same file
// and `sync` of the copy beside as context, two processes as a shell runs
// them. The program is a copy of vantori-cli in the benchmark's program
// folder, so that its setting and its kept copies are the benchmark's own.
void benchInstallCommandLine(const Bench &b, const QString &folder, const QList<InstallPair> &pairs)
{
    const QString cli = b.program + QStringLiteral("/vantori-cli");
    QFile::remove(cli);
    if (!QFile::copy(b.here + QStringLiteral("/../vantori-cli"), cli))
        fail(QStringLiteral("cannot copy vantori-cli to ") + cli);
    const QByteArray program = QFile::encodeName(cli);
    const QByteArray floorTool = QFile::encodeName(b.here + QStringLiteral("/bench_durable_replace"));
    const FloorFiles floorFiles(b);
    const QByteArray copy = QFile::encodeName(b.base + QStringLiteral("/copy.bmp"));
    progress(QStringLiteral("Install: vantori-cli install, in turn"));
    QVector<double> started;
    for (const InstallPair &pair : pairs) {
        QVector<double> vantori;
        QVector<double> durable;
        QVector<double> copied;
        const auto source = [&](int which) { return QFile::encodeName(folder + QLatin1Char('/') + pair.file(which)); };
        for (int which : {0, 1}) {
            timedRun({program, "--quiet", "install", source(which)});
            floorFiles.clearKept();
            timedRun({floorTool, source(which), floorFiles.target, floorFiles.kept});
        }
        for (int rep = 0; rep < b.reps(pair.reps); ++rep) {
            for (int which : {0, 1}) {
                floorFiles.clearKept();
                ::sync();
                durable.append(timedRun({floorTool, source(which), floorFiles.target, floorFiles.kept}));
                ::sync();
                copied.append(timedRun({"cp", source(which), copy}) + timedRun({"sync", copy}));
                ::sync();
                vantori.append(timedRun({program, "--quiet", "install", source(which)}));
                started.append(timedRun({program, "--version"}));
            }
        }
        ::unlink(copy.constData());
        b.summary->ratio(QStringLiteral(
                             "vantori-cli install, switching between two %1 bitmaps, against the durable floor")
                             .arg(pair.label),
                         vantori, durable, pair.commandLineGoal);
        b.summary->context(QStringLiteral("vantori-cli install, two %1 bitmaps, against cp && sync").arg(pair.label),
                           vantori, copied);
    }
    progress(QStringLiteral("  (vantori-cli --version alone: %1)").arg(ms(median(started))));
}

// The disk that eleven installs of different bitmaps of `pair`'s size leave
// in use (du of the base folder and the kept copies): the crosshair and the
// copies kept of the ten it replaced, within their bound of 256 MB (the
// newest always kept), against eleven full copies, the crosshair and one of
// each it replaced. The bitmaps themselves are sparse files on the same
// disk.
void benchKeptDisk(const Bench &b, const InstallPair &pair)
{
    const QString folder = b.work + QStringLiteral("/kept");
    const QString base = b.work + QStringLiteral("/kept-base");
    QDir().mkpath(folder);
    QDir().mkpath(base);
    QStringList args{b.program, base};
    for (int i = 0; i < 11; ++i) {
        const QString file = QStringLiteral("k%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        sparseBitmap(folder + QLatin1Char('/') + file, pair.side, 'A' + i);
        args << file;
    }
    progress(
        QStringLiteral("Install: eleven installs of different %1 bitmaps, then eleven full copies").arg(pair.label));
    const ChildRun run = b.measure(QStringLiteral("keptdisk"), args, folder);
    const double vantori = run.values.value(QStringLiteral("keptdisk.vantori"));
    const double full = run.values.value(QStringLiteral("keptdisk.base"));
    const double size = double(54 + qint64((pair.side * 3 + 3) & ~3) * pair.side) / 1024.0;
    const double bound = size + std::max(size, 256.0 * 1024);
    const auto gib = [](double kb) { return QString::number(kb / 1024.0 / 1024.0, 'f', 2) + QStringLiteral(" GiB"); };
    b.summary->add({QStringLiteral("Disk used after 11 installs of different %1 bitmaps (%2 kept)")
                        .arg(pair.label)
                        .arg(run.values.value(QStringLiteral("keptdisk.copies"))),
                    gib(vantori), gib(full), QStringLiteral("%1 x").arg(vantori / full, 0, 'f', 2),
                    QStringLiteral("kept copies bounded by total size, <= %1").arg(gib(bound)),
                    vantori <= 1.01 * bound});
    QDir(folder).removeRecursively();
    QDir(base).removeRecursively();
}

// The disk the files under `folders` take, as du counts it: blocks
// allocated, each file once however many names it has; in KiB.
double diskUsedKb(const QStringList &folders)
{
    QSet<QPair<quint64, quint64>> seen;
    double kb = 0;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            struct stat st = {};
            if (::lstat(QFile::encodeName(it.next()).constData(), &st) != 0)
                continue;
            const QPair<quint64, quint64> file{quint64(st.st_dev), quint64(st.st_ino)};
            if (!seen.contains(file)) {
                seen.insert(file);
                kb += double(st.st_blocks) * 512 / 1024;
            }
        }
    }
    return kb;
}

} // namespace

// Switching between two bitmaps, as a player trying crosshairs does: each
// install replaces the other one, which is kept. Through the window, from
// the click until it has taken the result, against the durable floor in
// the same process; the longest pause of the window's thread meanwhile; and
// through vantori-cli.
void benchInstall(const Bench &b)
{
    const QString folder = b.work + QStringLiteral("/install");
    QDir().mkpath(folder);
    const QList<InstallPair> pairs{{QStringLiteral("100 KB"), QStringLiteral("i100KB"), 184, 21, 1.3, 2.0},
                                   {QStringLiteral("10 MB"), QStringLiteral("i10MB"), 1824, 9, 1.15, 1.5},
                                   {b.quick ? QStringLiteral("100 MB") : QStringLiteral("1 GB"), QStringLiteral("i1GB"),
                                    b.quick ? 5840 : 18480, 3, 1.15, 1.5}};
    progress(QStringLiteral("Install: making two bitmaps each of %1, %2 and %3")
                 .arg(pairs.at(0).label, pairs.at(1).label, pairs.at(2).label));
    QStringList args{b.program, b.base};
    for (const InstallPair &pair : pairs) {
        for (int which : {0, 1})
            streamBitmap(folder + QLatin1Char('/') + pair.file(which), pair.side, which + 1);
        args << pair.file(0) << pair.file(1) << QString::number(b.reps(pair.reps));
    }
    ::sync();
    progress(QStringLiteral("Install: through the window, in turn"));
    const ChildRun run = b.measure(QStringLiteral("install"), args, folder);
    for (const InstallPair &pair : pairs) {
        const QString key = QStringLiteral("install") + pair.name;
        b.summary->ratio(QStringLiteral("Switching between two %1 bitmaps, against the durable floor").arg(pair.label),
                         run.samples.value(key + QStringLiteral(".vantori")),
                         run.samples.value(key + QStringLiteral(".base")), pair.windowGoal);
        const QVector<double> gaps = run.samples.value(key + QStringLiteral(".gap"));
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        b.summary->add({QStringLiteral("Longest event-loop pause, switching between two %1 bitmaps").arg(pair.label),
                        ms(worst), QStringLiteral("-"), ms(worst), QStringLiteral("<= 50 ms, worst run"), worst <= 50});
    }
    benchInstallCommandLine(b, folder, pairs);
    QDir(folder).removeRecursively();
    benchKeptDisk(b, pairs.last());
}

// install PROGRAM BASE_FOLDER (FILE_A FILE_B REPS)...: installs A and B in
// turn through the window, as a player trying crosshairs does (each picked
// in File1, then "Install This Crosshair" clicked), REPS times each. Each is
// timed from the click until the window has taken the result, with the
// longest pause of the window's thread meanwhile, against the durable floor
// with the same file. The files lie in the process's current folder.
int measureInstall(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &base = args.at(1);
    vantori::Form1 *form1 = window.form1();
    form1->setBaseFolder(base);
    const QString installed = base + QStringLiteral("/h_reticle.bmp");
    const FloorFiles floorFiles(args.at(0), base);
    qint64 finishedAt = 0;
    QPointer<QEventLoop> running;
    QObject::connect(form1, &vantori::Form1::crosshairChangeFinished, [&] {
        finishedAt = nowNs();
        if (running)
            running->quit();
    });

    for (qsizetype i = 2; i + 2 < args.size(); i += 3) {
        const QStringList pair{args.at(i), args.at(i + 1)};
        const int reps = args.at(i + 2).toInt();
        const QString name = QStringLiteral("install") + QFileInfo(pair.first()).baseName().section(u'-', 0, 0);
        // Returns the time and the longest pause.
        auto install = [&](const QString &file) {
            // The preview of a large one is refused with a message.
            if (!window.file1()->selectFileName(file))
                fail(QStringLiteral("File1 does not show ") + file);
            settle(20);
            const int before = window.sink.messages;
            QEventLoop loop;
            running = &loop;
            finishedAt = 0;
            PauseMeter pauses;
            const qint64 start = nowNs();
            window.command2()->click();
            if (finishedAt == 0)
                loop.exec();
            running = nullptr;
            const double pause = pauses.largestMs();
            if (window.sink.messages != before)
                fail(window.sink.last);
            if (QFileInfo(installed).size() != QFileInfo(file).size())
                fail(QStringLiteral("the installed file differs"));
            return std::make_pair(msBetween(start, finishedAt), pause);
        };
        const auto source = [](const QString &file) {
            return QFile::encodeName(QDir::current().absoluteFilePath(file));
        };
        // The first round fills the caches and the kept copies.
        for (const QString &file : pair) {
            install(file);
            durableFloor(source(file), floorFiles);
        }
        for (int rep = 0; rep < reps; ++rep) {
            for (const QString &file : pair) {
                // Nothing else waits to be written while each one runs.
                ::sync();
                sample(name + QStringLiteral(".base"), durableFloor(source(file), floorFiles));
                ::sync();
                const auto [ms, pause] = install(file);
                sample(name + QStringLiteral(".vantori"), ms);
                sample(name + QStringLiteral(".gap"), pause);
            }
        }
    }
    floorFiles.clearKept();
    return 0;
}

// keptdisk PROGRAM BASE_FOLDER FILE...: installs each file in turn through
// the core, then says how much disk the base folder and its kept copies
// take: the crosshair and the copies kept of those it replaced. Then the
// same with a full copy kept of each replaced crosshair and none pruned:
// as many full copies as files. The files lie in the process's current
// folder.
int measureKeptDisk(const QStringList &args)
{
    const vantori::ProgramFolders folders{args.at(0), QString()};
    const QString &base = args.at(1);
    const QStringList files = args.mid(2);
    const QString folder = QDir::currentPath();
    // Of the kept copies, this base folder's own: the program folder also
    // keeps those of the other install benchmarks.
    const QStringList measured{base, vantori::CrosshairBackupFolder(base, folders)};
    for (const QString &file : files) {
        const auto result = vantori::InstallThisCrosshair(folder, file, base, folders);
        if (!result.ok)
            fail(result.message);
    }
    ::sync();
    value(QStringLiteral("keptdisk.vantori"), diskUsedKb(measured));
    value(QStringLiteral("keptdisk.copies"), double(vantori::CrosshairBackups(base, folders).size()));

    // Undone, then the full copies.
    for (const QString &path : vantori::CrosshairBackups(base, folders))
        QFile::remove(path);
    const QString crosshair = base + QStringLiteral("/h_reticle.bmp");
    QFile::remove(crosshair);
    const QString full = base + QStringLiteral("/full-copies");
    QDir().mkpath(full);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i > 0 && !QFile::copy(crosshair, full + QStringLiteral("/%1.bmp").arg(i)))
            fail(QStringLiteral("cannot keep a full copy"));
        QFile::remove(crosshair);
        if (!QFile::copy(folder + QLatin1Char('/') + files.at(i), crosshair))
            fail(QStringLiteral("cannot copy ") + files.at(i));
    }
    ::sync();
    value(QStringLiteral("keptdisk.base"), diskUsedKb(measured));
    QDir(full).removeRecursively();
    QFile::remove(crosshair);
    return 0;
}

} // namespace bench
