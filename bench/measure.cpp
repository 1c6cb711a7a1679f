// The measurements that run inside one Vantori process: the file list
// filling, a folder opened through the folder list, the drive list among
// many mounts, installs switching between two bitmaps, the disk the kept
// copies take, a preview. Each runs
// the real windows (started as main() does, Proceed pressed) and times them
// against their baseline in the same process, alternating the two. Results
// go to stdout as lines of "sample NAME MILLISECONDS" or "value NAME
// NUMBER" for the driver.
#include "measure.h"

#include "benchsupport.h"
#include "crosshair.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "form1.h"
#include "frmsplash.h"
#include "gallerymodel.h"
#include "gallerywindow.h"
#include "keptcopies.h"
#include "messagesink.h"
#include "previewloader.h"
#include "processmemory.h"
#include "windowflow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): POSIX declares it so
extern char **environ;

namespace bench {

namespace {

class CountingSink : public vantori::MessageSink
{
public:
    void show(QWidget *, Kind, const QString &text) override
    {
        ++messages;
        last = text;
    }
    bool ask(QWidget *, const QString &) override { return false; }
    bool askNoByDefault(QWidget *, const QString &) override { return false; }
    int choose(QWidget *, const QString &, const QStringList &) override { return -1; }
    bool openFolder(const QString &) override { return false; }

    int messages = 0;
    QString last;
};

void sample(const QString &name, double ms)
{
    std::printf("sample %s %.4f\n", qPrintable(name), ms);
    std::fflush(stdout);
}

void value(const QString &name, double number)
{
    std::printf("value %s %.1f\n", qPrintable(name), number);
    std::fflush(stdout);
}

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "measure: %s\n", qPrintable(why));
    std::exit(1);
}

double msBetween(qint64 fromNs, qint64 toNs)
{
    return double(toNs - fromNs) / 1e6;
}

// The program's windows with the main window on screen, as after Proceed.
class MainWindow
{
public:
    explicit MainWindow(const QString &programFolder)
        : flow(vantori::ProgramFolders{programFolder, QString()}, &sink)
    {
        flow.start();
        bool splashShown = false;
        whenFirstShown("vantori::frmSplash", [&](qint64) { splashShown = true; });
        if (!waitFor([&] { return splashShown; }))
            fail(QStringLiteral("the splash window never showed"));
        bool mainShown = false;
        qint64 shownAt = 0;
        whenFirstShown("vantori::Form1", [&](qint64 at) {
            mainShown = true;
            shownAt = at;
        });
        const qint64 proceedAt = nowNs();
        flow.splashWindow()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        if (!waitFor([&] { return mainShown && !file1()->isLoading(); }))
            fail(QStringLiteral("the main window never showed"));
        proceedMs = msBetween(proceedAt, shownAt);
        settle(50);
    }

    vantori::Form1 *form1() { return flow.mainWindow(); }
    vantori::FileListBox *file1() { return form1()->findChild<vantori::FileListBox *>(QStringLiteral("File1")); }
    vantori::DirListBox *dir1() { return form1()->findChild<vantori::DirListBox *>(QStringLiteral("Dir1")); }
    vantori::DriveListBox *drive1() { return form1()->findChild<vantori::DriveListBox *>(QStringLiteral("Drive1")); }
    QLabel *picture1() { return form1()->findChild<QLabel *>(QStringLiteral("Picture1")); }
    QPushButton *command2() { return form1()->findChild<QPushButton *>(QStringLiteral("Command2")); }

    CountingSink sink;
    vantori::WindowFlow flow;
    double proceedMs = 0; // Proceed pressed to the main window's first frame
};

// Ends an event loop once `widget` has been painted and the frame handed on.
class PaintWatcher : public QObject
{
public:
    explicit PaintWatcher(QWidget *widget) { widget->installEventFilter(this); }

