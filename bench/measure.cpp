// The measurements that run inside one Vantori process: the file list
// filling, an install, a preview. Each runs the real windows (started as
// main() does, Proceed pressed) and times them against their baseline in
// the same process, alternating the two. Results go to stdout as lines of
// "sample NAME MILLISECONDS" or "value NAME NUMBER" for the driver.
#include "measure.h"

#include "benchsupport.h"
#include "filelistbox.h"
#include "form1.h"
#include "frmsplash.h"
#include "messagesink.h"
#include "previewloader.h"
#include "windowflow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
        whenFirstShown("vantori::Form1", [&](qint64) { mainShown = true; });
        flow.splashWindow()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        if (!waitFor([&] { return mainShown && !file1()->isLoading(); }))
            fail(QStringLiteral("the main window never showed"));
        settle(50);
    }

    vantori::Form1 *form1() { return flow.mainWindow(); }
    vantori::FileListBox *file1() { return form1()->findChild<vantori::FileListBox *>(QStringLiteral("File1")); }
    QLabel *picture1() { return form1()->findChild<QLabel *>(QStringLiteral("Picture1")); }
    QPushButton *command2() { return form1()->findChild<QPushButton *>(QStringLiteral("Command2")); }

    CountingSink sink;
    vantori::WindowFlow flow;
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

// install PROGRAM BASE_FOLDER (FILE REPS)...; the files lie in the
// process's current folder, where the lists start.
int measureInstall(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &base = args.at(1);
    window.form1()->setBaseFolder(base);
    const QString installed = base + QStringLiteral("/h_reticle.bmp");
    const QByteArray copy = QFile::encodeName(base + QStringLiteral("/copy.bmp"));

    for (const auto &[file, reps] : pairs(args, 2)) {
        const QString name = QStringLiteral("install") + QFileInfo(file).baseName();
        const QByteArray source = QFile::encodeName(QDir::current().absoluteFilePath(file));
        if (!window.file1()->selectFileName(file))
            fail(QStringLiteral("File1 does not show ") + file);
        settle(20);
        auto install = [&, file = file] {
            const int before = window.sink.messages;
            const qint64 start = nowNs();
            window.command2()->click();
            const double ms = msBetween(start, nowNs());
            if (window.sink.messages != before)
                fail(window.sink.last);
            if (QFileInfo(installed).size() != QFileInfo(file).size())
                fail(QStringLiteral("the installed file differs"));
            return ms;
        };
        auto baseline = [&] {
            const qint64 start = nowNs();
            if (!runCommand({"cp", source, copy}) || !runCommand({"sync", copy}))
                fail(QStringLiteral("cp or sync failed"));
            return msBetween(start, nowNs());
        };
        install();
        baseline();
        for (int rep = 0; rep < reps; ++rep) {
            // Nothing else waits to be written while each one runs.
            ::sync();
            sample(name + QStringLiteral(".base"), baseline());
            ::sync();
            sample(name + QStringLiteral(".vantori"), install());
        }
    }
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
    const qint64 before = residentKb();
    resetPeakResident();
    painted.runUntilPainted([&] { window.file1()->selectFileName(file); });
    if (window.sink.messages != 0)
        fail(window.sink.last);
    value(QStringLiteral("rise_kb"), double(peakResidentKb() - before));
    const QSize size = QImageReader(file).size();
    value(QStringLiteral("image_kb"), double(qint64(size.width()) * size.height() * 4) / 1024);
    return 0;
}

// readmem FILE: the same for QImageReader::read alone.
int measureReadMemory(const QStringList &args)
{
    const qint64 before = residentKb();
    resetPeakResident();
    QImageReader reader(args.at(0));
    const QImage image = reader.read();
    if (image.isNull())
        fail(reader.errorString());
    value(QStringLiteral("rise_kb"), double(peakResidentKb() - before));
    return 0;
}

} // namespace

int runMeasurement(const QString &what, const QStringList &args)
{
    if (what == QLatin1String("readmem"))
        return measureReadMemory(args);
    if (what == QLatin1String("list"))
        return measureList(args);
    if (what == QLatin1String("install"))
        return measureInstall(args);
    if (what == QLatin1String("preview"))
        return measurePreview(args);
    if (what == QLatin1String("previewmem"))
        return measurePreviewMemory(args);
    fail(QStringLiteral("unknown measurement ") + what);
}

} // namespace bench
