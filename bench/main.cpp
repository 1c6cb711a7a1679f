// Vantori's benchmarks. Makes its data in a temporary folder, runs every
// measurement against its baseline in the same run and prints each figure
// as the ratio of the medians, with a summary table at the end.
//
//   vantori_bench [--quick] [--verbose] [--only=startup,list,folders,drives,install,preview,gallery] WORK_FOLDER
//   vantori_bench measure WHAT ARGS...   (one in-process measurement)
#include "benchsupport.h"
#include "measure.h"

#include "gallerymodel.h"
#include "previewloader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): POSIX declares it so
extern char **environ;

namespace {

using bench::median;
using bench::nowNs;

// This and the cache size below come from the program's own constants, so the memory bound in
// benchGallery moves with them when they change.
constexpr qint64 kGalleryDecodeBudgetMb = vantori::kPreviewAllocationLimitMb;
constexpr qint64 kGalleryCacheMb = vantori::GalleryModel::kCacheBytes / (qint64(1024) * 1024);

// Goes to stderr, so that stdout carries nothing but the result rows and the final table and can
// be redirected by itself.
void progress(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// Ends the whole run without the summary table. Rows that Summary::add has already printed stay
// visible, and the files made so far stay in the work folder.
[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "vantori_bench: %s\n", qPrintable(why));
    std::exit(1);
}

// What one child process printed.
struct ChildRun
{
    qint64 startNs = 0; // just before it was spawned
    pid_t pid = 0;
    // Filled by runChild from three kinds of line: `name=text` goes here, `sample name number` is
    // appended to `samples` in the order printed, and `value name number` goes to `values`. A
    // repeated key or value replaces the earlier one.
    QMap<QString, QString> keys;
    QMap<QString, QVector<double>> samples;
    QMap<QString, double> values;

