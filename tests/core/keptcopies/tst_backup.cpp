/*
 * Runs the crosshair install, default and restore operations against real files in a temporary
 * folder, then checks the installed bitmap, the copies kept of what was replaced and what is left
 * on disk. The table-driven tests describe a history as step strings: run() turns a step into an
 * operation or hands it to arrange(), which changes mounts and files, and the last step is the one
 * judged. Bitmaps are read back as letters, so "ba" means two kept copies, b newer than a. A
 * failed operation has to leave the whole temporary folder as it was. The remaining tests call the
 * operations directly to check names, times, links, pruning and permission bits.
 */
#include "backup.h"
#include "crosshair.h"
#include "filereplace.h"
#include "fixture.h"
#include "keptcopyindex.h"
#include "programfolders.h"
#include "systemreason.h"
#include "tempmount.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace vantori;

namespace {

// Every bitmap the steps install is named by one letter and filled with it.
// m and n are large enough that their copies are kept beside the new
// file's write.
QByteArray content(char tag)
{
    // Tags up to l give 2000 bytes; m and later give 1536 * 1024 = 1572864 bytes. That includes z,
    // which some tests write as a copy that no install step could have produced.
    return fixture::pattern(tag, tag >= 'm' ? qsizetype(1536) * 1024 : 2000);
}

} // namespace

// Qt Test calls init() and cleanup() around each run of a test function, once per data row, so
// rows share no files or mounts. The _data functions run before init(), when m_dir is not set, so
// they cannot use the folder paths.
class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void steps_data();
    void steps();
    void outcome_data();
    void outcome();
    void copyIsNamedByTheTimeItWasKept();
    void newCopyFollowsACopyNamedLater_data();
    void newCopyFollowsACopyNamedLater();
    void pruningLeavesOtherFilesAlone();
    void takenNameIsNeverReplaced();
    void linkedCrosshairIsKeptAsALink_data();
    void linkedCrosshairIsKeptAsALink();
    void keptCopyIsNoMoreReadableThanItsCrosshair_data();
    void keptCopyIsNoMoreReadableThanItsCrosshair();
    void copyNamedForTheLastMomentIsOrderedAndPruned();
    void ownFoldersAndRecordAreNeverEveryonesUnderUmask000();

private:
    // Reports success for any step that is not an operation, even if arranging it failed, so
    // callers must also look at m_skipReason and QTest::currentTestFailed().
    ResultOf<CrosshairChange> run(const QString &step);
    void arrange(const QString &step);
    QString crosshairTag() const;
    static QString tagOf(const QString &path);
    QString backupTags() const;
    QMap<QString, QByteArray> snapshot() const;
    void verifyBackupFolder() const;
    QString crosshair() const { return m_base + QStringLiteral("/h_reticle.bmp"); }
    // The base folder's own kept copies' folder, without a separator.
    QString backupFolder() const { return CrosshairBackupFolder(m_base, m_folders).chopped(1); }
    // The names in it, the record of the copies left out.
    QStringList backupEntries() const;
    void mount(const QString &folder);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Kept in the order mounted: cleanup() unmounts from the back, "fill ini" acts on the first
    // and the read-only steps on the last.
    std::vector<std::unique_ptr<TempMount>> m_mounts;
    QString m_skipReason; // set when the machine lacks what a step needs
    QString m_source;
    QString m_base;
    QString m_program;
    ProgramFolders m_folders; // the ini folder in m_program, with no user settings folder
};

void TestBackup::init()
{
    // Replaced for each row; the paths below are all built from it, so it has to be made and
    // checked first.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = m_dir->path() + QStringLiteral("/bitmaps");
    m_base = m_dir->path() + QStringLiteral("/Tribes/base");
    m_program = m_dir->path() + QStringLiteral("/program");
    m_folders = {m_program, QString()};
    QVERIFY(QDir().mkpath(m_source));
    QVERIFY(QDir().mkpath(m_base));
    // Writes a.bmp to n.bmp, the same range tagOf() and backupTags() search. A letter added here
    // has to be added in both, or its bitmap reads back as "?".
    for (char tag = 'a'; tag <= 'n'; ++tag)
        fixture::writeFile(m_source + QLatin1Char('/') + QLatin1Char(tag) + QStringLiteral(".bmp"), content(tag));
}

void TestBackup::cleanup()
{
    while (!m_mounts.empty())
        m_mounts.pop_back(); // the last made first: mounts may nest
    // The mount points lie inside this folder, so it can be deleted only after the loop above has
    // unmounted them.
    m_dir.reset();
    m_skipReason.clear();
}

// Mounting hides whatever the folder already held, so a mount step belongs before the steps that
// put files there. A machine that cannot mount is recorded in m_skipReason instead of failing the
// test here.
void TestBackup::mount(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    m_mounts.push_back(std::make_unique<TempMount>(folder, 64 * 1024));
    if (!m_mounts.back()->isMounted())
        m_skipReason = m_mounts.back()->error();
}

