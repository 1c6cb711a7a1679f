/*
 * Checks what an install leaves on disk when its process is killed. Each test starts a helper
 * program that keeps installing two large bitmaps, kills it after a random delay, and looks at the
 * folders once it is gone. The first test is about the bytes of the crosshair, the second about
 * replacing one whose name is in another letter case, the third about staging files. The tests
 * share no state: each has its own temporary folder and its own fixed seed. VANTORI_CRASH_KILLS
 * sets the number of kills, of which the second and third tests take a third.
 */
#include "backup.h"
#include "crosshair.h"
#include "crosshairvariants.h"
#include "filereplace.h"
#include "fixture.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A process that installs crosshairs is killed at many moments; the
// crosshair file must be, every time, one of the files whole.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedInstallNeverLeavesAPartialCrosshair();
    void killedInstallOverAnotherLetterCaseLeavesACrosshair();
    void stagingFilesOfKilledRunsAreCleanedUp();
};

namespace {

// The staging files in `folder` and their bytes.
QStringList stagingFiles(const QString &folder, qint64 *bytes)
{
    // Adds to `bytes` and does not clear it, so that a caller can sum up several folders; it must
    // be set before the first call.
    QStringList found;
    for (const QString &name : fixture::entries(folder)) {
        // The program's own test of the name decides, so a player's file that merely begins like a
        // staging file is not counted.
        if (vantori::IsStagingFileName(name)) {
            found << name;
            *bytes += QFileInfo(folder + QLatin1Char('/') + name).size();
        }
    }
    return found;
}

} // namespace

void TestCrashSafety::killedInstallNeverLeavesAPartialCrosshair()
{
    // A value that is not a number reads as 0, which means no kills.
    const int kills = qEnvironmentVariableIsSet("VANTORI_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("VANTORI_CRASH_KILLS")
                          : 300;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.path() + QStringLiteral("/bitmaps");
    const QString base = dir.path() + QStringLiteral("/base");
    // The copies kept of each replaced crosshair go here, not beside the helper.
    const QString program = dir.path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(source));
    QVERIFY(QDir().mkpath(base));
    // The three contents differ in letter and in length (1024, 8388608 and 8392704 bytes), so a
    // file cut short, or one with parts of two, equals none of them.
    const QByteArray old = fixture::pattern('o', 1024);
    // The size makes a copy last long enough for a kill to land in the middle of it.
    const QByteArray first = fixture::pattern('a', qsizetype(8) * 1024 * 1024);
    const QByteArray second = fixture::pattern('b', qsizetype(8) * 1024 * 1024 + 4096);
    fixture::writeFile(source + QStringLiteral("/a.bmp"), first);
    fixture::writeFile(source + QStringLiteral("/b.bmp"), second);
    const QString crosshair = base + QStringLiteral("/h_reticle.bmp");
    // A kill before the first install is done must leave this file as it is.
    fixture::writeFile(crosshair, old);

    // Fixed seed: a failure can be replayed.
    QRandomGenerator random(20261222);
    // Reported at the end but not checked, since it depends on how fast the machine copies.
    int killedMidway = 0;
    // The base folder is not laid out anew: each run starts from the crosshair the last kill left
    // behind.
    for (int i = 0; i < kills; ++i) {
        QProcess loop;
        loop.start(QStringLiteral(INSTALL_LOOP_PATH),
                   {source, QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), base, program});
        // The delay is meant to count from a running helper, so its start is waited for first.
        QVERIFY2(loop.waitForStarted(), qPrintable(loop.errorString()));
        // The loop never ends by itself, so this waits the whole delay
        // unless it fails.
        const int delayMs = random.bounded(1, 120);
        // Running out of time is the expected outcome here. If the helper has ended, it failed,
        // and its standard error becomes the message.
        QVERIFY2(!loop.waitForFinished(delayMs), loop.readAllStandardError().constData());
        // A kill gives the helper no chance to tidy up after itself, as a crash would not.
        loop.kill();
        // kill() does not wait. Read before the helper is gone, the file could still be changing.
        QVERIFY(loop.waitForFinished());

        const QByteArray now = fixture::readFile(crosshair);
        const bool whole = now == old || now == first || now == second;
        QVERIFY2(whole,
                 qPrintable(QStringLiteral("kill %1 after %2 ms left %3 bytes").arg(i).arg(delayMs).arg(now.size())));
        const QStringList left = fixture::entries(base);
        // Anything beside the crosshair is a copy that was cut off: two names count as 1, the
        // crosshair alone as 0.
        killedMidway += left.size() > 1 ? 1 : 0;
        // Taken away so that the next turn counts its own leftovers alone; whether the program
        // clears them itself is the third test's subject.
        for (const QString &name : left) {
            if (name != QLatin1String("h_reticle.bmp"))
                QVERIFY(QFile::remove(base + QLatin1Char('/') + name));
        }
    }
    qInfo("%d kills, %d of them while a copy was under way", kills, killedMidway);
}

