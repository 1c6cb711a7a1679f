// The order in which an operation's names reach the disk, seen from
// vantori-cli's own system calls (flushlog.cpp preloaded into it): what a
// power cut between any two of them would leave. A kept copy's name is
// flushed before the crosshair's name is given to the new file or removed,
// the new file's bytes before the rename, the base folder after it.
#include "fixture.h"
#include "keptcopies.h"
#include "programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;

// Each row runs its preparing commands without the log, then one command with it, and reads the
// log as an ordered list of lines. A line is a call's name followed by its paths, separated by
// spaces: "fsync PATH", "unlink PATH", "rename FROM TO" or "link FROM TO". The checks compare
// positions in that list.
class TestFlushOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keptCopyIsOnDiskBeforeTheCrosshairChanges_data();
    void keptCopyIsOnDiskBeforeTheCrosshairChanges();

private:
    bool runCli(const QStringList &arguments, const QString &log);

    std::unique_ptr<QTemporaryDir> m_dir;
    // The folder that holds the program, not the path of the executable.
    QString m_program;
    QString m_base;
};

void TestFlushOrder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Logged paths are compared as plain text, so symbolic links in the temporary path are
    // resolved first to give one spelling for each file.
    const QString root = QFileInfo(m_dir->path()).canonicalFilePath();
    m_program = root + QStringLiteral("/program");
    m_base = root + QStringLiteral("/base");
    QVERIFY(QDir().mkpath(IniFolder(m_program)));
    QVERIFY(QDir().mkpath(m_base));
    QVERIFY(QFile::copy(QStringLiteral(VANTORI_CLI_PATH), m_program + QStringLiteral("/vantori-cli")));
    // Names the base folder for the program, as the commands in the rows pass no --base.
    fixture::writeFile(IniFolder(m_program) + QStringLiteral("startup.vtr"),
                       '"' + QFile::encodeName(m_base) + "\"\r\n");
    // Makes a.bmp and b.bmp of 5000 bytes, and large-a.bmp and large-b.bmp of 2 MiB (2097152
    // bytes). Two tags are enough to make one file the current crosshair and the other its
    // replacement.
    for (char tag = 'a'; tag <= 'b'; ++tag) {
        fixture::writeFile(root + QLatin1Char('/') + QLatin1Char(tag) + QStringLiteral(".bmp"),
                           fixture::pattern(tag, 5000));
        // Large enough that its copy is kept beside the new file's write.
        fixture::writeFile(root + QStringLiteral("/large-") + QLatin1Char(tag) + QStringLiteral(".bmp"),
                           fixture::pattern(tag, qsizetype(2) * 1024 * 1024));
    }
}

void TestFlushOrder::cleanup()
{
    m_dir.reset();
}

// Runs the program's copy with the log preloaded (into `log`, when not
// empty); true when it succeeded.
bool TestFlushOrder::runCli(const QStringList &arguments, const QString &log)
{
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString root = QFileInfo(m_program).path();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    // The preparing runs pass an empty name and go unlogged, so the log holds the events of the
    // watched command alone.
    if (!log.isEmpty()) {
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VANTORI_FLUSHLOG_PATH));
        environment.insert(QStringLiteral("VANTORI_FLUSH_LOG"), log);
        // A sanitizer's runtime would otherwise insist on coming first.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    }
    cli.setProcessEnvironment(environment);
    // The bitmaps lie here, which lets the rows name them without a path.
    cli.setWorkingDirectory(root);
    cli.start(m_program + QStringLiteral("/vantori-cli"), QStringList{QStringLiteral("--quiet")} + arguments);
    // The exit code means something only after a normal exit, so a timeout and a crash are ruled
    // out first. The program's error text goes to the test output, since the caller sees only
    // false.
    if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
        qWarning("vantori-cli %s: %s", qPrintable(arguments.join(u' ')), cli.readAllStandardError().constData());
        return false;
    }
    return true;
}

void TestFlushOrder::keptCopyIsOnDiskBeforeTheCrosshairChanges_data()
{
    // Several commands share one flat list, with a lone ";" between them.
    QTest::addColumn<QStringList>("before"); // commands run first, not watched
    QTest::addColumn<QStringList>("watched");
    QTest::addColumn<bool>("keeps");   // a copy is kept (made or renamed the newest)
    QTest::addColumn<bool>("removes"); // the crosshair is removed, not replaced

    // install("a") gives: --force install a.bmp.
    const auto install = [](const char *tag) {
        // Their content is no bitmap the game could read: --force.
        return QStringList{QStringLiteral("--force"), QStringLiteral("install"),
                           QLatin1String(tag) + QStringLiteral(".bmp")};
    };
    QTest::newRow("first install, nothing to keep") << QStringList() << install("a") << false << false;
    QTest::newRow("the crosshair kept as a new copy") << install("a") << install("b") << true << false;
    // After a, b and a again, the crosshair is a and a copy of a was already kept when b went in.
    // Installing b must then give that older copy a new name, and the rename needs the same flush
    // as a new copy.
    QTest::newRow("an older copy of it renamed the newest")
        << (install("a") + QStringList{QStringLiteral(";")} + install("b") + QStringList{QStringLiteral(";")}
            + install("a"))
        << install("b") << true << false;
    QTest::newRow("a large crosshair kept beside the write")
        << install("large-a") << install("large-b") << true << false;
    QTest::newRow("an older copy of a large one renamed beside the write")
        << (install("large-a") + QStringList{QStringLiteral(";")} + install("large-b")
            + QStringList{QStringLiteral(";")} + install("large-a"))
        << install("large-b") << true << false;
    // The crosshair is b when the restore begins, so b has to be kept before the older one takes
    // its place.
    QTest::newRow("restored") << (install("a") + QStringList{QStringLiteral(";")} + install("b"))
                              << QStringList{QStringLiteral("restore")} << true << false;
    // Here the crosshair's name disappears without a successor, so the change looked for is an
    // unlink and there is no new file to flush.
    QTest::newRow("removed for the default") << (install("a") + QStringList{QStringLiteral(";")} + install("b"))
                                             << QStringList{QStringLiteral("default")} << true << true;
}