// Operations return their result; anything else changes the machine.
ResultOf<CrosshairChange> TestBackup::run(const QString &step)
{
    // The last character of the step is the letter, so "install c" installs c.bmp from the source
    // folder.
    if (step.startsWith(QLatin1String("install ")))
        return InstallThisCrosshair(m_source, step.back() + QStringLiteral(".bmp"), m_base, m_folders);
    if (step == QLatin1String("default"))
        return InstallDefaultCrosshair(m_base, m_folders);
    if (step == QLatin1String("restore"))
        return RestorePreviousCrosshair(m_base, m_folders);
    // The checks inside arrange() return from arrange() alone, so control comes back here and
    // success is returned whatever happened there.
    arrange(step);
    return ResultOf<CrosshairChange>::success({});
}

// Changes the surroundings of the operations without calling them. Steps that act on a mount rely
// on an earlier step having made it.
void TestBackup::arrange(const QString &step)
{
    if (step == QLatin1String("ini on tmpfs")) {
        mount(m_program + QStringLiteral("/ini"));
    } else if (step.startsWith(QLatin1String("ini on a stick, "))) {
        // A portable copy on a FAT or exFAT stick: no permission bits, no
        // hard links, no rename that refuses to replace.
        const QString ini = m_program + QStringLiteral("/ini");
        QVERIFY(QDir().mkpath(ini));
        // The last word of the step names the file system, so "ini on a stick, exfat" mounts an
        // exfat image.
        m_mounts.push_back(std::make_unique<TempMount>(ini, TempMount::FuseImage{step.section(u' ', -1)}));
        if (!m_mounts.back()->isMounted())
            m_skipReason = m_mounts.back()->error();
    } else if (step == QLatin1String("base on tmpfs")) {
        mount(m_base);
    } else if (step == QLatin1String("fill ini")) {
        // The folder is made before the disk is filled because a first install keeps nothing and
        // so may not have created it. The next operation then fails on writing the copy, and the
        // folder is already part of the snapshot it is compared with.
        QVERIFY(QDir().mkpath(backupFolder()));
        QVERIFY(m_mounts.front()->fill());
    } else if (step == QLatin1String("ini read-only") || step == QLatin1String("base read-only")) {
        // Both names do the same thing, acting on the mount made last; the step text only tells
        // the reader which folder that is.
        QVERIFY(m_mounts.back()->makeReadOnly());
    } else if (step.startsWith(QLatin1String("by hand "))) {
        // A crosshair the player had before Vantori.
        fixture::writeFile(crosshair(), content(step.back().toLatin1()));
    } else if (step == QLatin1String("backup folder is a file")) {
        // Any copies kept so far go with the folder, which is why the rows using this step expect
        // no backups afterwards.
        QVERIFY(QDir(backupFolder()).removeRecursively());
        fixture::writeFile(backupFolder(), "not a folder");
    } else {
        // A misspelt step in a table fails the row; otherwise it would pass as a step that did
        // nothing.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

// The letter of the installed crosshair, empty when there is none.
QString TestBackup::crosshairTag() const
{
    return tagOf(crosshair());
}

// The letter of the bitmap the file holds, empty when there is no file.
QString TestBackup::tagOf(const QString &path)
{
    // exists() follows links, so a link that leads nowhere also counts as no file.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    const QByteArray now = fixture::readFile(path);
    for (char tag = 'a'; tag <= 'n'; ++tag) {
        if (now == content(tag))
            return QString(QLatin1Char(tag));
    }
    // Tells a file with unknown content apart from no file at all, so a damaged or half-written
    // crosshair cannot pass for a missing one.
    return QStringLiteral("?");
}

// The letters of the kept copies, newest first; ">" for a kept link.
QString TestBackup::backupTags() const
{
    QString tags;
    // Keeps the order CrosshairBackups() returns, so the string checks order as well as content.
    for (const QString &path : CrosshairBackups(m_base, m_folders)) {
        // A kept link is not followed: it may lead to a device.
        if (QFileInfo(path).isSymLink()) {
            tags += QLatin1Char('>');
            continue;
        }
        const QByteArray kept = fixture::readFile(path);
        // Stays "?" for content outside a to n, such as the z copies some tests write by hand.
        QChar tag = QLatin1Char('?');
        for (char c = 'a'; c <= 'n'; ++c) {
            if (kept == content(c))
                tag = QLatin1Char(c);
        }
        tags += tag;
    }
    return tags;
}

// Every file and folder under the temporary folder, with its content.
QMap<QString, QByteArray> TestBackup::snapshot() const
{
    QMap<QString, QByteArray> files;
    // Hidden and System bring in dot files and dangling links, so a leftover of either kind shows
    // up in a comparison.
    QDirIterator it(m_dir->path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders get a fixed marker as content, so one that appears or vanishes changes the map
        // even when it is empty.
        files.insert(path, it.fileInfo().isDir() ? QByteArray("<folder>") : fixture::readFile(path));
    }
    return files;
}

QStringList TestBackup::backupEntries() const
{
    // The record and its spare may or may not exist yet; removeOne() does nothing for a name that
    // is not there.
    QStringList names = fixture::entries(backupFolder());
    names.removeOne(KeptCopyIndexName());
    names.removeOne(KeptCopyIndexSpareName());
    return names;
}

// The backup folder holds the listed copies and nothing else, named by
// time, newest first.
void TestBackup::verifyBackupFolder() const
{
    const QStringList backups = CrosshairBackups(m_base, m_folders);
    QStringList names;
    for (const QString &path : backups) {
        // path() gives no trailing separator, so it is compared with backupFolder(), which has it
        // cut off.
        QCOMPARE(QFileInfo(path).path(), backupFolder());
        names << QFileInfo(path).fileName();
    }
    QStringList onDisk = backupEntries();
    // The digits in the names have fixed widths, so sorting them as text, largest first, also
    // sorts them by time, newest first. The comparison below therefore catches a stray file, a
    // missing copy and a wrong order at once.
    std::sort(onDisk.begin(), onDisk.end(), std::greater<QString>());
    QCOMPARE(onDisk, names);

    // Date, time of day and milliseconds, as in h_reticle-20240131-120000-005.bmp.
    const QRegularExpression format(QStringLiteral("^h_reticle-\\d{8}-\\d{6}-\\d{3}\\.bmp$"));
    for (qsizetype i = 0; i < backups.size(); ++i) {
        QVERIFY2(format.match(names.at(i)).hasMatch(), qPrintable(names.at(i)));
        // Strictly later, so two copies kept within the same millisecond must still get different
        // times.
        if (i > 0)
            QVERIFY(CrosshairBackupTime(backups.at(i - 1)) > CrosshairBackupTime(backups.at(i)));
    }
}

// A row lists the steps, whether the last one succeeds, a part of its message, and then the
// installed letter and the kept letters. Every step before the last is preparation and has to
// succeed.
void TestBackup::steps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("crosshair");
    QTest::addColumn<QString>("backups");

    // One install step per letter, so "ab" becomes "install a", "install b".
    const auto installs = [](const QString &tags) {
        QStringList steps;
        for (const QChar tag : tags)
            steps << QStringLiteral("install ") + tag;
        return steps;
    };
    const QString none;

    QTest::newRow("first install keeps nothing")
        << installs(QStringLiteral("a")) << true << none << QStringLiteral("a") << none;
    QTest::newRow("replacing keeps the old one")
        << installs(QStringLiteral("ab")) << true << none << QStringLiteral("b") << QStringLiteral("a");
    // The second b replaces the first, which is kept, giving "ba". The third finds b already the
    // newest copy, so nothing is added.
    QTest::newRow("identical copy not kept twice")
        << installs(QStringLiteral("abbb")) << true << none << QStringLiteral("b") << QStringLiteral("ba");
    // Twelve installs replace eleven crosshairs, a to k. With a limit of ten the oldest, a, is
    // dropped and k down to b remain.
    QTest::newRow("eleven replacements keep ten") << installs(QStringLiteral("abcdefghijkl")) << true << none
                                                  << QStringLiteral("l") << QStringLiteral("kjihgfedcb");
    QTest::newRow("default removal keeps the old one")
        << installs(QStringLiteral("a")) + QStringList{QStringLiteral("default")} << true << none << none
        << QStringLiteral("a");
    QTest::newRow("default with none installed keeps nothing")
        << QStringList{QStringLiteral("default")} << true << none << none << none;
    // Restoring keeps the replaced b and leaves the copy of a where it was, so both are listed
    // afterwards.
    QTest::newRow("restore") << installs(QStringLiteral("ab")) + QStringList{QStringLiteral("restore")} << true << none
                             << QStringLiteral("a") << QStringLiteral("ba");
    // After the first restore a is installed and the copies are "ba". The second puts b back and
    // renews the older copy of a as the newest, giving "ab".
    QTest::newRow("restore twice swaps back")
        << installs(QStringLiteral("ab")) + QStringList{QStringLiteral("restore"), QStringLiteral("restore")} << true
        << none << QStringLiteral("b") << QStringLiteral("ab");
    // Each switch after the first few renews a copy that exists: the copies go "a", "ba", "cba",
    // "bca", "cba" and so on. If each replacement added a copy instead, twelve of them would push
    // the player's own a past the limit of ten.
    QTest::newRow("switching between two keeps the one from before")
        << QStringList{QStringLiteral("by hand a")} + installs(QStringLiteral("bcbcbcbcbcbc")) << true << none
        << QStringLiteral("c") << QStringLiteral("bca");
    // The same alternation through restore. From c with "ba", one restore gives b with "cba", the
    // next c with "bca"; twelve is even, so it ends on c.
    QTest::newRow("restoring back and forth keeps the one from before")
        << QStringList{QStringLiteral("by hand a")} + installs(QStringLiteral("bc"))
               + QStringList(12, QStringLiteral("restore"))
        << true << none << QStringLiteral("c") << QStringLiteral("bca");
    // The copies are "ba" with b installed. Putting the newest back would change nothing visible,
    // so the search goes on to a.
    QTest::newRow("restore passes over a copy of the installed one")
        << installs(QStringLiteral("abb")) + QStringList{QStringLiteral("restore")} << true << none
        << QStringLiteral("a") << QStringLiteral("ba");
    QTest::newRow("restore after default")
        << installs(QStringLiteral("a")) + QStringList{QStringLiteral("default"), QStringLiteral("restore")} << true
        << none << QStringLiteral("a") << QStringLiteral("a");
    QTest::newRow("restore with nothing kept")
        << installs(QStringLiteral("a")) + QStringList{QStringLiteral("restore")} << false
        << QStringLiteral("No earlier crosshair has been kept in ") << QStringLiteral("a") << none;
    // Installing a over a keeps a copy, but it equals the installed crosshair. The message differs
    // from the one for an empty folder, since something has been kept.
    QTest::newRow("restore when every copy is the installed one")
        << installs(QStringLiteral("aa")) + QStringList{QStringLiteral("restore")} << false
        << QStringLiteral("is the one installed now, so there is nothing to restore") << QStringLiteral("a")
        << QStringLiteral("a");
    QTest::newRow("backup folder's place taken by a file")
        << installs(QStringLiteral("ab"))
               + QStringList{QStringLiteral("backup folder is a file"), QStringLiteral("install c")}
        << false << QStringLiteral("so it was left as it was: ") << QStringLiteral("b") << none;
    // The crosshair being replaced here is n, large enough to be copied alongside the new file's
    // write, so this covers the failure on that path; the row above covers the small one.
    QTest::newRow("backup folder's place taken by a file, a large crosshair")
        << installs(QStringLiteral("mn"))
               + QStringList{QStringLiteral("backup folder is a file"), QStringLiteral("install c")}
        << false << QStringLiteral("so it was left as it was: ") << QStringLiteral("n") << none;
    // The kept copies are on the full disk and the base folder is not, so the new crosshair could
    // have been written. It must still be refused, because b could not be kept first.
    QTest::newRow("ini on a full disk") << QStringList{QStringLiteral("ini on tmpfs")} + installs(QStringLiteral("ab"))
                                               + QStringList{QStringLiteral("fill ini"), QStringLiteral("install c")}
                                        << false << QStringLiteral("so it was left as it was: No space left on device")
                                        << QStringLiteral("b") << QStringLiteral("a");
    QTest::newRow("ini on a read-only mount")
        << QStringList{QStringLiteral("ini on tmpfs")} + installs(QStringLiteral("ab"))
               + QStringList{QStringLiteral("ini read-only"), QStringLiteral("install c")}
        << false << QStringLiteral("so it was left as it was: Read-only file system") << QStringLiteral("b")
        << QStringLiteral("a");
    // The same three scenarios on both file systems: replace, remove and restore.
    for (const char *stick : {"exfat", "vfat"}) {
        const QString mounted = QStringLiteral("ini on a stick, ") + QLatin1String(stick);
        QTest::newRow(qPrintable(QStringLiteral("portable copy on %1 keeps copies").arg(QLatin1String(stick))))
            << QStringList{mounted} + installs(QStringLiteral("abc")) << true << none << QStringLiteral("c")
            << QStringLiteral("ba");
        QTest::newRow(
            qPrintable(QStringLiteral("portable copy on %1 removes, keeping a copy").arg(QLatin1String(stick))))
            << QStringList{mounted} + installs(QStringLiteral("ab")) + QStringList{QStringLiteral("default")} << true
            << none << none << QStringLiteral("ba");
        QTest::newRow(qPrintable(QStringLiteral("portable copy on %1 restores").arg(QLatin1String(stick))))
            << QStringList{mounted} + installs(QStringLiteral("ab")) + QStringList{QStringLiteral("restore")} << true
            << none << QStringLiteral("a") << QStringLiteral("ba");
    }
    // Only one install comes before the disk fills, so no copy exists yet and a stays the
    // installed crosshair.
    QTest::newRow("failed backup stops default removal")
        << QStringList{QStringLiteral("ini on tmpfs"), QStringLiteral("install a"), QStringLiteral("fill ini"),
                       QStringLiteral("default")}
        << false << QStringLiteral("No space left on device") << QStringLiteral("a") << none;
    QTest::newRow("failed backup stops restore")
        << QStringList{QStringLiteral("ini on tmpfs")} + installs(QStringLiteral("ab"))
               + QStringList{QStringLiteral("fill ini"), QStringLiteral("restore")}
        << false << QStringLiteral("No space left on device") << QStringLiteral("b") << QStringLiteral("a");
    // Here the ini folder can be written and the base folder cannot: a can be copied, but not
    // replaced. The comparison of snapshots then requires that no folder made for the copy is
    // left.
    QTest::newRow("failed first replacement leaves no kept copies' folder")
        << QStringList{QStringLiteral("base on tmpfs"), QStringLiteral("by hand a"), QStringLiteral("base read-only"),
                       QStringLiteral("install c")}
        << false << QStringLiteral("Read-only file system") << QStringLiteral("a") << none;
    // Keeping b would succeed, since its folder is writable, yet the replacement fails. The list
    // must be back to "a", as b is still installed.
    QTest::newRow("failed replacement withdraws its copy")
        << QStringList{QStringLiteral("base on tmpfs")} + installs(QStringLiteral("ab"))
               + QStringList{QStringLiteral("base read-only"), QStringLiteral("install c")}
        << false << QStringLiteral("Read-only file system") << QStringLiteral("b") << QStringLiteral("a");
}

void TestBackup::steps()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, crosshair);
    QFETCH(QString, backups);

    // Stops before the last step, which is run on its own below.
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        const ResultOf<CrosshairChange> result = run(steps.at(i));
        // Checked before the failure tests, so a machine without the needed mount skips the row.
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
        // A check that failed inside arrange() has only marked the test as failed, so the row has
        // to be ended here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(result.ok, qPrintable(steps.at(i) + QStringLiteral(": ") + result.message));
    }

    // Taken after all the preparation, so that a difference can come only from the step being
    // judged.
    const QMap<QString, QByteArray> before = snapshot();
    const ResultOf<CrosshairChange> result = run(steps.back());
    QVERIFY2(result.ok == ok, qPrintable(result.message));
    // A part of the message is enough, because the rest may hold paths that change from run to
    // run. Rows that expect success pass an empty text, which any message contains.
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QCOMPARE(crosshairTag(), crosshair);
    QCOMPARE(backupTags(), backups);
    if (ok)
        verifyBackupFolder();
    else
        QCOMPARE(snapshot(), before);
}