    // Runs `action`, then the event loop until the next paint is done;
    // returns nowNs() then, or -1 after a few seconds without one.
    qint64 runUntilPainted(const std::function<void()> &action)
    {
        QEventLoop loop;
        m_loop = &loop;
        m_paintedAt = -1;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        action();
        if (m_paintedAt < 0)
            loop.exec();
        m_loop = nullptr;
        return m_paintedAt;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_loop && !m_queued) {
            m_queued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_queued = false;
                    m_paintedAt = nowNs();
                    if (m_loop)
                        m_loop->quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QPointer<QEventLoop> m_loop;
    qint64 m_paintedAt = -1;
    bool m_queued = false;
};

// Runs a command and waits for it, as a shell would. Takes its own copy of
// the arguments: posix_spawnp wants them as non-const char *.
bool runCommand(QList<QByteArray> args)
{
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// "DIR REPS DIR REPS ..." after the fixed arguments.
QList<QPair<QString, int>> pairs(const QStringList &args, qsizetype from)
{
    QList<QPair<QString, int>> result;
    for (qsizetype i = from; i + 1 < args.size(); i += 2)
        result.append({args.at(i), args.at(i + 1).toInt()});
    return result;
}

// list PROGRAM EMPTY_FOLDER (FOLDER REPS)...
int measureList(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &empty = args.at(1);
    vantori::FileListBox *file1 = window.file1();
    const QStringList filter{QStringLiteral("*.bmp")};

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
        loaded = false;
        const qint64 start = nowNs();
        file1->setPath(folder);
        if (!loaded)
            loop.exec();
        running = nullptr;
        return msBetween(start, loadedAt);
    };

    for (const auto &[folder, reps] : pairs(args, 2)) {
        const QString name = QStringLiteral("list") + QFileInfo(folder).fileName();
        const qsizetype expected = QDir(folder).entryList(filter, QDir::Files).size();
        fill(folder); // warms the caches for both
        for (int rep = 0; rep < reps; ++rep) {
            fill(empty);
            settle(20);

            const qint64 start = nowNs();
            const QStringList names = QDir(folder).entryList(filter, QDir::Files);
            sample(name + QStringLiteral(".base"), msBetween(start, nowNs()));
            if (names.size() != expected)
                fail(QStringLiteral("entryList changed"));

            // The largest gap between ticks of a fast timer, from the
            // request until the filled list has been laid out and painted.
            QTimer ticker;
            ticker.setTimerType(Qt::PreciseTimer);
            qint64 lastTick = nowNs();
            qint64 largestGap = 0;
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                const qint64 now = nowNs();
                largestGap = std::max(largestGap, now - lastTick);
                lastTick = now;
            });
            ticker.start(2);
            lastTick = nowNs();
            sample(name + QStringLiteral(".vantori"), fill(folder));
            settle(150);
            ticker.stop();
            sample(name + QStringLiteral(".gap"), double(largestGap) / 1e6);
            if (file1->fileNames().size() != expected)
                fail(QStringLiteral("File1 shows %1 names, not %2").arg(file1->fileNames().size()).arg(expected));
        }
    }
    return 0;
}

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

int rowOf(vantori::DirListBox *list, const QString &label)
{
    const QList<QListWidgetItem *> found = list->findItems(label, Qt::MatchExactly);
    if (found.size() != 1)
        fail(QStringLiteral("Dir1 does not show ") + label);
    return list->row(found.first());
}

// The largest gap between ticks of a fast timer while it runs: how long
// the window's thread was held up.
class PauseMeter
{
public:
    PauseMeter()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = nowNs();
            m_largest = std::max(m_largest, now - m_last);
            m_last = now;
        });
        m_ticker.start(2);
    }
    // Up to now: what ran since the last tick counts as well, or a short
    // install ending between two ticks would show no pause at all.
    double largestMs() const { return double(std::max(m_largest, nowNs() - m_last)) / 1e6; }

private:
    QTimer m_ticker;
    qint64 m_last = nowNs();
    qint64 m_largest = 0;
};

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

// This process's mounts are its own only when its mount namespace differs
// from its parent's (bench/run.sh starts it through unshare).
bool inPrivateMountNamespace()
{
    char own[64] = {};
    char parent[64] = {};
    const QByteArray parentLink = "/proc/" + QByteArray::number(getppid()) + "/ns/mnt";
    return readlink("/proc/self/ns/mnt", own, sizeof own - 1) > 0
           && readlink(parentLink.constData(), parent, sizeof parent - 1) > 0 && std::strcmp(own, parent) != 0;
}

qsizetype mountLines()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read the mount table"));
    return table.readAll().count('\n');
}