    // The child prints absolute nowNs readings, and both processes share that clock, so the
    // difference includes the cost of spawning. A start at 5,000,000,000 and a key of
    // 5,123,400,000 give 123.4 ms. A missing key ends the run, since it would otherwise read as 0
    // and give a large negative time.
    double msAfterStart(const QString &key) const
    {
        if (!keys.contains(key))
            fail(QStringLiteral("no %1 in a child's output").arg(key));
        return double(keys.value(key).toLongLong() - startNs) / 1e6;
    }
};

// Starts a program in `folder`, collects its stdout until the end, waits for it and sorts its
// lines into a ChildRun. Its stderr is inherited, so its messages reach the terminal. A child that
// cannot be started, dies by a signal or exits with anything but 0 ends the whole benchmark.
ChildRun runChild(const QString &program, const QStringList &args, const QString &folder)
{
    int out[2];
    if (pipe(out) != 0)
        fail(QStringLiteral("pipe"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in the order they are added: the write end must become stdout
    // before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const QByteArray cwd = QFile::encodeName(folder);
    // The child resolves relative names from here, which lets callers pass bare file names such as
    // p4096.bmp. The program's own path has to be absolute, or it would depend on this folder too.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());

    // Owns the bytes that the argv pointers refer to. It must be complete before the pointers are
    // taken and stay unchanged until posix_spawn returns.
    QList<QByteArray> storage{QFile::encodeName(program)};
    for (const QString &arg : args)
        storage.append(QFile::encodeName(arg));
    std::vector<char *> argv;
    for (QByteArray &arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    ChildRun run;
    // Read as late as possible: the building of the arguments above is not charged to the child,
    // while the spawn itself is.
    run.startNs = nowNs();
    const int spawned = posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end. While any process holds one open, read never
    // reports the end of the output and the loop below would hang.
    close(out[1]);
    if (spawned != 0)
        fail(QStringLiteral("cannot start ") + program);

    QByteArray output;
    char buffer[4096];
    // Draining the pipe comes before waitpid. In the other order a child that prints more than the
    // pipe holds would block on its write while the parent waits for it to exit.
    for (ssize_t got = 0; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    close(out[0]);
    int status = 0;
    waitpid(run.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("%1 %2 failed").arg(program, args.join(QLatin1Char(' '))));

    // `sample list1000.vantori 12.5` appends 12.5 to samples["list1000.vantori"], `value rise_kb
    // 2048` sets values["rise_kb"], and `shown_ns=77` sets keys["shown_ns"]. Other lines, the
    // empty one after the last newline among them, are ignored.
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words.at(0) == "sample")
            run.samples[QString::fromLatin1(words.at(1))].append(words.at(2).toDouble());
        else if (words.size() == 3 && words.at(0) == "value")
            run.values[QString::fromLatin1(words.at(1))] = words.at(2).toDouble();
        else if (const qsizetype eq = line.indexOf('='); eq > 0)
            run.keys[QString::fromLatin1(line.left(eq))] = QString::fromLatin1(line.mid(eq + 1));
    }
    return run;
}

// --- data, all made here ---------------------------------------------------

void writeFile(const QString &path, const QByteArray &content)
{
    // Empty content is valid and leaves an empty file: write then returns 0, which equals the size
    // asked for.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail(QStringLiteral("cannot write ") + path);
}

// A 24-bit bitmap with a pattern, so that no two rows are alike.
void saveBitmap(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // Holds the pixels alone. QImage pads its lines to a multiple of four bytes, so a picture one
    // pixel wide has 3 bytes here and 4 in the scan line, and the copy must go by this size.
    std::vector<uchar> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width * 3; ++x)
            row[std::size_t(x)] = uchar((x * 7 + y * 13) ^ (x >> 5));
        std::memcpy(image.scanLine(y), row.data(), row.size());
    }
    if (!image.save(path, "BMP"))
        fail(QStringLiteral("cannot save ") + path);
}

// The 54-byte header of a 24-bit bitmap of width x height.
QByteArray bitmapHeader(int width, int height)
{
    // Bitmap rows are padded to a multiple of four bytes: a width of 1 gives (3 + 3) & ~3 = 4,
    // while a width of 4096 gives 12288, which needs no padding.
    const quint32 row = (quint32(width) * 3 + 3) & ~3U;
    // The format keeps sizes in 32 bits, so the picture must stay below 4 GiB. The largest side
    // used here, 18480, gives 55440 * 18480 = 1,024,531,200 bytes.
    const quint32 pixels = row * quint32(height);
    // Starts as zeros, so the fields not set below, such as the reserved ones and the compression,
    // read as 0, which for the compression means plain pixels.
    QByteArray header(54, '\0');
    // Writes the lowest byte first, as the format demands, whatever the byte order of the machine:
    // put(10, 54, 4) stores 54, 0, 0, 0.
    const auto put = [&header](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    // The whole file's size, then the offset at which the pixels begin and the size of the second
    // header. The 54 bytes are the 14 of the file header and these 40.
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, quint32(width), 4);
    put(22, quint32(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    return header;
}

// A square 24-bit bitmap written row by row, its pattern set by `seed`, so
// that two of one size differ throughout; no picture of that size is held
// in memory.
void streamBitmap(const QString &path, int side, int seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bitmapHeader(side, side)) != 54)
        fail(QStringLiteral("cannot write ") + path);
    // One row is reused for the whole file, so memory use grows with the side and not with the
    // area. Its length must agree with the row size in bitmapHeader, or the file would not match
    // the size its header states.
    QByteArray row((side * 3 + 3) & ~3, '\0');
    for (int y = 0; y < side; ++y) {
        // The seed shifts each byte before the XOR, which is the same for both files. Seeds 1 and
        // 2 are 101 apart modulo 256, so every pixel byte of the two files differs.
        for (qsizetype x = 0; x < row.size(); ++x)
            row[x] = char((x * 7 + qsizetype(y) * 13 + qsizetype(seed) * 101) ^ (x >> 5));
        if (file.write(row) != row.size())
            fail(QStringLiteral("cannot write ") + path);
    }
}

// A square 24-bit bitmap that takes no disk: its header and a mark of its
// own, the rest a hole, which reads as zeros.
void sparseBitmap(const QString &path, int side, int mark)
{
    // Writes 54 + 64 bytes and then sets the full length, which leaves the rest unallocated on a
    // file system that supports holes. The mark sets apart files that would otherwise be
    // identical: one size gives one header, and the rest is zeros.
    QFile file(path);
    const QByteArray header = bitmapHeader(side, side);
    if (!file.open(QIODevice::WriteOnly) || file.write(header + QByteArray(64, char(mark))) != header.size() + 64
        || !file.resize(54 + qint64((side * 3 + 3) & ~3) * side))
        fail(QStringLiteral("cannot write ") + path);
}

// `count` empty files, half of them bitmaps under extensions in mixed case.
void makeFolder(const QString &folder, int count)
{
    QDir().mkpath(folder);
    // The bitmap extensions sit at the even places, so each even-numbered file is a bitmap.
    // benchFolders counts on this when it tells the child to expect size / 2 entries; keep the
    // alternation if the list changes.
    static const std::array<const char *, 8> extensions{".bmp", ".txt", ".BMP", ".png", ".Bmp", ".ini", ".bMp", ".dat"};
    for (int i = 0; i < count; ++i) {
        // Six digits are enough for the largest folder, whose last file is number 999999, and keep
        // the order of the names equal to that of the numbers.
        const QByteArray name = QFile::encodeName(folder) + "/Crosshair_" + QByteArray::number(i).rightJustified(6, '0')
                                + extensions.at(std::size_t(i) % extensions.size());
        // An existing file is accepted and emptied, so the same work folder can be filled again.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            fail(QStringLiteral("cannot create a file in ") + folder);
        ::close(fd);
    }
}

// `count` empty sub-folders.
void makeSubfolders(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QFile::encodeName(folder) + "/Folder_" + QByteArray::number(i).rightJustified(6, '0');
        // mkdir refuses a name that exists, so unlike makeFolder this needs a folder without
        // sub-folders from an earlier run.
        if (::mkdir(name.constData(), 0755) != 0)
            fail(QStringLiteral("cannot make a folder in ") + folder);
    }
}

// --- the summary -------------------------------------------------------------

QString ms(double value)
{
    // Two decimals below 10, one from there on: 4.321 becomes "4.32 ms" and 12.34 becomes "12.3
    // ms". A negative value counts as below 10, so a difference of -25.3 shows as "-25.30 ms".
    return QString::number(value, 'f', value < 10 ? 2 : 1) + QStringLiteral(" ms");
}

// Takes KiB, the unit of the children's memory readings: 1536 becomes "1.5 MiB".
QString mib(double kb)
{
    return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

QString millions(double count)
{
    return QString::number(count / 1e6, 'f', 1) + QStringLiteral(" M");
}

using Unit = QString (*)(double);

// The middle half of the samples, to show how far one run strays.
QString spread(QVector<double> values, Unit unit)
{
    // The positions are rounded to real samples, nothing is interpolated. Of 7 sorted samples,
    // 0.25 * 6 = 1.5 rounds to index 2 and 0.75 * 6 = 4.5 to index 5. There must be at least one
    // sample.
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values.at(std::lround(q * double(values.size() - 1))); };
    return QStringLiteral("%1..%2").arg(unit(at(0.25)), unit(at(0.75)));
}