void TestFlushOrder::keptCopyIsOnDiskBeforeTheCrosshairChanges()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, watched);
    QFETCH(bool, keeps);
    QFETCH(bool, removes);
    // Joining and splitting again separates the commands: "--force install a.bmp ; --force install
    // b.bmp" becomes two. This holds only while no argument contains a space. An empty list gives
    // no command at all.
    const QString joined = before.join(u' ');
    for (const QString &command : joined.split(QStringLiteral(" ; "), Qt::SkipEmptyParts))
        QVERIFY(runCli(command.split(u' '), QString()));
    const QString log = m_dir->path() + QStringLiteral("/flush.log");
    QVERIFY(runCli(watched, log));
    const QStringList events = QString::fromUtf8(fixture::readFile(log)).split(u'\n', Qt::SkipEmptyParts);

    const QString crosshair = m_base + QStringLiteral("/h_reticle.bmp");
    // Cleaned of a trailing slash, because it is compared with QFileInfo::path(), which has none,
    // and with the path in an fsync line.
    const QString keptFolder = QDir::cleanPath(CrosshairBackupFolder(m_base, {m_program, QString()}));
    // Counts a removal of the crosshair or a rename onto it. The space before the path makes the
    // whole last field match, not just the end of a longer path.
    const auto isCrosshairChange = [&](const QString &event) {
        return event == QStringLiteral("unlink ") + crosshair
               || (event.startsWith(QStringLiteral("rename ")) && event.endsWith(u' ' + crosshair));
    };
    // The last field is the new name. It must lie directly in the kept folder, and either a rename
    // or a hard link may have put it there.
    const auto isKeptCopy = [&](const QString &event) {
        const QString to = event.section(u' ', -1);
        return (event.startsWith(QStringLiteral("rename ")) || event.startsWith(QStringLiteral("link ")))
               && QFileInfo(to).path() == keptFolder
               && QFileInfo(to).fileName().startsWith(QStringLiteral("h_reticle-"));
    };
    // Stops at the first change, the moment from which the old crosshair is no longer under its
    // name.
    qsizetype change = -1;
    for (qsizetype i = 0; i < events.size() && change < 0; ++i) {
        if (isCrosshairChange(events.at(i)))
            change = i;
    }
    QVERIFY2(change >= 0, qPrintable(QStringLiteral("the crosshair never changed:\n") + events.join(u'\n')));
    // Also fails a replacement that unlinks the old crosshair before renaming the new one, since
    // the unlink would be found first.
    QCOMPARE(events.value(change).startsWith(QStringLiteral("unlink ")), removes);

    // Only names given before the change count; a copy kept afterwards would leave a gap in which
    // a power cut loses the old crosshair.
    qsizetype lastKept = -1;
    for (qsizetype i = 0; i < change; ++i) {
        if (isKeptCopy(events.at(i)))
            lastKept = i;
    }
    QVERIFY2((lastKept >= 0) == keeps, qPrintable(events.join(u'\n')));
    if (keeps) {
        // Takes the events strictly between the two: with the copy at 3 and the change at 7,
        // mid(4, 3) gives events 4 to 6. A flush of the folder from before the new name does not
        // count, as it could not have covered that name.
        const QStringList between = events.mid(lastKept + 1, change - lastKept - 1);
        QVERIFY2(between.contains(QStringLiteral("fsync ") + keptFolder),
                 qPrintable(QStringLiteral("the kept copy's folder is not flushed between its new name and the "
                                           "crosshair's change:\n")
                            + events.join(u'\n')));
    }
    if (!removes) {
        // The second field of "rename FROM TO", the temporary name under which the new bytes were
        // written. Without an earlier flush, the crosshair's name could survive a power cut with
        // incomplete content.
        const QString staged = events.value(change).section(u' ', 1, 1);
        QVERIFY2(events.mid(0, change).contains(QStringLiteral("fsync ") + staged),
                 qPrintable(QStringLiteral("the new file is not flushed before it is renamed:\n")
                            + events.join(u'\n')));
    }
    // Applies to replacement and removal alike: both alter the base folder's entries, which need a
    // flush of the folder itself.
    QVERIFY2(events.mid(change + 1).contains(QStringLiteral("fsync ") + m_base),
             qPrintable(QStringLiteral("the base folder is not flushed after the change:\n") + events.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestFlushOrder)
#include "tst_flushorder.moc"
