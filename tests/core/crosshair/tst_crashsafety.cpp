#include "backup.h"
#include "crosshair.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "fixture.h"
#include "programfolders.h"
#include "runfolders.h"
#include "safefile.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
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

// Starts the install loop over a.bmp and b.bmp of `folders` and kills it
// after `delayMs`: an empty string, or what went wrong.
QString killLoopAfter(const RunFolders &folders, int delayMs)
{
    QProcess loop;
    loop.start(QStringLiteral(INSTALL_LOOP_PATH), {folders.bitmaps(), QStringLiteral("a.bmp"), QStringLiteral("b.bmp"),
                                                   folders.base(), folders.program()});
    if (!loop.waitForStarted())
        return loop.errorString();
    // The loop never ends by itself, so this waits the whole delay unless
    // it fails.
    if (loop.waitForFinished(delayMs))
        return QStringLiteral("the install loop ended: ") + QString::fromLocal8Bit(loop.readAllStandardError());
    loop.kill();
    if (!loop.waitForFinished())
        return QStringLiteral("the install loop did not end when killed");
    return {};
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
    const RunFolders folders;
    QVERIFY(folders.isValid());
    const LoopBitmaps bitmaps;
    bitmaps.write(folders.bitmaps());
    const QString crosshair = folders.base() + QStringLiteral("/h_reticle.bmp");
    fixture::writeFile(crosshair, bitmaps.old);

    QRandomGenerator random(seed);
    int killedMidway = 0;
    for (int i = 0; i < kills; ++i) {
        const int delayMs = random.bounded(1, 120);
        const QString failure = killLoopAfter(folders, delayMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QByteArray now = fixture::readFile(crosshair);
        QVERIFY2(bitmaps.isOneOf(now),
                 qPrintable(QStringLiteral("kill %1 after %2 ms left %3 bytes").arg(i).arg(delayMs).arg(now.size())));
        const QStringList left = fixture::entries(folders.base());
        killedMidway += left.size() > 1 ? 1 : 0;
        for (const QString &name : left) {
            if (name != QLatin1String("h_reticle.bmp"))
                QVERIFY(QFile::remove(folders.base() + QLatin1Char('/') + name));
        }
    }
    qInfo("%d kills, %d of them while a copy was under way", kills, killedMidway);
    // Kills that all came before or between the copies would prove nothing:
    // one in six at least must land inside one (from a quarter to nearly
    // half do, three runs side by side).
    if (kills >= kFewestKillsToJudge)
        QVERIFY2(
            killedMidway * 6 >= kills,
            qPrintable(
                QStringLiteral("only %1 of %2 kills came while a copy was under way").arg(killedMidway).arg(kills)));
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
        const QString failure = killLoopAfter(folders, delayMs);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QStringList crosshairs;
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
        }
        QVERIFY2(!crosshairs.isEmpty(),
                 qPrintable(QStringLiteral("kill %1 after %2 ms left no crosshair").arg(i).arg(delayMs)));
        bothNames += crosshairs.size() > 1 ? 1 : 0;
        oldOnly += crosshairs == QStringList{QStringLiteral("H_Reticle.BMP")} ? 1 : 0;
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