// One result, its figures already formatted for print. `met` is decided by whoever builds the row,
// from the unrounded numbers, so a ratio of 1.153 shows as "1.15 x" and still misses a goal of
// 1.15.
struct Row
{
    QString figure;
    QString vantori;
    QString baseline;
    QString result;
    QString goal;
    bool met = false;
};

// Gathers the results of all groups. Each row is printed as soon as it is added, so that a long
// run shows its progress and a later failure does not take the finished figures with it; the rows
// are also kept for the table that print writes at the end.
class Summary
{
public:
    explicit Summary(bool verbose)
        : m_verbose(verbose)
    {}

    // The ratio of the medians against the highest ratio allowed.
    void ratio(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline, double goal,
               bool memory = false)
    {
        // `memory` picks the unit for display and has no part in the verdict. Samples passed with
        // it must be in KiB, the others in milliseconds.
        ratioIn(memory ? mib : ms, figure, vantori, baseline, goal);
    }

    // The same for counts of instructions.
    void instructions(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                      double goal)
    {
        ratioIn(millions, figure, vantori, baseline, goal);
    }

    bool verbose() const { return m_verbose; }

    void add(const Row &row)
    {
        std::printf("%-50s %10s vs %10s = %-7s (goal %s) %s\n", qPrintable(row.figure), qPrintable(row.vantori),
                    qPrintable(row.baseline), qPrintable(row.result), qPrintable(row.goal), row.met ? "met" : "MISSED");
        // Keeps the rows in step with the progress lines on stderr, which would otherwise overtake
        // them when stdout is buffered into a file or pipe.
        std::fflush(stdout);
        m_rows.append(row);
    }

    void print(const QString &machine) const
    {
        std::printf("\n%s\n\n", qPrintable(machine));
        std::printf("| Figure | Vantori | Baseline | Result | Goal | |\n|---|---:|---:|---:|---|---|\n");
        for (const Row &row : m_rows)
            std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.figure), qPrintable(row.vantori),
                        qPrintable(row.baseline), qPrintable(row.result), qPrintable(row.goal),
                        row.met ? "met" : "**missed**");
        // all_of holds for an empty list, so a run that added no rows also prints the first
        // sentence.
        const bool allMet = std::all_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.met; });
        std::printf("\n%s\n", allMet ? "Every goal was met." : "Some goals were missed.");
    }

private:
    // Compares the medians, lower being better: 120 against 100 gives "1.20 x", which misses a
    // goal of 1.15. An empty baseline has a median of 0, and the division then gives infinity or
    // NaN; neither passes `<=`, so the row counts as missed.
    void ratioIn(Unit unit, const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                 double goal)
    {
        const double v = median(vantori);
        const double b = median(baseline);
        add({figure, unit(v), unit(b), QString::number(v / b, 'f', 2) + QStringLiteral(" x"),
             QStringLiteral("<= %1 x").arg(goal, 0, 'f', 2), v / b <= goal});
        if (m_verbose)
            std::printf("    middle half: Vantori %s, baseline %s, %lld runs each\n", qPrintable(spread(vantori, unit)),
                        qPrintable(spread(baseline, unit)), static_cast<long long>(vantori.size()));
    }

    bool m_verbose;
    QList<Row> m_rows;
};

// The first field of /proc/loadavg is the average over the last minute. It is only printed with
// the results, so a file that cannot be read gives "?" and does not end the run.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll().split(' ').first());
}

// --- the measurements --------------------------------------------------------

struct Bench
{
    QString work;
    QString program; // a program folder of its own, with its startup file
    QString base;    // the game's base folder
    QString start;   // where the start-up runs begin: a few files
    // This executable, which `measure` starts again for the in-process measurements.
    QString self;
    // The folder this executable is in; bench_minimal_window and bench_startup are expected beside
    // it, and vantori-cli one folder up.
    QString here;
    bool quick = false;
    // Borrowed from runAll, where it outlives every group; a const Bench can still add rows
    // through it.
    Summary *summary = nullptr;

    // A quick run caps the repetitions at 3 and leaves smaller counts alone: 31 becomes 3.
    int reps(int full) const { return quick ? std::min(full, 3) : full; }

    // Runs this program again as `measure WHAT ARGS...`, which main hands to
    // bench::runMeasurement. Each call is a new process, so memory used and data cached inside one
    // measurement do not carry over to the next.
    ChildRun measure(const QString &what, const QStringList &args, const QString &folder) const
    {
        return runChild(self, QStringList{QStringLiteral("measure"), what} + args, folder);
    }
};

// Lays out the folders the groups share. It has to run before any group, whichever ones were
// chosen, because each is given the program folder or starts its children in the start folder.
void prepareProgram(Bench &b)
{
    b.program = b.work + QStringLiteral("/program");
    b.base = b.work + QStringLiteral("/Tribes/base");
    b.start = b.work + QStringLiteral("/start");
    QDir().mkpath(b.program + QStringLiteral("/ini"));
    QDir().mkpath(b.base);
    QDir().mkpath(b.start);
    // Names the base folder, so that the program under test works on the benchmark's own folder.
    // The path is written in quotes and the line ends in CR LF.
    writeFile(b.program + QStringLiteral("/ini/startup.vtr"), '"' + QFile::encodeName(b.base) + "\"\r\n");
    for (const char *name : {"red.bmp", "green.bmp", "notes.txt"})
        writeFile(b.start + QLatin1Char('/') + QLatin1String(name), {});
}

