#include "backup.h"
#include "crosshair.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "fixture.h"
#include "keptcopies.h"
#include "programfolders.h"
#include "readyprocess.h"
#include "runfolders.h"
#include "safefile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A process that installs crosshairs is killed at many moments; the
// crosshair file must be, every time, one of the files whole.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedInstallNeverLeavesAPartialCrosshair_data();
    void killedInstallNeverLeavesAPartialCrosshair();
    void killedInstallOverAnotherLetterCaseLeavesACrosshair();
    void stagingFilesOfKilledRunsAreCleanedUp();
    void staleStagingFileIsRemoved_data();
    void staleStagingFileIsRemoved();
};

namespace {

// The staging files in `folder` and their bytes.
QStringList stagingFiles(const QString &folder, qint64 *bytes)
{
    QStringList found;
    for (const QString &name : fixture::entries(folder)) {
        if (vantori::IsStagingFileName(name)) {
            found << name;
            *bytes += QFileInfo(folder + QLatin1Char('/') + name).size();
        }
    }
    return found;
}

// The two bitmaps the install loop puts in place in turn, large enough that
// many kills come while one is being copied, and the crosshair before them.
struct LoopBitmaps
{
    QByteArray old = fixture::pattern('o', 1024);
    QByteArray first = fixture::pattern('a', qsizetype(8) * 1024 * 1024);
    QByteArray second = fixture::pattern('b', qsizetype(8) * 1024 * 1024 + 4096);

    // Writes a.bmp and b.bmp to `folder`.
    void write(const QString &folder) const
    {
        fixture::writeFile(folder + QStringLiteral("/a.bmp"), first);
        fixture::writeFile(folder + QStringLiteral("/b.bmp"), second);
    }
    bool isOneOf(const QByteArray &content) const { return content == old || content == first || content == second; }
};

// Below this many kills in a run their share inside a copy says little.
constexpr int kFewestKillsToJudge = 20;

// The kept copies' folder of the runs' base folder, where a copy of each
// crosshair replaced is written (on Windows a copy; on Linux mostly a link).
QString keptFolder(const RunFolders &folders)
{
    return vantori::CrosshairBackupFolder(folders.base(), vantori::ProgramFolders{folders.program(), QString()})
        .chopped(1);
}

// The staging files in the base folder and the kept copies' folder, by path.
QSet<QString> stagingPaths(const RunFolders &folders)
{
    QSet<QString> found;
    for (const QString &folder : {folders.base(), keptFolder(folders)}) {
        for (const QString &name : fixture::entries(folder)) {
            if (vantori::IsStagingFileName(name))
                found.insert(folder + QLatin1Char('/') + name);
        }
    }
    return found;
}

// When the install loop is killed, counted from the moment it says it has
// started: after `delayMs`, or, when `atFreshFile` is n > 0, as soon as the
// n-th staging file it makes is seen, that is while a crosshair or a kept
// copy is being written. Random delays reach every step of an install in
// the share of time each takes on the machine at hand; the watched kills
// land inside a copy however fast or slow the machine is.
struct KillMoment
{
    int delayMs = 0;
    int atFreshFile = 0;
};

// What a kill came to: an empty `failure`, or what went wrong; whether the
// loop had said its first install was complete; whether it was writing a
// crosshair or a kept copy (it left a staging file that was not there
// before); how many times it had to be started again (readyprocess.h).
struct Kill
{
    QString failure;
    bool installed = false;
    bool midway = false;
    int restarts = 0;
};

// Waits until `n` staging files not among `before` have been seen, or the
// loop ends, or 30 s pass: an empty string, or what went wrong.
QString waitForFreshFiles(QProcess &loop, const RunFolders &folders, const QSet<QString> &before, int n)
{
    QSet<QString> seen;
    QDeadlineTimer deadline(30000);
    for (;;) {
        seen.unite(stagingPaths(folders).subtract(before));
        if (seen.size() >= n)
            return {};
        if (loop.waitForFinished(0))
            return QStringLiteral("the install loop ended: ") + QString::fromLocal8Bit(loop.readAllStandardError());
        if (deadline.hasExpired())
            return QStringLiteral("no staging file of the install loop was seen within 30 s");
    }
}

// Starts the install loop over a.bmp and b.bmp of `folders` and kills it at
// `moment`.
Kill killLoopAt(const RunFolders &folders, const KillMoment &moment)
{
    Kill kill;
    // A staging file left by an earlier kill is not the loop's next one.
    const QSet<QString> before = stagingPaths(folders);
    QProcess loop;
    loop.start(QStringLiteral(INSTALL_LOOP_PATH), {folders.bitmaps(), QStringLiteral("a.bmp"), QStringLiteral("b.bmp"),
                                                   folders.base(), folders.program()});
    QByteArray said;
    // "started" counts from its own start, not from a process start that
    // takes long under Wine.
    if (const QString why = WaitUntilReady(loop, "started", &said, &kill.restarts); !why.isEmpty()) {
        kill.failure = QStringLiteral("the install loop did not start: ") + why;
        return kill;
    }
    if (moment.atFreshFile > 0) {
        kill.failure = waitForFreshFiles(loop, folders, before, moment.atFreshFile);
    } else if (loop.waitForFinished(moment.delayMs)) {
        // The loop never ends by itself, so this waits the whole delay
        // unless it fails.
        kill.failure = QStringLiteral("the install loop ended: ") + QString::fromLocal8Bit(loop.readAllStandardError());
    }
    loop.kill();
    if (!loop.waitForFinished() && kill.failure.isEmpty())
        kill.failure = QStringLiteral("the install loop did not end when killed");
    said += loop.readAllStandardOutput();
    kill.installed = said.contains("installed");
    kill.midway = !stagingPaths(folders).subtract(before).isEmpty();
    return kill;
}

// Kills the loop `delayMs` after it started: an empty string, or what went
// wrong.
QString killLoopAfter(const RunFolders &folders, int delayMs)
{
    return killLoopAt(folders, KillMoment{delayMs, 0}).failure;
}

} // namespace

