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
};

void TestCrashSafety::killedInstallNeverLeavesAPartialCrosshair()
{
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
    const QByteArray old = fixture::pattern('o', 1024);
    const QByteArray first = fixture::pattern('a', qsizetype(8) * 1024 * 1024);
    const QByteArray second = fixture::pattern('b', qsizetype(8) * 1024 * 1024 + 4096);
    fixture::writeFile(source + QStringLiteral("/a.bmp"), first);
    fixture::writeFile(source + QStringLiteral("/b.bmp"), second);
    const QString crosshair = base + QStringLiteral("/h_reticle.bmp");
    fixture::writeFile(crosshair, old);

    // Fixed seed: a failure can be replayed.
    QRandomGenerator random(20261222);
    int killedMidway = 0;
    for (int i = 0; i < kills; ++i) {
        QProcess loop;
        loop.start(QStringLiteral(INSTALL_LOOP_PATH),
                   {source, QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), base, program});
        QVERIFY2(loop.waitForStarted(), qPrintable(loop.errorString()));
        // The loop never ends by itself, so this waits the whole delay
        // unless it fails.
        const int delayMs = random.bounded(1, 120);
        QVERIFY2(!loop.waitForFinished(delayMs), loop.readAllStandardError().constData());
        loop.kill();
        QVERIFY(loop.waitForFinished());

        const QByteArray now = fixture::readFile(crosshair);
        const bool whole = now == old || now == first || now == second;
        QVERIFY2(whole,
                 qPrintable(QStringLiteral("kill %1 after %2 ms left %3 bytes").arg(i).arg(delayMs).arg(now.size())));
        const QStringList left = fixture::entries(base);
        killedMidway += left.size() > 1 ? 1 : 0;
        for (const QString &name : left) {
            if (name != QLatin1String("h_reticle.bmp"))
                QVERIFY(QFile::remove(base + QLatin1Char('/') + name));
        }
    }
    qInfo("%d kills, %d of them while a copy was under way", kills, killedMidway);
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