// Instructions from the start of `program` to the first frame it stops at,
// as callgrind counts them: the same within a fraction of a percent from
// run to run, where the clock strays by tens of percent on a busy machine.
double instructionsToFirstFrame(const Bench &b, const QString &valgrind, const QString &program,
                                const QStringList &args)
{
    const QString log = b.work + QStringLiteral("/callgrind.log");
    // The profile itself goes to /dev/null, since the total in the log is enough. valgrind
    // replaces itself with the tool and keeps its process id, so run.pid is the number that starts
    // the log lines looked for below.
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
    // Takes what stands between the colon and the end of that line: "== Collected : 96812345"
    // leaves 96812345 once trimmed.
    return text.mid(at + line.size(), text.indexOf('\n', at) - at - line.size()).trimmed().toDouble();
}

// The same start-up comparison as benchStartup, in instructions instead of time. Without valgrind
// it adds no rows and the run goes on. Each program is told to stop at the frame in question, so
// the work after that frame is not in the count.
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
    b.summary->instructions(QStringLiteral("Instructions, start to main window shown, Proceed at once"), mainShown,
                            minimalShown, 1.3);
}

// The minimal program and Vantori started in turn, two warm-up runs first.
void benchStartup(const Bench &b)
{
    const int runs = b.reps(31);
    progress(QStringLiteral("Start-up: %1 runs of each program").arg(runs));
    QVector<double> minimalShown, minimalPeak, splashShown, mainShown, proceedToMain, vantoriPeak;
    const QString minimal = b.here + QStringLiteral("/bench_minimal_window");
    const QString startup = b.here + QStringLiteral("/bench_startup");
    // Runs -2 and -1 are thrown away; they bring programs and libraries into the page cache.
    // Running the two programs in turn, and not in two blocks, lets a slow change in the machine's
    // load fall on both alike.
    for (int run = -2; run < runs; ++run) {
        const ChildRun m = runChild(minimal, {}, b.start);
        const ChildRun v = runChild(startup, {b.program}, b.start);
        if (run < 0)
            continue;
        minimalShown.append(m.msAfterStart(QStringLiteral("shown_ns")));
        minimalPeak.append(m.keys.value(QStringLiteral("peak_kb")).toDouble());
        splashShown.append(v.msAfterStart(QStringLiteral("splash_ns")));
        mainShown.append(v.msAfterStart(QStringLiteral("main_ns")));
        // The spawn time cancels out here, which leaves the time between the child's own two
        // readings. It is reported through progress alone and has no goal.
        proceedToMain.append(v.msAfterStart(QStringLiteral("main_ns")) - v.msAfterStart(QStringLiteral("proceed_ns")));
        vantoriPeak.append(v.keys.value(QStringLiteral("peak_kb")).toDouble());
    }
    b.summary->ratio(QStringLiteral("Start to splash shown"), splashShown, minimalShown, 1.15);
    b.summary->ratio(QStringLiteral("Start to main window shown, Proceed at once"), mainShown, minimalShown, 1.3);
    progress(QStringLiteral("  (Proceed to main window shown: %1)").arg(ms(median(proceedToMain))));
    // The readings are in KiB, and the last argument makes them show as MiB.
    b.summary->ratio(QStringLiteral("Peak memory, main window shown"), vantoriPeak, minimalPeak, 1.3, true);
    benchStartupInstructions(b, minimal, startup);
}

void benchList(const Bench &b)
{
    // One child measures all three sizes. Its arguments are the program folder and an empty
    // folder, followed by a folder and a repetition count for each size; the samples come back
    // under names built from the size, such as list1000.vantori, list1000.base and list1000.gap.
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
        // Needs at least one gap sample, as there is no value to read at the end of an empty list.
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        // This goal is an absolute limit, so the baseline column holds a dash. The worst run
        // decides and not the median: a single pause of 51 ms misses it, however short the others
        // are.
        b.summary->add({QStringLiteral("Longest event-loop pause, %1 files").arg(label), ms(worst), QStringLiteral("-"),
                        ms(worst), QStringLiteral("<= 50 ms, worst run"), worst <= 50});
    }
}

QString count(qsizetype n)
{
    return QLocale(QLocale::English).toString(n);
}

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
    // The repetitions fall as the folders grow, to keep the time of the whole group in hand. The
    // names also serve as folder names and as the first part of the sample names.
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
        // Each target takes four arguments: its name, its kind, the number of entries to expect
        // and the repetitions. A folder of files counts its bitmaps alone, so files1000 expects
        // 500, while folders10000 expects all 10000.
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
        // Only the folders of files are held to a ratio. For sub-folders both medians are reported
        // without a goal, though the limit on pauses below applies to them too.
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

