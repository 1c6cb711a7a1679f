#include "backup.h"
#include "crosshair.h"
#include "filereplace.h"
#include "fixture.h"
#include "keptcopies.h"
#include "operationlock.h"
#include "programfolders.h"
#include "readyprocess.h"
#include "runfolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QScopeGuard>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace vantori;

// Several processes change the crosshair of one base folder at the same
// moment with vantori-cli's commands, round after round (each process runs
// one command a round, handed to all at one instant; cli_worker.cpp).
// Whatever order they run in, no crosshair is lost: every one that was in
// place and then replaced or removed is among the kept copies, or is the
// one in place at the end.
class TestRaceSafety : public QObject
{
    Q_OBJECT

private slots:
    void concurrentOperationsLoseNoCrosshair();
    void lockIsNeverSkipped_data();
    void lockIsNeverSkipped();
    void linkPlantedInARaceIsNeverFollowed();
};

namespace {

constexpr int kProcesses = 6;

QByteArray crosshairContent(int round, int process)
{
    return "BM crosshair of round " + QByteArray::number(round) + ", process " + QByteArray::number(process) + '\n'
           + fixture::pattern(char('a' + process), 2048);
}

// What each process does: most install a bitmap of their own, some go back
// to the game's crosshair.
bool installs(int process)
{
    return process % 3 != 2;
}

// Waits for a worker's answer to its command: "done STATUS MESSAGE". False
// when it ended or gave none within a minute.
bool waitForAnswer(QProcess &worker, QByteArray *answer)
{
    while (!worker.canReadLine()) {
        if (!worker.waitForReadyRead(60000))
            return false;
    }
    *answer = worker.readLine().trimmed();
    return answer->startsWith("done ");
}

} // namespace