// Mounts under ROOT until the table has `lines` lines: one in ten a folder
// bound in place (a drive, as a disk's bind mount is), the others small
// tmpfs, which the drive list leaves out as it leaves out snaps' images.
void makeMounts(const QString &root, qsizetype lines)
{
    const QByteArray source = QFile::encodeName(root + QStringLiteral("/source"));
    ::mkdir(source.constData(), 0755);
    for (qsizetype i = mountLines(); i < lines; ++i) {
        const QByteArray target = QFile::encodeName(root) + "/m" + QByteArray::number(i);
        ::mkdir(target.constData(), 0755);
        const int made = i % 10 == 0 ? ::mount(source.constData(), target.constData(), nullptr, MS_BIND, nullptr)
                                     : ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k");
        if (made != 0)
            fail(QStringLiteral("cannot mount: ") + QString::fromLocal8Bit(std::strerror(errno)));
    }
}

// drives PROGRAM MOUNT_ROOT LINES TIMES: in a mount namespace of its own,
// mounts until the table has LINES lines, then starts the windows and times
// Proceed, TIMES folder changes through Dir1 (into the current folder's
// "inner" and back) and TIMES openings of Drive1, each as the time the
// window's thread spends on it.
int measureDrives(const QStringList &args)
{
    if (!inPrivateMountNamespace())
        fail(QStringLiteral("not in a mount namespace of its own; no mount is made"));
    makeMounts(args.at(1), args.at(2).toLongLong());
    value(QStringLiteral("drives.lines"), double(mountLines()));
    const int times = args.at(3).toInt();

    MainWindow window(args.at(0));
    sample(QStringLiteral("drives.proceed"), window.proceedMs);
    vantori::DirListBox *dir1 = window.dir1();
    vantori::FileListBox *file1 = window.file1();
    const QString home = dir1->path();
    const QString parentLabel = QFileInfo(home).fileName();
    for (int i = 0; i < times; ++i) {
        for (const QString &label : {QStringLiteral("inner"), parentLabel}) {
            const int row = rowOf(dir1, label);
            const qint64 start = nowNs();
            dir1->openRow(row);
            sample(QStringLiteral("drives.change"), msBetween(start, nowNs()));
            if (!waitFor([&] { return !dir1->isLoading() && !file1->isLoading(); }))
                fail(QStringLiteral("the lists never filled"));
            settle(10);
        }
    }
    if (dir1->path() != home)
        fail(QStringLiteral("Dir1 did not come back to ") + home);
    // As a click on it opens it; QComboBox's showPopup() is public.
    QComboBox *drive1 = window.drive1();
    for (int i = 0; i < times; ++i) {
        const qint64 start = nowNs();
        drive1->showPopup();
        sample(QStringLiteral("drives.popup"), msBetween(start, nowNs()));
        // The drives read again arrive meanwhile.
        settle(40);
        drive1->hidePopup();
        settle(10);
    }
    return 0;
}

// The baseline of an install: what copying one file costs at the least,
// read whole and written to a new file that is flushed to disk, in process.
double copyAndFlush(const QByteArray &source, const QByteArray &target)
{
    const qint64 start = nowNs();
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0)
        fail(QStringLiteral("cannot open the baseline's files"));
    std::vector<char> buffer(std::size_t(1) << 20);
    for (ssize_t got = 0; (got = ::read(in, buffer.data(), buffer.size())) > 0;) {
        if (::write(out, buffer.data(), std::size_t(got)) != got)
            fail(QStringLiteral("the baseline's write stopped short"));
    }
    if (::fsync(out) != 0)
        fail(QStringLiteral("the baseline's fsync failed"));
    ::close(in);
    ::close(out);
    return msBetween(start, nowNs());
}

// install PROGRAM BASE_FOLDER (FILE_A FILE_B REPS)...: installs A and B in
// turn through the window, as a player trying crosshairs does (each picked
// in File1, then "Install This Crosshair" clicked), REPS times each. Each is
// timed from the click until the window has taken the result, with the
// longest pause of the window's thread meanwhile, against copyAndFlush of
// the same file. The files lie in the process's current folder.
int measureInstall(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &base = args.at(1);
    vantori::Form1 *form1 = window.form1();
    form1->setBaseFolder(base);
    const QString installed = base + QStringLiteral("/h_reticle.bmp");
    const QByteArray copy = QFile::encodeName(base + QStringLiteral("/copy.bmp"));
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
        // The first round fills the caches and the kept copies.
        install(pair.at(0));
        install(pair.at(1));
        for (int rep = 0; rep < reps; ++rep) {
            for (const QString &file : pair) {
                const QByteArray source = QFile::encodeName(QDir::current().absoluteFilePath(file));
                // Nothing else waits to be written while each one runs.
                ::sync();
                sample(name + QStringLiteral(".base"), copyAndFlush(source, copy));
                ::sync();
                const auto [ms, pause] = install(file);
                sample(name + QStringLiteral(".vantori"), ms);
                sample(name + QStringLiteral(".gap"), pause);
            }
        }
        ::unlink(copy.constData());
    }
    return 0;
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