// How unshare gives a child a mount namespace of its own here: as root,
// or inside a user namespace where the system allows one; empty if neither.
QStringList privateMountsCommand()
{
    // Finds out by trying: each form of the command is run on `true`, and the first that exits
    // with 0 is returned without that last word, ready for the real program to be appended. Having
    // unshare installed proves little, since the kernel or the system's settings may still refuse
    // the namespace.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return {};
    for (const QStringList &options :
         {QStringList{QStringLiteral("--mount")},
          QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")}}) {
        // Private propagation keeps mounts made inside the namespace from spreading to the rest of
        // the system.
        QStringList command = QStringList{unshare} + options
                              + QStringList{QStringLiteral("--propagation"), QStringLiteral("private")};
        QStringList probe = command;
        probe << QStringLiteral("true");
        QList<QByteArray> storage;
        for (const QString &arg : probe)
            storage.append(QFile::encodeName(arg));
        std::vector<char *> argv;
        for (QByteArray &arg : storage)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 && waitpid(pid, &status, 0) == pid
            && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return command;
    }
    return {};
}

// The drive list on a machine of many mounts, each run in a fresh process
// whose mounts live in a namespace of its own and end with it.
void benchDrives(const Bench &b)
{
    const QStringList unshare = privateMountsCommand();
    if (unshare.isEmpty()) {
        progress(QStringLiteral("Drives: skipped; unshare cannot make a mount namespace here (needs root or user "
                                "namespaces)"));
        return;
    }
    const QString root = b.work + QStringLiteral("/mounts");
    const QString home = b.work + QStringLiteral("/drives/home");
    QDir().mkpath(root);
    QDir().mkpath(home + QStringLiteral("/inner"));
    writeFile(home + QStringLiteral("/here.bmp"), {});
    writeFile(home + QStringLiteral("/inner/there.bmp"), {});
    const int runs = b.reps(7);
    progress(QStringLiteral("Drives: %1 runs each at 20, 120 and 1,000 mount lines").arg(runs));

    struct Figures
    {
        qsizetype lines = 0;
        QVector<double> proceed, change, popup;
    };
    QList<Figures> figures;
    // The smallest count has to stay first: the code after this loop takes it as the reference for
    // the others.
    for (const int lines : {20, 120, 1000}) {
        Figures f;
        for (int run = 0; run < runs; ++run) {
            // runChild takes the program apart from its arguments, hence mid(1) here and first()
            // below. unshare sets up the namespace and then runs this executable's drives
            // measurement inside it.
            const QStringList args =
                unshare.mid(1) + QStringList{b.self, QStringLiteral("measure"), QStringLiteral("drives"), b.program,
                                             root,   QString::number(lines),    QStringLiteral("5")};
            const ChildRun child = runChild(unshare.first(), args, home);
            // The number of lines as the child reports it, which the labels use in place of the
            // number asked for.
            f.lines = qsizetype(child.values.value(QStringLiteral("drives.lines")));
            // Appends the child's whole list, so the medians below are taken over the samples of
            // all processes together.
            f.proceed += child.samples.value(QStringLiteral("drives.proceed"));
            f.change += child.samples.value(QStringLiteral("drives.change"));
            f.popup += child.samples.value(QStringLiteral("drives.popup"));
        }
        figures.append(f);
    }
    // A reference into the list, taken only once the list is complete, since a further append
    // could move its elements.
    const Figures &fewest = figures.first();
    // Pointers to members let a single loop produce the rows for all three kinds of sample.
    const QList<QPair<QString, QVector<double> Figures::*>> kinds{{QStringLiteral("Proceed to main window shown"),
                                                                   &Figures::proceed},
                                                                  {QStringLiteral("Dir1 folder change"),
                                                                   &Figures::change},
                                                                  {QStringLiteral("Drive1 opened"), &Figures::popup}};
    for (const auto &[label, member] : kinds) {
        for (const Figures &f : figures.mid(1)) {
            const double many = median(f.*member);
            const double few = median(fewest.*member);
            // The goal limits the added time, not a ratio: 104 ms against 100 ms shows as "+4.00
            // ms" and is met. A drop has its minus sign from ms already, so only the other case
            // gets a plus.
            const double more = many - few;
            b.summary->add({QStringLiteral("%1, %2 mounts against %3").arg(label, count(f.lines), count(fewest.lines)),
                            ms(many), ms(few), (more < 0 ? QString() : QStringLiteral("+")) + ms(more),
                            QStringLiteral("<= +5 ms"), more <= 5});
        }
    }
}

// Runs a program and waits for it; how long that took, in milliseconds.
double timedRun(QList<QByteArray> args)
{
    // `args` is a copy of the caller's list, because argv needs writable pointers into it that
    // stay valid until the spawn.
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const qint64 start = nowNs();
    pid_t pid = 0;
    int status = 0;
    // posix_spawnp looks in PATH, which finds plain names such as cp and sync; a path with a slash
    // is used as it is. The child shares this program's stdout, so whatever it printed there would
    // land among the results.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid
        || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("%1 failed").arg(QString::fromLocal8Bit(args.join(' '))));
    return double(nowNs() - start) / 1e6;
}

// Two bitmaps of one size that are installed by turns. The side sets the size: 1824 gives 5472
// bytes a row and 5472 * 1824 + 54 = 9,980,982 bytes, the "10 MB" of the label.
struct InstallPair
{
    QString label; // "10 MB"
    QString name;  // the files are NAME-a.bmp and NAME-b.bmp
    int side;      // of the square 24-bit bitmaps
    int reps;      // rounds of two installs
    QString file(int which) const { return name + (which == 0 ? QStringLiteral("-a.bmp") : QStringLiteral("-b.bmp")); }
};

// vantori-cli installs A and B in turn, against `cp` of the same file and
// `sync` of the copy, two processes as a shell runs them. The program is a
// copy of vantori-cli in the benchmark's program folder, so that its
// setting and its kept copies are the benchmark's own.
void benchInstallCommandLine(const Bench &b, const QString &folder, const QList<InstallPair> &pairs)
{
    const QString cli = b.program + QStringLiteral("/vantori-cli");
    // QFile::copy does not overwrite, so a copy from an earlier run has to go first, or the
    // copying would fail.
    QFile::remove(cli);
    if (!QFile::copy(b.here + QStringLiteral("/../vantori-cli"), cli))
        fail(QStringLiteral("cannot copy vantori-cli to ") + cli);
    const QByteArray program = QFile::encodeName(cli);
    const QByteArray copy = QFile::encodeName(b.base + QStringLiteral("/copy.bmp"));
    progress(QStringLiteral("Install: vantori-cli install, in turn"));
    for (const InstallPair &pair : pairs) {
        QVector<double> vantori;
        QVector<double> baseline;
        const auto source = [&](int which) { return QFile::encodeName(folder + QLatin1Char('/') + pair.file(which)); };
        // Two installs that are not timed set the scene: B is in place when the timed rounds start
        // with A, so each timed install replaces the other bitmap, the first one included.
        timedRun({program, "--quiet", "install", source(0)});
        timedRun({program, "--quiet", "install", source(1)});
        for (int rep = 0; rep < b.reps(pair.reps); ++rep) {
            for (int which : {0, 1}) {
                ::sync();
                // A system-wide sync comes before each timed step, so that neither pays for data
                // the other left unwritten. The baseline is the sum of two processes, cp and then
                // sync on the copy, and it writes into the same base folder.
                baseline.append(timedRun({"cp", source(which), copy}) + timedRun({"sync", copy}));
                ::sync();
                vantori.append(timedRun({program, "--quiet", "install", source(which)}));
            }
        }
        ::unlink(copy.constData());
        b.summary->ratio(QStringLiteral("vantori-cli install, switching between two %1 bitmaps").arg(pair.label),
                         vantori, baseline, 1.2);
    }
}