// Steps are written in short form here, a single letter standing for an install. The remaining
// columns describe the result the last step returns.
void TestBackup::outcome_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("kept");     // the letter of the copy the last step says it kept
    QTest::addColumn<bool>("removed");     // whether it says it removed the crosshair
    QTest::addColumn<QString>("restored"); // the letter of the copy it says it put back

    const auto steps = [](const char *list) { return QString::fromLatin1(list).split(u' '); };
    const QString none;
    QTest::newRow("first install") << steps("a") << none << false << none;
    QTest::newRow("install over another") << steps("a b") << QStringLiteral("a") << false << none;
    QTest::newRow("install over one already kept") << steps("a b b b") << none << false << none;
    // The copies go "a", "ba", then "ab": the last install moves a from second place to newest, so
    // it reports a as kept. In the row above, b was already the newest, so none is reported.
    QTest::newRow("install over one kept earlier renews it")
        << steps("a b a b") << QStringLiteral("a") << false << none;
    QTest::newRow("default") << steps("a default") << QStringLiteral("a") << true << none;
    QTest::newRow("default with none installed") << steps("default") << none << false << none;
    // The crosshair is removed, but b is already the newest copy, so no newly kept one is named. A
    // missing kept copy is therefore not a sign that nothing was replaced.
    QTest::newRow("default over one already kept") << steps("a b b default") << none << true << none;
    QTest::newRow("restore") << steps("a b restore") << QStringLiteral("b") << false << QStringLiteral("a");
    QTest::newRow("restore passing over a copy of the installed one")
        << steps("a b b restore") << none << false << QStringLiteral("a");
    // Nothing is installed when the restore runs, so there is nothing to keep.
    QTest::newRow("restore after default") << steps("a default restore") << none << false << QStringLiteral("a");
}