void TestRaceSafety::concurrentOperationsLoseNoCrosshair()
{
    const int rounds = RoundCount("VANTORI_RACE_ROUNDS", 200);
    const RunFolders run;
    QVERIFY(run.isValid());
    const QString bitmaps = run.bitmaps();
    const QString base = run.base();
    const QString program = run.program();
    QVERIFY(QDir().mkpath(IniFolder(program)));
    const ProgramFolders folders{program, QString()};
    // A copy of the program in the program folder takes it for its own.
    const QString cli = program + QLatin1Char('/') + QFileInfo(QStringLiteral(CLI_WORKER_PATH)).fileName();
    QVERIFY(QFile::copy(QStringLiteral(CLI_WORKER_PATH), cli));
    const QString crosshair = CrosshairFile(base);
    fixture::writeFile(crosshair, "BM the crosshair before the first round");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), run.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), run.path() + QStringLiteral("/data"));

    // The workers, started once: each waits for a command, so that the
    // time a process takes to start does not spread a round out.
    int restarts = 0;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int p = 0; p < kProcesses; ++p) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->setProcessEnvironment(environment);
        workers.back()->start(cli, QStringList());
    }
    for (int p = 0; p < kProcesses; ++p) {
        QByteArray said;
        const QString why = WaitUntilReady(*workers.at(size_t(p)), "ready", &said, &restarts);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("worker %1 did not start: %2").arg(p).arg(why)));
    }
    const auto stopped = qScopeGuard([&] {
        for (const auto &worker : workers) {
            worker->closeWriteChannel();
            if (!worker->waitForFinished(10000))
                worker->kill();
            worker->waitForFinished();
        }
    });

    int replaced = 0;
    int kept = 0;
    qint64 longestRoundMs = 0;
    for (int round = 0; round < rounds; ++round) {
        // Ten copies are kept; a round makes fewer, so that none it relies
        // on is pruned. The promise is checked round by round.
        for (const QString &path : CrosshairBackups(base, folders))
            QVERIFY(QFile::remove(path));
        QList<QByteArray> everInPlace;
        if (QFileInfo::exists(crosshair))
            everInPlace << fixture::readFile(crosshair);

        std::vector<QByteArray> commands;
        for (int p = 0; p < kProcesses; ++p) {
            const QString source = bitmaps + QStringLiteral("/p%1.bmp").arg(p);
            fixture::writeFile(source, crosshairContent(round, p));
            // The contents are no bitmaps the game could read: installed all the same.
            const QStringList arguments = installs(p) ? QStringList{QStringLiteral("--force"),
                                                                    QStringLiteral("install"), source}
                                                      : QStringList{QStringLiteral("default")};
            commands.push_back(
                (arguments + QStringList{QStringLiteral("--base"), base}).join(QLatin1Char('\t')).toUtf8() + '\n');
        }
        // All at one instant.
        QElapsedTimer timer;
        timer.start();
        for (int p = 0; p < kProcesses; ++p)
            workers.at(size_t(p))->write(commands.at(size_t(p)));
        for (const auto &worker : workers)
            QVERIFY2(worker->waitForBytesWritten(10000), qPrintable(worker->errorString()));
        for (int p = 0; p < kProcesses; ++p) {
            QProcess &worker = *workers.at(size_t(p));
            QByteArray answer;
            QVERIFY2(waitForAnswer(worker, &answer),
                     qPrintable(
                         QStringLiteral("round %1, process %2 gave no answer (%3): %4")
                             .arg(round)
                             .arg(p)
                             .arg(QString::fromUtf8(answer), QString::fromLocal8Bit(worker.readAllStandardError()))));
            // Every operation reaches its goal, and says nothing else.
            QVERIFY2(answer == "done 0",
                     qPrintable(
                         QStringLiteral("round %1, process %2: %3").arg(round).arg(p).arg(QString::fromUtf8(answer))));
            if (installs(p))
                everInPlace << crosshairContent(round, p);
        }
        longestRoundMs = qMax(longestRoundMs, timer.elapsed());

        const QByteArray last = QFileInfo::exists(crosshair) ? fixture::readFile(crosshair) : QByteArray();
        QSet<QByteArray> copies;
        for (const QString &path : CrosshairBackups(base, folders)) {
            const QByteArray copy = fixture::readFile(path);
            QVERIFY2(!copies.contains(copy), qPrintable(QStringLiteral("round %1 kept a crosshair twice").arg(round)));
            copies.insert(copy);
        }
        kept += int(copies.size());
        for (const QByteArray &one : std::as_const(everInPlace)) {
            if (one == last)
                continue;
            ++replaced;
            QVERIFY2(copies.contains(one), qPrintable(QStringLiteral("round %1 lost the crosshair \"%2\"")
                                                          .arg(round)
                                                          .arg(QString::fromLatin1(one.left(40)))));
        }
        for (const QString &folder : {base, CrosshairBackupFolder(base, folders)}) {
            for (const QString &name : fixture::entries(folder))
                QVERIFY2(!name.startsWith(StagingPrefix()), qPrintable(folder + QLatin1Char('/') + name));
        }
    }
    qInfo("%d rounds of %d processes at once: %d crosshairs replaced or removed, %d kept, 0 lost; longest round "
          "%lld ms; %d workers started again",
          rounds, kProcesses, replaced, kept, longestRoundMs, restarts);
}

QTEST_GUILESS_MAIN(TestRaceSafety)
#include "tst_racesafety.moc"

void TestRaceSafety::lockIsNeverSkipped_data()
{
    QTest::addColumn<int>("mode"); // of the base folder
    QTest::newRow("an ordinary base folder") << 0755;
    // Writable, so the crosshair can be changed, but not listable.
    QTest::newRow("a base folder that cannot be read, 0333") << 0333;
}