void TestCrashSafety::killedInstallOverAnotherLetterCaseLeavesACrosshair()
{
    // The old crosshair is H_Reticle.BMP; the install writes h_reticle.bmp
    // and only then removes it. Killed at any moment, the folder holds a
    // crosshair the game can read whole, under one name or both.
    const int kills = qEnvironmentVariableIsSet("VANTORI_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("VANTORI_CRASH_KILLS") / 3
                          : 100;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.path() + QStringLiteral("/bitmaps");
    const QString base = dir.path() + QStringLiteral("/base");
    const QString program = dir.path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(source));
    const QByteArray old = fixture::pattern('o', 1024);
    const QByteArray first = fixture::pattern('a', qsizetype(8) * 1024 * 1024);
    const QByteArray second = fixture::pattern('b', qsizetype(8) * 1024 * 1024 + 4096);
    fixture::writeFile(source + QStringLiteral("/a.bmp"), first);
    fixture::writeFile(source + QStringLiteral("/b.bmp"), second);

    // Another seed than in the first test, and fixed for the same reason.
    QRandomGenerator random(20261226);
    int bothNames = 0;
    int oldOnly = 0;
    for (int i = 0; i < kills; ++i) {
        // Every turn needs the old name again. After one whole install just h_reticle.bmp would be
        // left, and later turns would not meet the change of names. Removing the folder also
        // succeeds in the first turn, when there is none yet.
        QVERIFY(QDir(base).removeRecursively());
        QVERIFY(QDir().mkpath(base));
        fixture::writeFile(base + QStringLiteral("/H_Reticle.BMP"), old);
        QProcess loop;
        loop.start(QStringLiteral(INSTALL_LOOP_PATH),
                   {source, QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), base, program});
        QVERIFY2(loop.waitForStarted(), qPrintable(loop.errorString()));
        // 1 to 59 ms, about half the first test's range: the names change in the first install of
        // a run, so a late kill would miss it.
        const int delayMs = random.bounded(1, 60);
        QVERIFY2(!loop.waitForFinished(delayMs), loop.readAllStandardError().constData());
        loop.kill();
        QVERIFY(loop.waitForFinished());

        QStringList crosshairs;
        for (const QString &name : fixture::entries(base)) {
            // A staging file may well be cut short; the promise is about files the game would read
            // as its crosshair.
            if (!vantori::IsCrosshairFileName(name))
                continue;
            crosshairs << name;
            const QByteArray now = fixture::readFile(base + QLatin1Char('/') + name);
            QVERIFY2(now == old || now == first || now == second,
                     qPrintable(QStringLiteral("kill %1 after %2 ms left %3 of %4 bytes")
                                    .arg(i)
                                    .arg(delayMs)
                                    .arg(name)
                                    .arg(now.size())));
        }
        // The loop above accepts an empty folder, as it has nothing to compare there, so that case
        // needs a check of its own.
        QVERIFY2(!crosshairs.isEmpty(),
                 qPrintable(QStringLiteral("kill %1 after %2 ms left no crosshair").arg(i).arg(delayMs)));
        bothNames += crosshairs.size() > 1 ? 1 : 0;
        // Just the old name means that the kill came before the new file was in place.
        oldOnly += crosshairs == QStringList{QStringLiteral("H_Reticle.BMP")} ? 1 : 0;
    }
    qInfo("%d kills over H_Reticle.BMP: %d before the new crosshair was in place, %d with both names", kills, oldOnly,
          bothNames);
}