// What the operations say they did matches what they did: the copy they
// name is the newest kept, and holds what was replaced.
void TestBackup::outcome()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, kept);
    QFETCH(bool, removed);
    QFETCH(QString, restored);

    // A one-character step is expanded to an install; "default" and "restore" pass through
    // unchanged.
    const auto perform = [&](const QString &step) {
        return step.size() == 1 ? run(QStringLiteral("install ") + step) : run(step);
    };
    for (qsizetype i = 0; i + 1 < steps.size(); ++i)
        QVERIFY(perform(steps.at(i)).ok);
    const ResultOf<CrosshairChange> result = perform(steps.back());
    QVERIFY2(result.ok, qPrintable(result.message));

    // A result without a kept copy has an empty path, which tagOf() turns into an empty letter.
    QCOMPARE(tagOf(result.value.keptCopy), kept);
    if (!kept.isEmpty())
        QCOMPARE(result.value.keptCopy, CrosshairBackups(m_base, m_folders).first());
    QCOMPARE(result.value.removed, removed);
    QCOMPARE(tagOf(result.value.restoredFrom), restored);
    // Restoring puts back the content without using up the copy, so its path must still be listed.
    if (!restored.isEmpty())
        QVERIFY(CrosshairBackups(m_base, m_folders).contains(result.value.restoredFrom));
}