// preview PROGRAM RESET_FILE (FILE REPS)...; the files lie in the process's
// current folder.
int measurePreview(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &reset = args.at(1);
    PaintWatcher painted(window.picture1());
    auto select = [&](const QString &file) {
        const qint64 start = nowNs();
        const qint64 end = painted.runUntilPainted([&] {
            if (!window.file1()->selectFileName(file))
                fail(QStringLiteral("File1 does not show ") + file);
        });
        if (end < 0 || window.sink.messages != 0)
            fail(QStringLiteral("no preview of ") + file + QLatin1Char(' ') + window.sink.last);
        return msBetween(start, end);
    };
    for (const auto &[file, reps] : pairs(args, 2)) {
        const QString name = QStringLiteral("preview") + QFileInfo(file).baseName();
        const QString path = QDir::current().absoluteFilePath(file);
        select(file);
        for (int rep = 0; rep < reps; ++rep) {
            select(reset);
            settle(20);
            {
                const qint64 start = nowNs();
                QImageReader reader(path);
                QImage image;
                if (!reader.read(&image))
                    fail(reader.errorString());
                sample(name + QStringLiteral(".base"), msBetween(start, nowNs()));
            }
            sample(name + QStringLiteral(".vantori"), select(file));
            {
                // The loader alone, to tell decoding from showing.
                const qint64 start = nowNs();
                if (!vantori::LoadPreviewImage(path).ok())
                    fail(QStringLiteral("LoadPreviewImage failed"));
                sample(name + QStringLiteral(".loader"), msBetween(start, nowNs()));
            }
        }
    }
    return 0;
}

// previewmem PROGRAM FILE: how far the resident size rises above where it
// stood while the main window shows the preview of FILE for the first time.
int measurePreviewMemory(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &file = args.at(1);
    PaintWatcher painted(window.picture1());
    settle(200);
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    painted.runUntilPainted([&] { window.file1()->selectFileName(file); });
    if (window.sink.messages != 0)
        fail(window.sink.last);
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    const QSize size = QImageReader(file).size();
    value(QStringLiteral("image_kb"), double(qint64(size.width()) * size.height() * 4) / 1024);
    return 0;
}

// readmem FILE: the same for QImageReader::read alone.
int measureReadMemory(const QStringList &args)
{
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    QImageReader reader(args.at(0));
    const QImage image = reader.read();
    if (image.isNull())
        fail(reader.errorString());
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    return 0;
}

// The largest gap between ticks of a fast timer while it runs: how long
// the event loop was kept from running.
class PauseWatch
{
public:
    PauseWatch()
    {
        m_ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_ticker, &QTimer::timeout, [this] {
            const qint64 now = nowNs();
            m_largest = std::max(m_largest, now - m_last);
            m_last = now;
        });
    }

    void start()
    {
        m_largest = 0;
        m_last = nowNs();
        m_ticker.start(2);
    }

    double stopMs()
    {
        m_ticker.stop();
        return double(m_largest) / 1e6;
    }

private:
    QTimer m_ticker;
    qint64 m_last = 0;
    qint64 m_largest = 0;
};

// As a player drags the scroll bar's thumb from top to bottom in about
// three seconds, then turns the wheel back up a while.
void scrollThrough(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    constexpr int kSteps = 180;
    for (int step = 1; step <= kSteps; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / kSteps));
        settle(16);
    }
    for (int step = 0; step < 60; ++step) {
        bar->setValue(bar->value() - 3 * bar->singleStep());
        settle(16);
    }
}

// The gallery, opened from the preview frame's menu as a player opens it.
class Gallery
{
public:
    explicit Gallery(MainWindow &window)
        : m_window(window)
    {}

    void open()
    {
        auto *show = m_window.form1()->findChild<QAction *>(QStringLiteral("showGalleryAction"));
        if (!show)
            fail(QStringLiteral("no Show Gallery in the main window"));
        show->trigger();
    }
    void close() { m_window.flow.galleryWindow()->hide(); }
    QListView *tiles() { return m_window.flow.galleryWindow()->findChild<QListView *>(QStringLiteral("Tiles")); }