void TestCrashSafety::stagingFilesOfKilledRunsAreCleanedUp()
{
    const int kills = qEnvironmentVariableIsSet("VANTORI_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("VANTORI_CRASH_KILLS") / 3
                          : 100;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.path() + QStringLiteral("/bitmaps");
    const QString base = dir.path() + QStringLiteral("/base");
    const QString program = dir.path() + QStringLiteral("/program");
    QVERIFY(QDir().mkpath(source));
    QVERIFY(QDir().mkpath(base));
    fixture::writeFile(source + QStringLiteral("/a.bmp"), fixture::pattern('a', qsizetype(8) * 1024 * 1024));
    fixture::writeFile(source + QStringLiteral("/b.bmp"), fixture::pattern('b', qsizetype(8) * 1024 * 1024 + 4096));
    fixture::writeFile(base + QStringLiteral("/h_reticle.bmp"), fixture::pattern('o', 1024));
    // Files of the player's that only look like ours stay.
    const QStringList others{vantori::StagingPrefix() + QStringLiteral("notes.tmp"),
                             vantori::StagingPrefix() + QStringLiteral("0.tmp"),
                             QStringLiteral("vantori-staging-0000000000000.tmp")};
    // Laid before the first run, so that they go through every clean-up of the test.
    for (const QString &name : others)
        fixture::writeFile(base + QLatin1Char('/') + name, "the player's");
    // The same program folder the helper is given, so the folder worked out below is the one in
    // which it keeps the replaced crosshairs.
    const vantori::ProgramFolders folders{program, QString()};
    const QString backups = vantori::CrosshairBackupFolder(base, folders);

    QRandomGenerator random(20261224);
    int mostLeft = 0;
    qint64 mostBytes = 0;
    // Nothing is removed between the turns, unlike in the first test: if the runs did not clear
    // up, the count would grow past one.
    for (int i = 0; i < kills; ++i) {
        QProcess loop;
        loop.start(QStringLiteral(INSTALL_LOOP_PATH),
                   {source, QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), base, program});
        QVERIFY2(loop.waitForStarted(), qPrintable(loop.errorString()));
        QVERIFY2(!loop.waitForFinished(random.bounded(1, 120)), loop.readAllStandardError().constData());
        loop.kill();
        QVERIFY(loop.waitForFinished());
        // Each run clears what the one before it left, so what is left is
        // at most the one file the last run was writing.
        qint64 bytes = 0;
        // Staging files can lie in both folders, since the program writes the new crosshair in one
        // and the kept copy in the other.
        const int left = int(stagingFiles(base, &bytes).size() + stagingFiles(backups, &bytes).size());
        QVERIFY2(left <= 1, qPrintable(QStringLiteral("%1 staging files after kill %2").arg(left).arg(i)));
        mostLeft = qMax(mostLeft, left);
        mostBytes = qMax(mostBytes, bytes);
    }

    // One install in this process that nobody kills: after it not even the one file of the last
    // run may be left.
    const auto result = vantori::InstallThisCrosshair(source, QStringLiteral("a.bmp"), base, folders);
    QVERIFY2(result.ok, qPrintable(result.message));
    qint64 bytes = 0;
    QCOMPARE(stagingFiles(base, &bytes), QStringList());
    QCOMPARE(stagingFiles(backups, &bytes), QStringList());
    // Compared by content, so a file emptied or written over fails as well as one removed.
    for (const QString &name : others)
        QCOMPARE(fixture::readFile(base + QLatin1Char('/') + name), QByteArray("the player's"));
    // Whole megabytes: a full copy of b.bmp, 8392704 bytes, is given as 8.
    qInfo("%d kills: at most %d staging file (%lld MB) left after any of them, none after the next install", kills,
          mostLeft, mostBytes / (qint64(1024) * 1024));
}

// No window is shown, so the test does without a GUI application and can run where there is no
// display.
QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