void TestBackup::copyIsNamedByTheTimeItWasKept()
{
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_base, m_folders).ok);
    // The name holds milliseconds; the clock is read to the same grain.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), m_base, m_folders).ok);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    const QStringList backups = CrosshairBackups(m_base, m_folders);
    // The first install had nothing to replace, so the one copy is of a, kept between the two
    // clock readings.
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first(), CrosshairBackupFolder(m_base, m_folders) + QFileInfo(backups.first()).fileName());
    const QDateTime kept = CrosshairBackupTime(backups.first());
    QVERIFY2(kept >= before && kept <= after, qPrintable(kept.toString(Qt::ISODateWithMs)));
    // A path that is not named like a kept copy gives an invalid time, not some default date.
    QVERIFY(!CrosshairBackupTime(m_source + QStringLiteral("/a.bmp")).isValid());
}

void TestBackup::newCopyFollowsACopyNamedLater_data()
{
    QTest::addColumn<qint64>("aheadSecs"); // how far ahead of the clock the earlier copy is named
    QTest::addColumn<bool>("followed");    // whether the next copy is named just after it
    // A clock set back a little after a copy was kept must not put the next
    // copy behind it.
    QTest::newRow("a clock set back by a minute") << qint64(60) << true;
    // One that was years out must not give every later copy its year.
    QTest::newRow("a copy named for 2099")
        << QDateTime::currentDateTimeUtc().secsTo(QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59, 999), Qt::UTC))
        << false;
}