// The disk that eleven installs of different bitmaps of `pair`'s size leave
// in use (du of the base folder and the kept copies): the crosshair and the
// copies kept of the ten it replaced, within their bound of 256 MB (the
// newest always kept), against eleven full copies, the crosshair and one of
// each it replaced. The bitmaps themselves are sparse files on the same
// disk.
void benchKeptDisk(const Bench &b, const InstallPair &pair)
{
    // A base folder of its own, apart from the one used by the timed installs, so that their files
    // do not enter the disk count.
    const QString folder = b.work + QStringLiteral("/kept");
    const QString base = b.work + QStringLiteral("/kept-base");
    QDir().mkpath(folder);
    QDir().mkpath(base);
    QStringList args{b.program, base};
    for (int i = 0; i < 11; ++i) {
        const QString file = QStringLiteral("k%1.bmp").arg(i, 2, 10, QLatin1Char('0'));
        // The marks run from 'A' to 'K', so no two of the eleven files have the same content.
        sparseBitmap(folder + QLatin1Char('/') + file, pair.side, 'A' + i);
        args << file;
    }
    progress(
        QStringLiteral("Install: eleven installs of different %1 bitmaps, then eleven full copies").arg(pair.label));
    const ChildRun run = b.measure(QStringLiteral("keptdisk"), args, folder);
    const double vantori = run.values.value(QStringLiteral("keptdisk.vantori"));
    const double full = run.values.value(QStringLiteral("keptdisk.base"));
    const double size = double(54 + qint64((pair.side * 3 + 3) & ~3) * pair.side) / 1024.0;
    // The crosshair itself plus the larger of one copy and 256 MiB, all in KiB. For a side of
    // 18480 one copy is about 1,000,519 KiB and wins, so the bound is two copies, 1.91 GiB; for
    // 5840 it is 99,919 + 262,144 KiB, about 0.35 GiB.
    const double bound = size + std::max(size, 256.0 * 1024);
    const auto gib = [](double kb) { return QString::number(kb / 1024.0 / 1024.0, 'f', 2) + QStringLiteral(" GiB"); };
    // The verdict allows one percent above the bound. The ratio to the full copies is shown but
    // does not decide.
    b.summary->add({QStringLiteral("Disk used after 11 installs of different %1 bitmaps (%2 kept)")
                        .arg(pair.label)
                        .arg(run.values.value(QStringLiteral("keptdisk.copies"))),
                    gib(vantori), gib(full), QStringLiteral("%1 x").arg(vantori / full, 0, 'f', 2),
                    QStringLiteral("kept copies bounded by total size, <= %1").arg(gib(bound)),
                    vantori <= 1.01 * bound});
    QDir(folder).removeRecursively();
    QDir(base).removeRecursively();
}

// Switching between two bitmaps, as a player trying crosshairs does: each
// install replaces the other one, which is kept. Through the window, from
// the click until it has taken the result, against reading the file and
// writing it to a new one flushed to disk, in process; the longest pause of
// the window's thread meanwhile; and through vantori-cli.
void benchInstall(const Bench &b)
{
    const QString folder = b.work + QStringLiteral("/install");
    QDir().mkpath(folder);
    // The last number counts rounds of two installs, so 21 rounds make 42 timed installs on the
    // command line. In a quick run the last pair shrinks to about 100 MB; its files keep the name
    // i1GB, which is just a key for files and samples.
    const QList<InstallPair> pairs{{QStringLiteral("100 KB"), QStringLiteral("i100KB"), 184, 21},
                                   {QStringLiteral("10 MB"), QStringLiteral("i10MB"), 1824, 9},
                                   {b.quick ? QStringLiteral("100 MB") : QStringLiteral("1 GB"), QStringLiteral("i1GB"),
                                    b.quick ? 5840 : 18480, 3}};
    progress(QStringLiteral("Install: making two bitmaps each of %1, %2 and %3")
                 .arg(pairs.at(0).label, pairs.at(1).label, pairs.at(2).label));
    // After the two folders come three arguments for each pair: the two file names and the rounds.
    // The names are relative, because the child is started in the folder that holds them.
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
        b.summary->ratio(QStringLiteral("Switching between two %1 bitmaps").arg(pair.label),
                         run.samples.value(key + QStringLiteral(".vantori")),
                         run.samples.value(key + QStringLiteral(".base")), 1.2);
        const QVector<double> gaps = run.samples.value(key + QStringLiteral(".gap"));
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        b.summary->add({QStringLiteral("Longest event-loop pause, switching between two %1 bitmaps").arg(pair.label),
                        ms(worst), QStringLiteral("-"), ms(worst), QStringLiteral("<= 50 ms, worst run"), worst <= 50});
    }
    // Uses the same bitmaps, so it has to come before the folder is removed.
    benchInstallCommandLine(b, folder, pairs);
    // Frees the two large bitmaps, about 2 GB in a full run, before the eleven installs below need
    // the disk.
    QDir(folder).removeRecursively();
    benchKeptDisk(b, pairs.last());
}