// The kills come in three runs of a third each, so that ctest can run them
// side by side; each run's seed is fixed, so a failure can be replayed.
void TestCrashSafety::killedInstallNeverLeavesAPartialCrosshair_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("first") << quint32(20261222);
    QTest::newRow("second") << quint32(20261223);
    QTest::newRow("third") << quint32(20261224);
}

void TestCrashSafety::killedInstallNeverLeavesAPartialCrosshair()
{
    QFETCH(const quint32, seed);
    const int kills = RoundCount("VANTORI_CRASH_KILLS", 300 / 3, 3);
    // On top of those at random moments, a third as many the moment the
    // loop is seen writing a staging file: the first to fourth it makes,
    // so in the first install (over the old crosshair) and in later ones.
    const int watchedKills = kills / 3;
    const RunFolders folders;
    QVERIFY(folders.isValid());
    const LoopBitmaps bitmaps;
    bitmaps.write(folders.bitmaps());
    const QString crosshair = folders.base() + QStringLiteral("/h_reticle.bmp");
    fixture::writeFile(crosshair, bitmaps.old);
    const vantori::ProgramFolders program{folders.program(), QString()};

    QRandomGenerator random(seed);
    int killedMidway = 0;
    int watchedMidway = 0;
    int restarts = 0;
    for (int i = 0; i < kills + watchedKills; ++i) {
        const bool watched = i >= kills;
        const KillMoment moment = watched ? KillMoment{0, 1 + (i - kills) % 4} : KillMoment{random.bounded(1, 120), 0};
        const QString when = watched ? QStringLiteral("at staging file %1").arg(moment.atFreshFile)
                                     : QStringLiteral("after %1 ms").arg(moment.delayMs);
        const Kill kill = killLoopAt(folders, moment);
        QVERIFY2(kill.failure.isEmpty(), qPrintable(kill.failure));
        restarts += kill.restarts;

        const QByteArray now = fixture::readFile(crosshair);
        QVERIFY2(bitmaps.isOneOf(now),
                 qPrintable(QStringLiteral("kill %1 %2 left %3 bytes").arg(i).arg(when).arg(now.size())));
        // An install the loop said was complete stays complete.
        QVERIFY2(!kill.installed || now != bitmaps.old,
                 qPrintable(QStringLiteral("kill %1 %2 left the old crosshair after an install").arg(i).arg(when)));
        // Every kept copy is whole, and the old crosshair, once replaced,
        // is among them.
        bool oldKept = false;
        for (const QString &path : vantori::CrosshairBackups(folders.base(), program)) {
            const QByteArray copy = fixture::readFile(path);
            QVERIFY2(bitmaps.isOneOf(copy),
                     qPrintable(
                         QStringLiteral("kill %1 %2 left a kept copy of %3 bytes").arg(i).arg(when).arg(copy.size())));
            oldKept = oldKept || copy == bitmaps.old;
        }
        QVERIFY2(now == bitmaps.old || oldKept,
                 qPrintable(QStringLiteral("kill %1 %2 lost the old crosshair").arg(i).arg(when)));
        killedMidway += kill.midway ? 1 : 0;
        watchedMidway += watched && kill.midway ? 1 : 0;
        for (const QString &name : fixture::entries(folders.base())) {
            if (name != QLatin1String("h_reticle.bmp"))
                QVERIFY(QFile::remove(folders.base() + QLatin1Char('/') + name));
        }
    }
    qInfo("%d kills, %d of them while a copy was under way; of the %d at a staging file, %d; %d loops started again",
          kills + watchedKills, killedMidway, watchedKills, watchedMidway, restarts);
    // Kills that all came before or between the copies would prove nothing:
    // one in six at least must land inside one (from a quarter to nearly
    // half of those at random moments do on Linux, three runs side by side).
    if (kills >= kFewestKillsToJudge)
        QVERIFY2(killedMidway * 6 >= kills + watchedKills,
                 qPrintable(QStringLiteral("only %1 of %2 kills came while a copy was under way")
                                .arg(killedMidway)
                                .arg(kills + watchedKills)));
}