void TestBackup::newCopyFollowsACopyNamedLater()
{
    QFETCH(qint64, aheadSecs);
    QFETCH(bool, followed);
    QVERIFY(QDir().mkpath(backupFolder()));
    // The name is built from the current clock, so the copy lies in the future by aheadSecs when
    // the installs run.
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(aheadSecs);
    const QString later = backupFolder() + QLatin1Char('/') + CrosshairBackupName(ahead);
    // z matches none of the source bitmaps, so this copy cannot be taken for an earlier copy of a
    // and renewed.
    fixture::writeFile(later, content('z'));
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_base, m_folders).ok);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), m_base, m_folders).ok);
    const QDateTime after = QDateTime::currentDateTimeUtc();

    QString copyOfA;
    // Found by excluding the planted copy, since its place in the list depends on the row: first
    // when the time is followed, second otherwise.
    for (const QString &path : CrosshairBackups(m_base, m_folders)) {
        if (path != later)
            copyOfA = path;
    }
    QCOMPARE(CrosshairBackups(m_base, m_folders).size(), 2);
    QCOMPARE(fixture::readFile(copyOfA), content('a'));
    QCOMPARE(fixture::readFile(later), content('z'));
    const QDateTime kept = CrosshairBackupTime(copyOfA);
    if (followed) {
        // One millisecond past the planted copy is the smallest step the names can show, and it is
        // enough to sort the new copy first.
        QCOMPARE(kept, CrosshairBackupTime(later).addMSecs(1));
        QCOMPARE(CrosshairBackups(m_base, m_folders).first(), copyOfA);
    } else {
        QVERIFY2(kept >= before.addMSecs(-1) && kept <= after, qPrintable(kept.toString(Qt::ISODateWithMs)));
    }
}

void TestBackup::pruningLeavesOtherFilesAlone()
{
    QVERIFY(QDir().mkpath(backupFolder()));
    // Names that only look like a copy's: no valid time, or a year of five
    // digits.
    const QStringList others{QStringLiteral("h_reticle-mine.bmp"), QStringLiteral("notes.txt"),
                             StagingPrefix() + QStringLiteral("stale.tmp"),
                             QStringLiteral("h_reticle-20241399-120000-000.bmp"),
                             QStringLiteral("h_reticle-100000101-000000-000.bmp")};
    for (const QString &name : others)
        fixture::writeFile(backupFolder() + QLatin1Char('/') + name, "kept by the player");

    // Twelve installs replace eleven crosshairs, one more than are kept, so pruning has to happen
    // while the other files are there.
    for (char tag = 'a'; tag <= 'l'; ++tag)
        QVERIFY(InstallThisCrosshair(m_source, QLatin1Char(tag) + QStringLiteral(".bmp"), m_base, m_folders).ok);

    // The lookalike names are not counted among the copies, so they neither use up places nor
    // become candidates for removal.
    QCOMPARE(CrosshairBackups(m_base, m_folders).size(), kKeptCrosshairBackups);
    for (const QString &name : others)
        QCOMPARE(fixture::readFile(backupFolder() + QLatin1Char('/') + name), QByteArray("kept by the player"));
}