// Two operations on one base folder never both hold its lock: the second
// waits and gives up, or the first refuses to go on without it.
void TestRaceSafety::lockIsNeverSkipped()
{
    QFETCH(int, mode);
#ifndef Q_OS_UNIX
    Q_UNUSED(mode);
    QSKIP("folder permissions are a Unix matter");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QStringLiteral("/base");
    QVERIFY(QDir().mkpath(base));
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(QFile::encodeName(base).constData(), mode_t(mode)) == 0);
    // Permissions do not stop root: the locks are taken as another user.
    const bool root = ::geteuid() == 0;
    if (root && ::setegid(65534) != 0)
        QSKIP("cannot take another group's identity");
    if (root && ::seteuid(65534) != 0) {
        QVERIFY(::setegid(0) == 0);
        QSKIP("cannot take another user's identity");
    }
    bool first = false;
    bool second = false;
    QString refused;
    {
        OperationLock one;
        OperationLock other(50);
        first = one.lock(base);
        refused = one.message();
        second = first && other.lock(base);
    }
    if (root) {
        QVERIFY(::seteuid(0) == 0);
        QVERIFY(::setegid(0) == 0);
    }
    QVERIFY2(!(first && second), "both operations held the lock at once");
    QVERIFY2(first || !refused.isEmpty(), "the lock was refused without a word");
    QCOMPARE(first, mode == 0755);
#endif
}

// Another user who can write the base folder flips h_reticle.bmp between a
// file and a link to a private file of the player's, while installs run.
// The crosshair is looked at once without following links: a kept copy
// holds a file that was there, or the link itself, never the private file's
// bytes, and is never a second name of the private file.
void TestRaceSafety::linkPlantedInARaceIsNeverFollowed()
{
#ifndef Q_OS_UNIX
    QSKIP("symbolic links are made here the Unix way");
#else
    const int installs = RoundCount("VANTORI_RACE_ROUNDS", 300);
    const RunFolders run;
    QVERIFY(run.isValid());
    const QString base = run.base();
    const ProgramFolders folders{run.program(), QString()};
    QVERIFY(QDir().mkpath(IniFolder(run.program())));
    const QByteArray secretBytes = "private " + fixture::pattern('s', 2000);
    const QString secret = run.program() + QStringLiteral("/secret");
    fixture::writeFile(secret, secretBytes);
    QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    struct stat secretStat = {};
    QVERIFY(::stat(QFile::encodeName(secret).constData(), &secretStat) == 0);
    const QString pick = QStringLiteral("pick.bmp");
    fixture::writeFile(JoinPath(run.bitmaps(), pick), fixture::pattern('p', 2008));

    std::atomic<bool> stop{false};
    std::thread flipper([&] {
        const QByteArray crosshair = QFile::encodeName(CrosshairFile(base));
        const QByteArray file = QFile::encodeName(base + QStringLiteral("/.planted-file"));
        const QByteArray link = QFile::encodeName(base + QStringLiteral("/.planted-link"));
        const QByteArray planted = fixture::pattern('f', 2008);
        while (!stop) {
            QFile out(QString::fromLocal8Bit(file));
            if (out.open(QIODevice::WriteOnly)) {
                out.write(planted);
                out.close();
                ::rename(file.constData(), crosshair.constData());
            }
            if (::symlink(QFile::encodeName(secret).constData(), link.constData()) == 0)
                ::rename(link.constData(), crosshair.constData());
        }
    });
    const auto joined = qScopeGuard([&] {
        stop = true;
        flipper.join();
    });

    int leaks = 0;
    for (int i = 0; i < installs && leaks == 0; ++i) {
        // Whether an install wins the race with the flipper or refuses is
        // both right; only what it keeps matters here.
        static_cast<void>(InstallThisCrosshair(run.bitmaps(), pick, base, folders));
        for (const QString &copy : CrosshairBackups(base, folders)) {
            struct stat st = {};
            if (::lstat(QFile::encodeName(copy).constData(), &st) != 0 || S_ISLNK(st.st_mode))
                continue;
            const bool sameFile = st.st_dev == secretStat.st_dev && st.st_ino == secretStat.st_ino;
            if (sameFile || fixture::readFile(copy) == secretBytes)
                ++leaks;
        }
    }
    QCOMPARE(leaks, 0);
#endif
}