void TestCrashSafety::killedInstallOverAnotherLetterCaseLeavesACrosshair()
{
    // The old crosshair is H_Reticle.BMP; the install writes h_reticle.bmp
    // and only then removes it. Killed at any moment, the folder holds a
    // crosshair the game can read whole, under one name or both.
    const int kills = RoundCount("VANTORI_CRASH_KILLS", 100, 3);
    const RunFolders folders;
    QVERIFY(folders.isValid());
    const QString base = folders.base();
    const LoopBitmaps bitmaps;
    bitmaps.write(folders.bitmaps());

    QRandomGenerator random(20261226);
    int bothNames = 0;
    int oldOnly = 0;
    for (int i = 0; i < kills; ++i) {
        QVERIFY(QDir(base).removeRecursively());
        QVERIFY(QDir().mkpath(base));
        fixture::writeFile(base + QStringLiteral("/H_Reticle.BMP"), bitmaps.old);
        const int delayMs = random.bounded(1, 60);
        const Kill kill = killLoopAt(folders, KillMoment{delayMs, 0});
        QVERIFY2(kill.failure.isEmpty(), qPrintable(kill.failure));

        QStringList crosshairs;
        bool newInPlace = false;
        for (const QString &name : fixture::entries(base)) {
            if (!vantori::IsCrosshairFileName(name))
                continue;
            crosshairs << name;
            const QByteArray now = fixture::readFile(base + QLatin1Char('/') + name);
            QVERIFY2(bitmaps.isOneOf(now), qPrintable(QStringLiteral("kill %1 after %2 ms left %3 of %4 bytes")
                                                          .arg(i)
                                                          .arg(delayMs)
                                                          .arg(name)
                                                          .arg(now.size())));
            newInPlace = newInPlace || now != bitmaps.old;
        }
        QVERIFY2(!crosshairs.isEmpty(),
                 qPrintable(QStringLiteral("kill %1 after %2 ms left no crosshair").arg(i).arg(delayMs)));
        // An install the loop said was complete stays complete.
        QVERIFY2(!kill.installed || newInPlace,
                 qPrintable(QStringLiteral("kill %1 after %2 ms left only the old crosshair after an install")
                                .arg(i)
                                .arg(delayMs)));
        bothNames += crosshairs.size() > 1 ? 1 : 0;
        // By the bytes: where names ignore letter case (Windows), the new
        // file may take the old one's name.
        oldOnly += newInPlace ? 0 : 1;
    }
    qInfo("%d kills over H_Reticle.BMP: %d before the new crosshair was in place, %d with both names", kills, oldOnly,
          bothNames);
}