void TestBackup::takenNameIsNeverReplaced()
{
    const QString target = m_dir->path() + QStringLiteral("/target");
    QVERIFY(QDir().mkpath(target));
    fixture::writeFile(target + QStringLiteral("/first"), "taken");
    const QString source = m_source + QStringLiteral("/a.bmp");

    // The names are tried in order: "first" exists, so the copy goes to "second" and the result
    // says which name was used.
    ReplaceResult copied = CopyToNewFile(source, target, {QStringLiteral("first"), QStringLiteral("second")});
    QVERIFY(copied.ok);
    QCOMPARE(copied.name, QStringLiteral("second"));
    QCOMPARE(fixture::readFile(target + QStringLiteral("/second")), content('a'));
    QCOMPARE(fixture::readFile(target + QStringLiteral("/first")), QByteArray("taken"));

    // With both names taken the copy has to fail and blame the target side, giving the system's
    // own reason and no name.
    copied = CopyToNewFile(source, target, {QStringLiteral("first"), QStringLiteral("second")});
    QVERIFY(!copied.ok);
    QCOMPARE(copied.side, ReplaceResult::Side::Target);
    QCOMPARE(copied.reason, systemreason::fileExists());
    QVERIFY(copied.name.isEmpty());
    // Nothing besides the two files may be left, so a failed copy also has to clear away any
    // temporary file.
    QCOMPARE(fixture::entries(target), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QCOMPARE(fixture::readFile(target + QStringLiteral("/second")), content('a'));
}

void TestBackup::linkedCrosshairIsKeptAsALink_data()
{
    QTest::addColumn<QString>("target");
    // In a base folder others can write, someone links the crosshair to the
    // player's own private file: its content must not be copied anywhere.
    QTest::newRow("link to a private file") << QStringLiteral("{private}");
    QTest::newRow("link to nothing") << QStringLiteral("nowhere.bmp");
    QTest::newRow("link to /dev/null") << QStringLiteral("/dev/null");
    // Reading this device has no end, so an install that tried to copy the content instead of the
    // link would not finish.
    QTest::newRow("link to /dev/zero") << QStringLiteral("/dev/zero");
}

void TestBackup::linkedCrosshairIsKeptAsALink()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, target);
    const QString secret = m_dir->path() + QStringLiteral("/private.bmp");
    fixture::writeFile(secret, "the player's own, private");
    QVERIFY(QFile::setPermissions(secret, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    target.replace(QStringLiteral("{private}"), secret);
    const QByteArray link = QFile::encodeName(target);
    // symlink() stores the text exactly as given, relative or absolute, which is what the
    // comparisons below depend on.
    QCOMPARE(::symlink(link.constData(), QFile::encodeName(crosshair()).constData()), 0);

    const auto installed = InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_base, m_folders);
    QVERIFY2(installed.ok, qPrintable(installed.message));
    // The link itself must have been replaced by a file. Had the install written through it, the
    // private file would hold a, which the check on its content at the end would catch.
    QCOMPARE(fixture::readFile(crosshair()), content('a'));
    const QStringList backups = CrosshairBackups(m_base, m_folders);
    QCOMPARE(backups.size(), 1);
    // The same text, whatever it leads to from where it now is.
    const auto linkText = [](const QString &path) {
        QByteArray text(4096, '\0');
        // readlink() adds no terminating zero, so the text is cut to the returned length. It
        // returns -1 for a path that is not a link, which gives an empty text here and fails the
        // comparison.
        const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text.data(), size_t(text.size()));
        return length < 0 ? QByteArray() : text.left(length);
    };
    QCOMPARE(linkText(backups.first()), link);

    // Put back as the link it was, not as what it points to.
    const auto restored = RestorePreviousCrosshair(m_base, m_folders);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    QCOMPARE(linkText(crosshair()), link);
    QCOMPARE(fixture::readFile(secret), QByteArray("the player's own, private"));
    // What was replaced by the restore is kept as usual.
    QCOMPARE(backupTags(), QStringLiteral("a>"));
#else
    QSKIP("links are kept as links on Unix only");
#endif
}

// Octal modes: what the crosshair has, the umask during the operations, and what both the copy and
// the restored crosshair should have.
void TestBackup::keptCopyIsNoMoreReadableThanItsCrosshair_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("kept");
    QTest::newRow("private, 0600") << 0600 << 022 << 0600;
    QTest::newRow("group, 0640") << 0640 << 022 << 0640;
    QTest::newRow("others but not group, 0604") << 0604 << 022 << 0604;
    QTest::newRow("ordinary, 0644") << 0644 << 022 << 0644;
    // The mask takes away group write and everything for others: 0666 without 027 is 0640. In the
    // rows above, 022 removes nothing, as those modes have no write bit for group or others.
    QTest::newRow("everyone's, masked by umask 027") << 0666 << 027 << 0640;
}

