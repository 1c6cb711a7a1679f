// The drive list on a machine of many mounts: Proceed, a folder change and
// Drive1 opened, at 20, 120 and 1,000 mount lines.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "mainwindow.h"
#include "summary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

namespace {

// How unshare gives a child a mount namespace of its own here: as root,
// or inside a user namespace where the system allows one; empty if neither.
QStringList privateMountsCommand()
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return {};
    for (const QStringList &options :
         {QStringList{QStringLiteral("--mount")},
          QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")}}) {
        QStringList command = QStringList{unshare} + options
                              + QStringList{QStringLiteral("--propagation"), QStringLiteral("private")};
        QStringList probe = command;
        probe << QStringLiteral("true");
        QList<QByteArray> storage;
        for (const QString &arg : probe)
            storage.append(QFile::encodeName(arg));
        if (runCommand(storage))
            return command;
    }
    return {};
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

} // namespace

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
    for (const int lines : {20, 120, 1000}) {
        Figures f;
        for (int run = 0; run < runs; ++run) {
            const QStringList args =
                unshare.mid(1) + QStringList{b.self, QStringLiteral("measure"), QStringLiteral("drives"), b.program,
                                             root,   QString::number(lines),    QStringLiteral("5")};
            const ChildRun child = runChild(unshare.first(), args, home);
            f.lines = qsizetype(child.values.value(QStringLiteral("drives.lines")));
            f.proceed += child.samples.value(QStringLiteral("drives.proceed"));
            f.change += child.samples.value(QStringLiteral("drives.change"));
            f.popup += child.samples.value(QStringLiteral("drives.popup"));
        }
        figures.append(f);
    }
    const Figures &fewest = figures.first();
    const QList<QPair<QString, QVector<double> Figures::*>> kinds{{QStringLiteral("Proceed to main window shown"),
                                                                   &Figures::proceed},
                                                                  {QStringLiteral("Dir1 folder change"),
                                                                   &Figures::change},
                                                                  {QStringLiteral("Drive1 opened"), &Figures::popup}};
    for (const auto &[label, member] : kinds) {
        for (const Figures &f : figures.mid(1)) {
            const double many = median(f.*member);
            const double few = median(fewest.*member);
            const double more = many - few;
            b.summary->add({QStringLiteral("%1, %2 mounts against %3").arg(label, count(f.lines), count(fewest.lines)),
                            ms(many), ms(few), (more < 0 ? QString() : QStringLiteral("+")) + ms(more),
                            QStringLiteral("<= +5 ms"), more <= 5});
        }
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

} // namespace bench