void TestCrashSafety::stagingFilesOfKilledRunsAreCleanedUp()
{
    const int kills = RoundCount("VANTORI_CRASH_KILLS", 100, 3);
    const RunFolders folders;
    QVERIFY(folders.isValid());
    const QString source = folders.bitmaps();
    const QString base = folders.base();
    const LoopBitmaps bitmaps;
    bitmaps.write(source);
    fixture::writeFile(base + QStringLiteral("/h_reticle.bmp"), bitmaps.old);
    // Files of the player's that only look like ours stay.
    const QStringList others{vantori::StagingPrefix() + QStringLiteral("notes.tmp"),
                             vantori::StagingPrefix() + QStringLiteral("0.tmp"),
                             QStringLiteral("vantori-staging-0000000000000.tmp")};
    for (const QString &name : others)
        fixture::writeFile(base + QLatin1Char('/') + name, "the player's");
    const vantori::ProgramFolders program{folders.program(), QString()};
    const QString backups = vantori::CrosshairBackupFolder(base, program);

    QRandomGenerator random(20261224);
    int mostLeft = 0;
    qint64 mostBytes = 0;
    for (int i = 0; i < kills; ++i) {
        const QString failure = killLoopAfter(folders, random.bounded(1, 120));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Each run clears what the one before it left, so what is left is
        // at most the one file the last run was writing.
        qint64 bytes = 0;
        const int left = int(stagingFiles(base, &bytes).size() + stagingFiles(backups, &bytes).size());
        QVERIFY2(left <= 1, qPrintable(QStringLiteral("%1 staging files after kill %2").arg(left).arg(i)));
        mostLeft = qMax(mostLeft, left);
        mostBytes = qMax(mostBytes, bytes);
    }

    const auto result = vantori::InstallThisCrosshair(source, QStringLiteral("a.bmp"), base, program);
    QVERIFY2(result.ok, qPrintable(result.message));
    qint64 bytes = 0;
    QCOMPARE(stagingFiles(base, &bytes), QStringList());
    QCOMPARE(stagingFiles(backups, &bytes), QStringList());
    for (const QString &name : others)
        QCOMPARE(fixture::readFile(base + QLatin1Char('/') + name), QByteArray("the player's"));
    qInfo("%d kills: at most %d staging file (%lld MB) left after any of them, none after the next install", kills,
          mostLeft, mostBytes / (qint64(1024) * 1024));
}

void TestCrashSafety::staleStagingFileIsRemoved_data()
{
    QTest::addColumn<QString>("where"); // the folder a killed run left it in
    QTest::addColumn<bool>("latin1");   // the base folder's name is Latin-1, not valid UTF-8

    QTest::newRow("the base folder") << QStringLiteral("base") << false;
    QTest::newRow("the kept copies' folder") << QStringLiteral("kept") << false;
    QTest::newRow("the base folder's own kept copies' folder") << QStringLiteral("own") << false;
    QTest::newRow("a base folder whose name is not UTF-8") << QStringLiteral("base") << true;
}

// A staging file a killed run left where an operation writes is removed by
// the next one, whatever the folder's name.
void TestCrashSafety::staleStagingFileIsRemoved()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, where);
    QFETCH(bool, latin1);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.path() + QStringLiteral("/bitmaps");
    QVERIFY(QDir().mkpath(source));
    fixture::writeFile(source + QStringLiteral("/a.bmp"), fixture::pattern('a', 2000));
    // By its bytes, as a folder named on a Latin-1 system is.
    const QByteArray baseBytes = QFile::encodeName(dir.path()) + (latin1 ? "/Spi\xe9le" : "/base");
    QCOMPARE(::mkdir(baseBytes.constData(), 0755), 0);
    const QString base = vantori::DecodeFileName(baseBytes);
    const QByteArray crosshairBytes = baseBytes + "/h_reticle.bmp";
    const vantori::ProgramFolders folders{dir.path() + QStringLiteral("/program"), QString()};
    QVERIFY(QDir().mkpath(vantori::IniFolder(folders.program)));

    QString folder = base;
    if (where == QLatin1String("kept"))
        folder = vantori::KeptCopiesFolder(folders).chopped(1);
    else if (where == QLatin1String("own"))
        folder = vantori::CrosshairBackupFolder(base, folders).chopped(1);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray stale = vantori::EncodeFileName(folder) + '/' + vantori::StagingPrefix().toLatin1()
                             + "0123456789abc.tmp";
    const int fd = ::open(stale.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "half a crosshair", 16), ssize_t(16));
    ::close(fd);
    // QTemporaryDir cannot remove a name that is not UTF-8: the base folder
    // goes by its bytes.
    const auto removeBase = qScopeGuard([&] {
        ::unlink(stale.constData());
        ::unlink(crosshairBytes.constData());
        ::rmdir(baseBytes.constData());
    });

    const auto installed = vantori::InstallThisCrosshair(source, QStringLiteral("a.bmp"), base, folders);
    QVERIFY2(installed.ok, qPrintable(installed.message));
    struct stat st = {};
    QVERIFY2(::lstat(stale.constData(), &st) != 0, stale.constData());
    QCOMPARE(::lstat(crosshairBytes.constData(), &st), 0);
    QCOMPARE(qint64(st.st_size), qint64(2000));
#else
    QSKIP("names by their bytes are a Unix matter");
#endif
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