void TestBackup::keptCopyIsNoMoreReadableThanItsCrosshair()
{
#ifdef Q_OS_UNIX
    QFETCH(int, mode);
    QFETCH(int, mask);
    QFETCH(int, kept);
    fixture::writeFile(crosshair(), content('a'));
    // chmod() is not subject to the umask, so the crosshair gets exactly the mode of the row.
    QCOMPARE(::chmod(QFile::encodeName(crosshair()).constData(), mode_t(mode)), 0);
    // The umask belongs to the whole process, so it is put back before the first check that could
    // leave the function.
    const mode_t previous = ::umask(mode_t(mask));
    const auto installed = InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), m_base, m_folders);
    // When the install failed its result is passed on, and the first check below reports it.
    const auto restored = installed.ok ? RestorePreviousCrosshair(m_base, m_folders) : installed;
    ::umask(previous);
    QVERIFY2(installed.ok, qPrintable(installed.message));
    QVERIFY2(restored.ok, qPrintable(restored.message));

    struct stat st = {};
    const QStringList backups = CrosshairBackups(m_base, m_folders);
    QCOMPARE(backups.size(), 2);
    // The restore kept b as the newest copy, so the last one is the copy of the original a.
    QCOMPARE(::stat(QFile::encodeName(backups.last()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), kept);
    // Put back, the crosshair has the kept copy's permissions again.
    QCOMPARE(crosshairTag(), QStringLiteral("a"));
    QCOMPARE(::stat(QFile::encodeName(crosshair()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), kept);
#else
    QSKIP("permission bits are a Unix matter");
#endif
}

void TestBackup::copyNamedForTheLastMomentIsOrderedAndPruned()
{
    // A clock once set to the year 9999: later copies still get names that
    // are recognised, ordered and pruned.
    QVERIFY(QDir().mkpath(backupFolder()));
    const QString last = backupFolder() + QStringLiteral("/h_reticle-99991231-235959-999.bmp");
    fixture::writeFile(last, content('z'));
    // Eleven copies, a to k, join the planted one. Ten stay: the planted copy, still first, and k
    // down to c, so a and b are pruned.
    for (char tag = 'a'; tag <= 'l'; ++tag)
        QVERIFY(InstallThisCrosshair(m_source, QLatin1Char(tag) + QStringLiteral(".bmp"), m_base, m_folders).ok);

    const QStringList backups = CrosshairBackups(m_base, m_folders);
    QCOMPARE(backups.size(), kKeptCrosshairBackups);
    QCOMPARE(backups.first(), last);
    QCOMPARE(backupTags(), QStringLiteral("?kjihgfedc"));
    const QRegularExpression format(QStringLiteral("^h_reticle-\\d{8}-\\d{6}-\\d{3}\\.bmp$"));
    // One millisecond after the planted time falls in the year 10000, whose fifth digit would
    // break this pattern, so no copy may be named that way.
    for (const QString &name : backupEntries())
        QVERIFY2(format.match(name).hasMatch(), qPrintable(name));
}

// Runs the tests with a core application, so no display is needed. The moc file is included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBackup)
#include "tst_backup.moc"

// Under umask 000 a folder or file made with the usual modes is everyone's
// to write; the program's own are the player's alone to write.
void TestBackup::ownFoldersAndRecordAreNeverEveryonesUnderUmask000()
{
#ifndef Q_OS_UNIX
    QSKIP("permission bits are a Unix matter");
#else
    const mode_t previous = ::umask(0);
    // Restored by a guard because each QVERIFY below returns on failure, and the cleared umask
    // would otherwise carry over into whatever runs next in the process.
    const auto restored = qScopeGuard([previous] { ::umask(previous); });
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_base, m_folders).ok);
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), m_base, m_folders).ok);
    // A third, so that the record has a spare.
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_base, m_folders).ok);
    const QString own = backupFolder();
    // The parent folder is checked too, since write access there is enough to rename or replace
    // the kept copies' folder.
    for (const QString &path :
         {QFileInfo(own).path(), own, JoinPath(own, KeptCopyIndexName()), JoinPath(own, KeptCopyIndexSpareName())}) {
        struct stat st = {};
        QVERIFY2(::stat(QFile::encodeName(path).constData(), &st) == 0, qPrintable(path));
        // Only write access for group and others is ruled out; they may still be able to read. On
        // failure the mode is printed as four octal digits, such as 0777.
        QVERIFY2((st.st_mode & (S_IWGRP | S_IWOTH)) == 0,
                 qPrintable(QStringLiteral("%1 is mode %2").arg(path).arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'))));
    }
#endif
}