void benchPreview(const Bench &b)
{
    const QString previews = b.work + QStringLiteral("/preview");
    QDir().mkpath(previews);
    saveBitmap(previews + QStringLiteral("/p64.bmp"), 64, 64);
    saveBitmap(previews + QStringLiteral("/p4096.bmp"), 4096, 4096);
    saveBitmap(previews + QStringLiteral("/reset.bmp"), 1, 1);
    progress(QStringLiteral("Preview: 64 x 64 and 4096 x 4096"));
    // After the program folder and reset.bmp, each picture is followed by its repetitions. The
    // sample names join "preview" and the file's base name, which gives previewp64 and
    // previewp4096 below.
    const ChildRun preview = b.measure(QStringLiteral("preview"),
                                       {b.program, QStringLiteral("reset.bmp"), QStringLiteral("p64.bmp"),
                                        QString::number(b.reps(31)), QStringLiteral("p4096.bmp"),
                                        QString::number(b.reps(9))},
                                       previews);
    for (const char *side : {"64", "4096"}) {
        const QString key = QStringLiteral("previewp") + QLatin1String(side);
        b.summary->ratio(QStringLiteral("Preview %1 x %1, click to picture shown").arg(QLatin1String(side)),
                         preview.samples.value(key + QStringLiteral(".vantori")),
                         preview.samples.value(key + QStringLiteral(".base")), 1.1);
        progress(QStringLiteral("  (%1 x %1: LoadPreviewImage alone %2)")
                     .arg(QLatin1String(side), ms(median(preview.samples.value(key + QStringLiteral(".loader"))))));
    }

    // Memory, each reading in a fresh process.
    QVector<double> previewRise, readRise;
    double imageKb = 0;
    for (int run = 0; run < b.reps(3); ++run) {
        // A process's peak memory does not fall again, so a second reading in the same process
        // would hide its own rise behind the first. Hence one child for each reading, with the
        // plain read done by turns.
        const ChildRun v = b.measure(QStringLiteral("previewmem"), {b.program, QStringLiteral("p4096.bmp")}, previews);
        const ChildRun r = b.measure(QStringLiteral("readmem"), {QStringLiteral("p4096.bmp")}, previews);
        previewRise.append(v.values.value(QStringLiteral("rise_kb")));
        readRise.append(r.values.value(QStringLiteral("rise_kb")));
        imageKb = v.values.value(QStringLiteral("image_kb"));
    }
    // Measured in decoded pictures: for an image of 65,536 KiB the goal of 1.25 allows a rise of
    // 81,920 KiB, or 80 MiB. The plain read's rise fills the baseline column and is not part of
    // the verdict.
    const double images = median(previewRise) / imageKb;
    b.summary->add({QStringLiteral("Preview 4096 x 4096, peak memory rise"), mib(median(previewRise)),
                    mib(median(readRise)), QStringLiteral("%1 images").arg(images, 0, 'f', 2),
                    QStringLiteral("<= 1.25 decoded images of %1").arg(mib(imageKb)), images <= 1.25});
}

// A folder of `count` copies of one bitmap, each under its own name; hard
// links when `link` is set, so that 200 large ones cost the disk one.
void makeBitmapFolder(const QString &folder, int count, int side, bool link)
{
    // Draws the bitmap once and makes the other names from it. A picture of 4096 x 4096 takes 48
    // MiB, so 200 real copies would need about 9.4 GiB. With links all names share one content:
    // writing through one of them would change them all.
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/Crosshair_00000.bmp");
    saveBitmap(first, side, side);
    QFile original(first);
    if (!original.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + first);
    // Read only when real copies are wanted; links need no bytes in memory.
    const QByteArray bytes = link ? QByteArray() : original.readAll();
    for (int i = 1; i < count; ++i) {
        const QString name = folder + QStringLiteral("/Crosshair_%1.bmp").arg(i, 5, 10, QLatin1Char('0'));
        if (link) {
            // link fails if the name exists already, so the folder must be free of such names
            // beforehand. Both names are in one folder and so on one file system, which hard links
            // need.
            if (::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()) != 0)
                fail(QStringLiteral("cannot link ") + name);
        } else {
            writeFile(name, bytes);
        }
    }
}