    // Whether every row in view has its tile.
    bool inViewMade()
    {
        QListView *view = tiles();
        const auto *model = qobject_cast<const vantori::GalleryModel *>(view->model());
        const QRect area = view->viewport()->rect();
        // The first row in view, by halving: rows are laid out in order.
        int low = 0;
        int high = std::max(0, model->rowCount() - 1);
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (view->visualRect(model->index(middle)).bottom() < 0)
                low = middle + 1;
            else
                high = middle;
        }
        for (int row = low; row < model->rowCount(); ++row) {
            const QRect cell = view->visualRect(model->index(row));
            if (cell.top() >= area.bottom())
                break;
            if (cell.intersects(area)
                && model->index(row).data(vantori::GalleryModel::StateRole).value<vantori::GalleryModel::State>()
                       == vantori::GalleryModel::State::Waiting)
                return false;
        }
        return true;
    }

private:
    MainWindow &m_window;
};

void showFolder(MainWindow &window, const QString &folder)
{
    window.file1()->setPath(folder);
    if (!waitFor([&] { return !window.file1()->isLoading(); }))
        fail(QStringLiteral("File1 never filled"));
}

// gallery PROGRAM FOLDER REPS: the longest pause while the gallery opens on
// the folder and is scrolled through, against a plain list of the same
// names scrolled the same way.
int measureGallery(const QStringList &args)
{
    MainWindow window(args.at(0));
    showFolder(window, args.at(1));
    const int reps = args.at(2).toInt();
    Gallery gallery(window);
    QListView plain;
    QStringListModel names(window.file1()->fileNames());
    plain.setModel(&names);
    plain.setUniformItemSizes(true);
    plain.resize(800, 600);
    PauseWatch pauses;
    for (int rep = 0; rep < reps; ++rep) {
        pauses.start();
        const qint64 start = nowNs();
        gallery.open();
        if (!waitFor([&] { return gallery.inViewMade(); }))
            fail(QStringLiteral("the gallery's first tiles never came"));
        sample(QStringLiteral("galleryopen"), msBetween(start, nowNs()));
        scrollThrough(gallery.tiles());
        settle(100);
        sample(QStringLiteral("gallerygap.vantori"), pauses.stopMs());
        gallery.close();
        settle(50);

        plain.show();
        pauses.start();
        scrollThrough(&plain);
        settle(100);
        sample(QStringLiteral("gallerygap.base"), pauses.stopMs());
        plain.hide();
        settle(50);
    }
    return 0;
}

// gallerymem PROGRAM FOLDER: how far the resident size rises while the
// gallery opens on the folder and every tile is made, a screenful at a time.
int measureGalleryMemory(const QStringList &args)
{
    MainWindow window(args.at(0));
    showFolder(window, args.at(1));
    Gallery gallery(window);
    settle(200);
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    gallery.open();
    QScrollBar *bar = gallery.tiles()->verticalScrollBar();
    for (;;) {
        if (!waitFor([&] { return gallery.inViewMade(); }, 120000))
            fail(QStringLiteral("the gallery's tiles never came"));
        if (bar->value() == bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
    }
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    // Hidden, the gallery lets go of its tiles.
    gallery.close();
    settle(200);
    value(QStringLiteral("closed_kb"), double(memory::residentKb() - before));
    return 0;
}

} // namespace

int runMeasurement(const QString &what, const QStringList &args)
{
    if (what == QLatin1String("readmem"))
        return measureReadMemory(args);
    if (what == QLatin1String("list"))
        return measureList(args);
    if (what == QLatin1String("dir1"))
        return measureDir1(args);
    if (what == QLatin1String("drives"))
        return measureDrives(args);
    if (what == QLatin1String("install"))
        return measureInstall(args);
    if (what == QLatin1String("keptdisk"))
        return measureKeptDisk(args);
    if (what == QLatin1String("preview"))
        return measurePreview(args);
    if (what == QLatin1String("previewmem"))
        return measurePreviewMemory(args);
    if (what == QLatin1String("gallery"))
        return measureGallery(args);
    if (what == QLatin1String("gallerymem"))
        return measureGalleryMemory(args);
    fail(QStringLiteral("unknown measurement ") + what);
}

} // namespace bench