void benchGallery(const Bench &b)
{
    const QString galleries = b.work + QStringLiteral("/gallery");
    progress(QStringLiteral("Gallery: making 10,000 bitmaps of 64 x 64 and 200 of 4096 x 4096 (hard links)"));
    const QString small = galleries + QStringLiteral("/small");
    const QString large = galleries + QStringLiteral("/large");
    makeBitmapFolder(small, 10000, 64, false);
    makeBitmapFolder(large, 200, 4096, true);

    progress(QStringLiteral("Gallery: opening and scrolling 10,000 tiles"));
    const ChildRun run = b.measure(QStringLiteral("gallery"), {b.program, small, QString::number(b.reps(5))}, b.start);
    // The worst of all samples decides against the fixed limit of 50 ms. The base samples are
    // reduced to their maximum in the same way and are shown for comparison only.
    const QVector<double> gaps = run.samples.value(QStringLiteral("gallerygap.vantori"));
    const QVector<double> plain = run.samples.value(QStringLiteral("gallerygap.base"));
    const double worst = *std::max_element(gaps.begin(), gaps.end());
    b.summary->add({QStringLiteral("Gallery, longest pause opening and scrolling 10,000"), ms(worst),
                    ms(*std::max_element(plain.begin(), plain.end())), ms(worst), QStringLiteral("<= 50 ms, worst run"),
                    worst <= 50});
    progress(QStringLiteral("  (opened with its first tiles in %1)")
                 .arg(ms(median(run.samples.value(QStringLiteral("galleryopen"))))));

    // Memory, each reading in a fresh process, against one of the large
    // pictures decoded alone. The bound: what is decoded at once, plus the
    // finished tiles.
    const double boundKb = double(kGalleryDecodeBudgetMb + kGalleryCacheMb) * 1024;
    // One reading of a large picture serves as the baseline of both rows below, the one for the
    // small bitmaps too.
    QVector<double> readRise;
    for (int run = 0; run < b.reps(3); ++run)
        readRise.append(b.measure(QStringLiteral("readmem"), {large + QStringLiteral("/Crosshair_00000.bmp")}, b.start)
                            .values.value(QStringLiteral("rise_kb")));
    // Both folders are held to the same bound, which depends neither on the number of pictures nor
    // on their size.
    for (const auto &[label, folder] : {std::pair{QStringLiteral("10,000 of 64 x 64"), small},
                                        std::pair{QStringLiteral("200 of 4096 x 4096"), large}}) {
        progress(QStringLiteral("Gallery: every tile of %1").arg(label));
        QVector<double> rise;
        QVector<double> closed;
        for (int run = 0; run < b.reps(3); ++run) {
            const ChildRun memory = b.measure(QStringLiteral("gallerymem"), {b.program, folder}, b.start);
            // Both readings come from one child: the highest rise, which is judged, and what
            // remained after closing, which is only reported.
            rise.append(memory.values.value(QStringLiteral("rise_kb")));
            closed.append(memory.values.value(QStringLiteral("closed_kb")));
        }
        const double peak = median(rise);
        progress(QStringLiteral("  (closed again: %1 above where it started)").arg(mib(median(closed))));
        b.summary->add({QStringLiteral("Gallery, peak memory rise, %1").arg(label), mib(peak), mib(median(readRise)),
                        QStringLiteral("%1 of the bound").arg(peak / boundKb, 0, 'f', 2),
                        QStringLiteral("<= %1").arg(mib(boundKb)), peak <= boundKb});
    }
}

// Sets up the shared Bench, runs the chosen groups one after another and prints the table. Groups
// never overlap, so they do not compete with each other for the processor or the disk.
int runAll(const QString &work, bool quick, bool verbose, const QStringList &only)
{
    const qint64 began = nowNs();
    // Read before any data is made, since the benchmark's own work raises the average. The second
    // reading is taken when the summary line is put together.
    const QString loadBefore = loadAverage();
    Summary summary(verbose);
    Bench b;
    b.work = work;
    b.self = QCoreApplication::applicationFilePath();
    b.here = QCoreApplication::applicationDirPath();
    b.quick = quick;
    b.summary = &summary;
    prepareProgram(b);

    // These names are the ones that --only accepts. The order here is the order of running,
    // whatever order the option gives, and a name that is not in the list selects nothing and
    // raises no error.
    const QList<QPair<QString, void (*)(const Bench &)>> groups{{QStringLiteral("startup"), benchStartup},
                                                                {QStringLiteral("list"), benchList},
                                                                {QStringLiteral("folders"), benchFolders},
                                                                {QStringLiteral("drives"), benchDrives},
                                                                {QStringLiteral("install"), benchInstall},
                                                                {QStringLiteral("preview"), benchPreview},
                                                                {QStringLiteral("gallery"), benchGallery}};
    for (const auto &[name, run] : groups) {
        if (only.isEmpty() || only.contains(name))
            run(b);
    }

    const QString platform = QGuiApplication::platformName() == QLatin1String("xcb")
                                 ? QStringLiteral("Qt's xcb platform on Xvfb")
                                 : QStringLiteral("Qt's %1 platform").arg(QGuiApplication::platformName());
    // The three texts are filled in by one call to arg, so a percent sign inside one of them
    // cannot be taken for a placeholder.
    summary.print(QStringLiteral("Medians; %1 cores, load average %2 before and %3 after; %4; whole run %5 s.")
                      .arg(QThread::idealThreadCount())
                      .arg(loadBefore, loadAverage(), platform)
                      .arg(double(nowNs() - began) / 1e9, 0, 'f', 0));
    // Missed goals do not change the exit status. A caller learns of them from the output; a
    // failure along the way exits with 1 and wrong arguments with 2.
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Comes first in both roles: the arguments, the executable's path and the platform name are
    // all taken from the application object, and Qt removes its own options from the list while
    // creating it.
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // Checked before the options are parsed, so that whatever follows WHAT reaches the measurement
    // unchanged. This is how the children started by Bench::measure and benchDrives enter.
    if (args.size() >= 2 && args.at(0) == QLatin1String("measure"))
        return bench::runMeasurement(args.at(1), args.mid(2));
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
    // Unknown options end up in `rest` as well, so a misspelt one next to the folder makes two
    // entries and leads to the usage text.
    if (rest.size() != 1) {
        std::fprintf(stderr,
                     "usage: %s [--quick] [--verbose] [--only=startup,list,folders,drives,install,preview,gallery] "
                     "WORK_FOLDER\n",
                     qPrintable(QCoreApplication::arguments().value(0)));
        return 2;
    }
    // Made absolute because the children start in other folders, where a relative path would lead
    // somewhere else.
    return runAll(QDir(rest.at(0)).absolutePath(), quick, verbose, only);
}
