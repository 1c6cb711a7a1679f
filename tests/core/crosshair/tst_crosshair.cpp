/*
 * Runs installs, removals and restores of the crosshair bitmap on real files in a temporary folder
 * tree, then checks what is on disk and what the call reported. Most of the tests are driven by
 * tables: a row names a case, runRow() sets it up through arrange(), calls the operation and
 * compares the result with the row, and the test then looks at the files. The letter-case test has
 * its own table and lays out its own entries in the base folder. The paths in the members are the
 * shared state; init() resets them for each row, and a case may change them before the operation
 * reads them. Cases the machine cannot provide are skipped.
 */
#include "backup.h"
#include "basefolderfaults.h"
#include "contentdigest.h"
#include "crosshair.h"
#include "crosshairvariants.h"
#include "directwriter.h"
#include "filereplace.h"
#include "fixture.h"
#include "keptcopies.h"
#include "keptcopyindex.h"
#include "programfolders.h"
#include "safefile.h"
#include "systemreason.h"
#include "tempmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace vantori;

namespace {

// What is expected at h_reticle.bmp once the operation is over. Old and New stand for the contents
// kOld and kNew. Missing means only that no regular file is there, so a folder of that name, or a
// link to one, counts as Missing too.
enum class After { Old, New, Missing };

// kOld and kNew differ both in fill character and in length (3000 and 5000 bytes), so a mixed-up,
// truncated or half-overwritten file equals neither.
const QByteArray kOld = fixture::pattern('o', 3000);
// The base folder on a stick's file system, the crosshair there named
// H_Reticle.BMP (basefolderfaults.h).
const char *const kSticks[] = {"base on exFAT through FUSE", "base on FAT through FUSE", "base on NTFS through FUSE",
                               "base on NTFS ignoring case"};
const QByteArray kNew = fixture::pattern('n', 5000);

} // namespace

// These macros specialise a Qt template and have to stand at global scope, which is why the
// unnamed namespace is closed here and opened again below. Without them After and Fault could not
// be column types for addColumn and QFETCH.
Q_DECLARE_METATYPE(After)
Q_DECLARE_METATYPE(vantori::Fault)

namespace {

// The rows an install and a removal refuse alike: a crosshair file they
// leave in place, a base folder they cannot use, a disk they cannot write.
void addRefusedAlike()
{
    // The values are in the order how, ok, message, after, fault. A caller has to add its columns
    // in that same order and with those types before it calls this function.
    QTest::newRow("read-only crosshair") << QStringLiteral("read-only crosshair") << false
                                         << QStringLiteral("h_reticle.bmp is read-only, so it was left in place")
                                         << After::Old << Fault::None;
    // The outcome is Missing although the name stays taken, because a folder is not a regular
    // file. Both tests check further on what became of it.
    QTest::newRow("crosshair is a folder")
        << QStringLiteral("crosshair is a folder") << false << QStringLiteral("is a folder, not a crosshair file")
        << After::Missing << Fault::None;
    QTest::newRow("crosshair is a link to a folder")
        << QStringLiteral("crosshair is a link to a folder") << false
        << QStringLiteral("h_reticle.bmp is a folder, not a crosshair file, so it was left in place") << After::Missing
        << Fault::None;
    // Old is nominal here: with an empty base folder there is no path to read, and both tests skip
    // the comparison of contents.
    QTest::newRow("empty base folder") << QStringLiteral("empty base folder") << false << QString() << After::Old
                                       << Fault::BaseFolderNotSet;
    QTest::newRow("missing base folder") << QStringLiteral("missing base folder") << false << QString()
                                         << After::Missing << Fault::BaseFolderMissing;
    // The base folder itself is usable, so this is no base folder fault: the failure comes as a
    // message with the file's name and the system's reason.
    QTest::newRow("base on a read-only mount")
        << QStringLiteral("base on a read-only mount") << false
        << QStringLiteral("h_reticle.bmp: Read-only file system") << After::Old << Fault::None;
}

} // namespace

// Qt Test calls init() before and cleanup() after each row, and a slot ending in _data fills the
// table for the slot of the same name. The members therefore hold the state of one row, and a case
// can clear or redirect them without harm to the next.
class TestCrosshair : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void install_data();
    void install();
    void installDefault_data();
    void installDefault();
    void symlinkedCrosshairIsReplacedAsALink();
    void namesInOtherLetterCases_data();
    void namesInOtherLetterCases();
    void installedFileGetsOrdinaryPermissions();
    void largeFileIsCopiedWhole_data();
    void largeFileIsCopiedWhole();
    void baseFolderNotValidUtf8();

private:
    // Sets up the case named `how`; false when the test cannot go on (a
    // step failed, or the machine lacks what the case needs: a skip).
    [[nodiscard]] bool arrange(const QString &how);
    // Sets up the row's case and runs `operation` on it, then checks the
    // result against the row (verifyRowResult); false when the test cannot
    // go on.
    [[nodiscard]] bool runRow(const std::function<ResultOf<CrosshairChange>()> &operation);
    // Whether it worked, the words its message holds, and its fault, which
    // is about the base folder and comes with no message.
    void verifyRowResult(const ResultOf<CrosshairChange> &result) const;
    // The cases about the call's arguments and its source bitmap.
    void arrangeCall(const QString &how);
    void verifyNoStagingLeft() const;
    // Makes each entry of a letter-case row in the base folder; *identities
    // gets what identifies each (its content, or "link:" and its target).
    void layEntries(const QStringList &entries, QStringList *identities);
    // What identifies each kept copy, as layEntries gives it.
    QStringList keptIdentities() const;
    // Built from m_base at each call, so it follows what a case did to it. Once m_base has been
    // cleared it gives "/h_reticle.bmp", a path at the root of the disk, hence the checks for an
    // empty m_base before it is read.
    QString crosshair() const { return m_base + QStringLiteral("/h_reticle.bmp"); }
    // The base folder's entries named h_reticle.bmp in some letter case.
    QStringList crosshairNames() const;

    // Owns the whole tree on disk, the other paths lie inside it. QTemporaryDir deletes the tree
    // when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Sets up the cases that concern the base folder's own state, and lives until cleanup() so
    // that they last through the checks.
    std::unique_ptr<BaseFolderFaults> m_faults;
    QString m_source;
    // The picked bitmap's name within m_source. Cases change it to an empty name or to that of a
    // folder.
    QString m_fileName;
    QString m_base;
    QString m_program;
    ProgramFolders m_folders; // the ini folder in m_program, with no user settings folder
    QString m_ini;
};

void TestCrosshair::init()
{
    // A new directory for each row, so no kept copy or leftover of an earlier row can satisfy a
    // check in this one.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = m_dir->path() + QStringLiteral("/bitmaps");
    m_base = m_dir->path() + QStringLiteral("/Tribes/base");
    m_program = m_dir->path() + QStringLiteral("/program");
    // m_folders is given the program folder, not the ini folder below it. m_ini is the path where
    // the checks look for what the program wrote.
    m_folders = {m_program, QString()};
    m_ini = m_program + QStringLiteral("/ini");
    m_fileName = QStringLiteral("pick.bmp");
    QVERIFY(QDir().mkpath(m_source));
    QVERIFY(QDir().mkpath(m_base));
    QVERIFY(QDir().mkpath(m_ini));
    // The source holds kNew, so finding kNew at the crosshair's path shows that the bitmap's bytes
    // got there.
    fixture::writeFile(JoinPath(m_source, m_fileName), kNew);
    m_faults = std::make_unique<BaseFolderFaults>(m_base);
}

void TestCrosshair::cleanup()
{
    // m_faults was made for a folder inside m_dir, so it has to go first, while that folder still
    // exists.
    m_faults.reset();
    m_dir.reset();
}

bool TestCrosshair::arrange(const QString &how)
{
    // Names that BaseFolderFaults knows are set up there, with kOld as the content the checks
    // later expect; the rest go to arrangeCall(). A failed QVERIFY leaves only the function it
    // stands in, so the failure has to be read back from Qt Test here and passed on as false.
    if (BaseFolderFaults::isFault(how))
        return m_faults->arrange(how, kOld);
    arrangeCall(how);
    return !QTest::currentTestFailed();
}

// The operation comes as a callable because its arguments must be read after arrange(): a case may
// have cleared m_base or changed m_fileName, and arguments evaluated earlier would miss that. It
// is not called when the setup failed or was skipped.
bool TestCrosshair::runRow(const std::function<ResultOf<CrosshairChange>()> &operation)
{
    QFETCH(QString, how);
    if (!arrange(how))
        return false;
    verifyRowResult(operation());
    return !QTest::currentTestFailed();
}

// An empty expected message checks nothing by itself, since every string contains the empty one.
// For failures the last check closes that gap.
void TestCrosshair::verifyRowResult(const ResultOf<CrosshairChange> &result) const
{
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(Fault, fault);
    QVERIFY2(result.ok == ok, qPrintable(result.message));
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QCOMPARE(result.fault, fault);
    if (fault != Fault::None)
        QCOMPARE(result.subject, m_base);
    // A failure must be explained in exactly one way, by a fault or by a message. For "missing
    // base folder" the fault is BaseFolderMissing, so the message has to be empty; for "read-only
    // crosshair" the fault is None, so an empty message fails the row.
    if (!ok)
        QCOMPARE(result.message.isEmpty(), fault != Fault::None);
}

// A name with no branch below, such as "replacement", leaves just the plain setup: kOld installed
// and the picked bitmap in its folder.
void TestCrosshair::arrangeCall(const QString &how)
{
    // The old crosshair is written before the branches run, while m_base still names the temporary
    // folder. After the "empty base folder" branch crosshair() would point to the root of the
    // disk.
    const bool fresh = how == QLatin1String("first install");
    if (!fresh)
        fixture::writeFile(crosshair(), kOld);

    if (how == QLatin1String("empty base folder")) {
        m_base.clear();
    } else if (how == QLatin1String("empty file name")) {
        m_fileName.clear();
    } else if (how == QLatin1String("vanished source")) {
        QVERIFY(QFile::remove(JoinPath(m_source, m_fileName)));
    } else if (how == QLatin1String("source is a folder")) {
        // The pick is moved to a folder whose name ends like a bitmap's, so the refusal has to
        // come from what the entry is and not from its name.
        m_fileName = QStringLiteral("folder.bmp");
        QVERIFY(QDir().mkpath(JoinPath(m_source, m_fileName)));
    } else if (how == QLatin1String("stale staging file, vanished source")) {
        // Two leftovers hold kNew, one with the staging prefix in the base folder and one under
        // the picked name in the ini folder, while the real source is gone. An install that took
        // up either would put kNew in place; the row expects kOld to survive.
        fixture::writeFile(JoinPath(m_base, StagingPrefix() + QStringLiteral("stale.tmp")), kNew);
        fixture::writeFile(m_ini + QLatin1Char('/') + m_fileName, kNew);
        QVERIFY(QFile::remove(JoinPath(m_source, m_fileName)));
    } else if (how == QLatin1String("base folder ends in separator")) {
        // The paths built from it by appending "/h_reticle.bmp" then hold two slashes in a row,
        // which the file system reads as one.
        m_base += QLatin1Char('/');
    }
}

// Looks in the ini folder, its backup folder, the folder of this base folder's kept copies, and
// the base folder itself. A failure here returns only from this function, but Qt Test still
// records it for the row.
void TestCrosshair::verifyNoStagingLeft() const
{
    // Besides "backup" the ini folder may hold pick.bmp alone, which the stale staging case puts
    // there itself. Anything else was left by the operation.
    QStringList ini = fixture::entries(m_ini);
    ini.removeOne(QStringLiteral("backup"));
    QVERIFY2(ini.isEmpty() || ini == QStringList{QStringLiteral("pick.bmp")}, qPrintable(ini.join(u',')));
    for (const QString &folder : {m_ini + QStringLiteral("/backup"), CrosshairBackupFolder(m_base, m_folders)}) {
        for (const QString &name : fixture::entries(folder))
            QVERIFY2(!name.startsWith(StagingPrefix()), qPrintable(name));
    }
    for (const QString &name : fixture::entries(m_base)) {
        // The leftover planted by arrangeCall() has "stale" in its name and is allowed to stay;
        // other names with the staging prefix are not.
        const bool staging = name.startsWith(StagingPrefix()) && !name.contains(QLatin1String("stale"));
        QVERIFY2(!staging, qPrintable(name));
    }
}

QStringList TestCrosshair::crosshairNames() const
{
    // Returns the names as spelled on disk, so comparing the result with a list of one name checks
    // both the exact spelling and that no second spelling is left.
    QStringList names = fixture::entries(m_base);
    names.removeIf([](const QString &name) { return !IsCrosshairFileName(name); });
    return names;
}

void TestCrosshair::install_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<After>("after");
    // The base folder's faults, which each program words: no message then.
    QTest::addColumn<Fault>("fault");

    QTest::newRow("first install") << QStringLiteral("first install") << true << QString() << After::New << Fault::None;
    QTest::newRow("replacement") << QStringLiteral("replacement") << true << QString() << After::New << Fault::None;
    QTest::newRow("base folder ends in separator")
        << QStringLiteral("base folder ends in separator") << true << QString() << After::New << Fault::None;
    // Missing holds here because nothing can exist below a path that is a file.
    QTest::newRow("base folder is a file") << QStringLiteral("base folder is a file") << false << QString()
                                           << After::Missing << Fault::BaseFolderNotAFolder;
    QTest::newRow("empty file name") << QStringLiteral("empty file name") << false
                                     << QStringLiteral("No bitmap is selected") << After::Old << Fault::None;
    QTest::newRow("vanished source") << QStringLiteral("vanished source") << false
                                     << QStringLiteral("pick.bmp: ") + systemreason::missingFile() << After::Old
                                     << Fault::None;
    QTest::newRow("source is a folder") << QStringLiteral("source is a folder") << false
                                        << QStringLiteral("folder.bmp: it is a folder") << After::Old << Fault::None;
    // The row's name and its case differ: the name says what must not happen, the case is the
    // string arrangeCall() matches.
    QTest::newRow("stale staging file never installed")
        << QStringLiteral("stale staging file, vanished source") << false << systemreason::missingFile() << After::Old
        << Fault::None;
    QTest::newRow("base on another file system")
        << QStringLiteral("base on another file system") << true << QString() << After::New << Fault::None;
    QTest::newRow("base on a full disk") << QStringLiteral("base on a full disk") << false
                                         << QStringLiteral("h_reticle.bmp: No space left on device") << After::Old
                                         << Fault::None;
    addRefusedAlike();
    // The same string serves as the row's name and as the case. New asks for more than the content
    // on these rows: the file that was H_Reticle.BMP must end up listed as h_reticle.bmp.
    for (const char *stick : kSticks)
        QTest::newRow(stick) << QString::fromLatin1(stick) << true << QString() << After::New << Fault::None;
}

void TestCrosshair::install()
{
    QFETCH(QString, how);
    QFETCH(After, after);
    if (!runRow([this] { return InstallThisCrosshair(m_source, m_fileName, m_base, m_folders); }))
        return;

    const QFileInfo info(crosshair());
    switch (after) {
    case After::Old:
        // With no base folder there is no crosshair to compare, and the path would lie outside the
        // temporary tree.
        if (!m_base.isEmpty())
            QCOMPARE(fixture::readFile(crosshair()), kOld);
        break;
    case After::New:
        QCOMPARE(fixture::readFile(crosshair()), kNew);
        // The bitmap must have been copied, not moved: the source still has its content.
        QCOMPARE(fixture::readFile(JoinPath(m_source, m_fileName)), kNew);
        QCOMPARE(crosshairNames(), QStringList{CrosshairFileName()});
        // A first install has nothing to keep. On the other rows that end in New the first copy
        // listed must be the crosshair just replaced. value(0) gives an empty path when the list
        // is empty, where at(0) would stop the program.
        if (how != QLatin1String("first install"))
            QCOMPARE(fixture::readFile(CrosshairBackups(m_base, m_folders).value(0)), kOld);
        break;
    case After::Missing:
        QVERIFY(!info.isFile());
        break;
    }
    // Several rows leave no usable base folder, and then there is nothing to list.
    if (!m_base.isEmpty() && QFileInfo(m_base).isDir())
        verifyNoStagingLeft();
    // A missing base folder must be reported, not created.
    if (how == QLatin1String("missing base folder"))
        QVERIFY(!QFileInfo::exists(m_base));
    // isFile() follows links, so the check for Missing would also pass if the link had been
    // deleted. This one makes sure the link itself is still there.
    if (how == QLatin1String("crosshair is a link to a folder"))
        QVERIFY(QFileInfo(crosshair()).isSymLink());
}

void TestCrosshair::installDefault_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<After>("after");
    // The base folder's faults, which each program words: no message then.
    QTest::addColumn<Fault>("fault");

    // The case is "replacement" because its setup, kOld in place, is what a removal needs too.
    QTest::newRow("custom crosshair removed")
        << QStringLiteral("replacement") << true << QString() << After::Missing << Fault::None;
    // Removing a crosshair that is not there counts as success, not as an error.
    QTest::newRow("none installed") << QStringLiteral("first install") << true << QString() << After::Missing
                                    << Fault::None;
    addRefusedAlike();
    for (const char *stick : kSticks)
        QTest::newRow(stick) << QString::fromLatin1(stick) << true << QString() << After::Missing << Fault::None;
}

void TestCrosshair::installDefault()
{
    QFETCH(QString, how);
    QFETCH(bool, ok);
    QFETCH(After, after);
    if (!runRow([this] { return InstallDefaultCrosshair(m_base, m_folders); }))
        return;
    if (after == After::Old && !m_base.isEmpty())
        QCOMPARE(fixture::readFile(crosshair()), kOld);
    if (after == After::Missing) {
        QVERIFY(!QFileInfo(crosshair()).isFile());
        // The prefix "crosshair is a" matches the folder case and the link-to-a-folder case, where
        // the name rightly stays. On the other rows with a usable base folder, no spelling of the
        // name may be left.
        if (!m_base.isEmpty() && QFileInfo(m_base).isDir() && !how.startsWith(QLatin1String("crosshair is a")))
            QCOMPARE(crosshairNames(), QStringList());
    }
    // A removal has to keep a copy as an install does, so the removed crosshair can be brought
    // back.
    if (ok && how != QLatin1String("first install"))
        QCOMPARE(fixture::readFile(CrosshairBackups(m_base, m_folders).value(0)), kOld);
    // isDir() follows links, so this holds for the folder and for the link to one; the next check
    // tells them apart.
    if (how.startsWith(QLatin1String("crosshair is a")))
        QVERIFY(QFileInfo(crosshair()).isDir());
    if (how == QLatin1String("crosshair is a link to a folder"))
        QVERIFY(QFileInfo(crosshair()).isSymLink());
}

void TestCrosshair::symlinkedCrosshairIsReplacedAsALink()
{
    // Some players keep their crosshair elsewhere and link it in.
    const QString kept = m_dir->path() + QStringLiteral("/kept.bmp");
    fixture::writeFile(kept, kOld);
    QVERIFY(QFile::link(kept, crosshair()));

    QVERIFY(InstallThisCrosshair(m_source, m_fileName, m_base, m_folders).ok);
    // Had the install written through the link, reading the crosshair would give kNew just the
    // same. That the name is no longer a link, and that the target still holds kOld, rules this
    // out.
    QVERIFY(!QFileInfo(crosshair()).isSymLink());
    QCOMPARE(fixture::readFile(crosshair()), kNew);
    QCOMPARE(fixture::readFile(kept), kOld);

    // QFile::link() fails when the name is taken, so the installed file has to go before the link
    // can be made again.
    QVERIFY(QFile::remove(crosshair()));
    QVERIFY(QFile::link(kept, crosshair()));
    QVERIFY(InstallDefaultCrosshair(m_base, m_folders).ok);
    // exists() follows links and is false for one whose target is gone. The link check comes first
    // so that a dangling link is not taken for a removed one.
    QVERIFY(!QFileInfo(crosshair()).isSymLink());
    QVERIFY(!QFileInfo::exists(crosshair()));
    QCOMPARE(fixture::readFile(kept), kOld);
}

namespace {

// "read-only NAME", "link NAME", "folder NAME", "other NAME" or NAME: an
// entry of a letter-case row, and the name it has in the base folder.
QString nameOf(const QString &entry)
{
    // Cuts at the last blank, so names in these rows must not contain one. For "read-only
    // H_Reticle.BMP" the blank is at index 9 and the name starts at 10; without a blank the entry
    // is the name.
    const qsizetype blank = entry.lastIndexOf(u' ');
    return blank < 0 ? entry : entry.mid(blank + 1);
}

QString identity(const QString &path)
{
    // Links are looked at first, because reading the path would follow the link and give the
    // target's content. A null target is taken to mean that the path is no link. Latin-1 turns
    // each byte into one character, so contents compare byte for byte as strings.
    const QByteArray link = ReadLinkTarget(path);
    if (!link.isNull())
        return QStringLiteral("link:") + QString::fromUtf8(link);
    return QString::fromLatin1(fixture::readFile(path));
}

} // namespace

// Appends one identity per entry, in order, so that the caller can pair the two lists by index. A
// folder gets an empty one to keep the places aligned.
void TestCrosshair::layEntries(const QStringList &entries, QStringList *identities)
{
    for (int i = 0; i < entries.size(); ++i) {
        const QString &entry = entries.at(i);
        const QString path = JoinPath(m_base, nameOf(entry));
        // Fill character and length both depend on the index: entry 0 is 1000 bytes of pattern
        // 'a', entry 1 is 1001 bytes of pattern 'b'. No two entries share an identity, and the
        // test can work out a link target's content again from the index alone.
        const QByteArray content = fixture::pattern(char('a' + i), 1000 + i);
        if (entry.startsWith(QLatin1String("link "))) {
            // The target lies outside the base folder, so it does not show up among the names
            // compared there.
            const QString target = m_dir->path() + QStringLiteral("/kept elsewhere %1.bmp").arg(i);
            fixture::writeFile(target, content);
            QVERIFY(QFile::link(target, path));
            *identities << QStringLiteral("link:") + target;
            continue;
        }
        if (entry.startsWith(QLatin1String("folder "))) {
            QVERIFY(QDir().mkpath(path));
            *identities << QString();
            continue;
        }
        fixture::writeFile(path, content);
        if (entry.startsWith(QLatin1String("read-only ")))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        *identities << QString::fromLatin1(content);
    }
}

QStringList TestCrosshair::keptIdentities() const
{
    // Keeps the order of CrosshairBackups(), which the test relies on to find the newest copy
    // first.
    QStringList kept;
    for (const QString &copy : CrosshairBackups(m_base, m_folders))
        kept << identity(copy);
    return kept;
}

void TestCrosshair::namesInOtherLetterCases_data()
{
    QTest::addColumn<QStringList>("entries"); // in the base folder before
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");   // empty: it succeeds
    QTest::addColumn<QStringList>("after"); // the base folder's names afterwards

    // The test compares only with "install" and "default" when it picks the call; any other word
    // would run the restore.
    const QString install = QStringLiteral("install");
    const QString removal = QStringLiteral("default");
    const QString restore = QStringLiteral("restore");
    const QStringList one{QStringLiteral("H_Reticle.BMP")};
    const QStringList two{QStringLiteral("h_reticle.bmp"), QStringLiteral("H_RETICLE.BMP")};
    const QStringList twoInexact{QStringLiteral("H_Reticle.BMP"), QStringLiteral("H_RETICLE.bmp")};
    const QStringList readOnly{QStringLiteral("h_reticle.bmp"), QStringLiteral("read-only H_Reticle.BMP")};
    const QStringList link{QStringLiteral("link H_Reticle.BMP")};
    const QStringList linkBeside{QStringLiteral("h_reticle.bmp"), QStringLiteral("link H_RETICLE.BMP")};
    const QStringList crosshairOnly{QStringLiteral("h_reticle.bmp")};
    const QStringList none;

    QTest::newRow("one variant, install") << one << install << QString() << crosshairOnly;
    QTest::newRow("one variant, default") << one << removal << QString() << none;
    QTest::newRow("one variant, restore") << one << restore << QString() << crosshairOnly;
    QTest::newRow("two variants, install") << two << install << QString() << crosshairOnly;
    QTest::newRow("two variants, default") << two << removal << QString() << none;
    QTest::newRow("two variants, restore") << two << restore << QString() << crosshairOnly;
    QTest::newRow("two variants, neither h_reticle.bmp, install")
        << twoInexact << install << QString() << crosshairOnly;
    QTest::newRow("two variants, neither h_reticle.bmp, default") << twoInexact << removal << QString() << none;
    // Names in the last column are compared as an ordered list, so they are written as
    // fixture::entries() returns them: here "H_Reticle.BMP" stands before "h_reticle.bmp", as 'H'
    // has the lower character code. One variant that cannot go blocks the whole operation, and
    // h_reticle.bmp stays too.
    QTest::newRow("read-only variant, install")
        << readOnly << install << QStringLiteral("H_Reticle.BMP is read-only, so it was left in place")
        << QStringList{QStringLiteral("H_Reticle.BMP"), QStringLiteral("h_reticle.bmp")};
    QTest::newRow("read-only variant, default")
        << readOnly << removal
        << QStringLiteral("H_Reticle.BMP is read-only, so it was left in place: clear its "
                          "read-only flag to remove it")
        << QStringList{QStringLiteral("H_Reticle.BMP"), QStringLiteral("h_reticle.bmp")};
    // The refusal does not depend on h_reticle.bmp being there: the sole read-only variant keeps
    // its spelling, and no new file appears beside it.
    QTest::newRow("read-only variant alone, install") << QStringList{QStringLiteral("read-only H_Reticle.BMP")}
                                                      << install << QStringLiteral("H_Reticle.BMP is read-only") << one;
    QTest::newRow("variant is a link, install") << link << install << QString() << crosshairOnly;
    QTest::newRow("variant is a link, default") << link << removal << QString() << none;
    QTest::newRow("link beside h_reticle.bmp, install") << linkBeside << install << QString() << crosshairOnly;
    QTest::newRow("folder beside h_reticle.bmp, install")
        << QStringList{QStringLiteral("h_reticle.bmp"), QStringLiteral("folder H_Reticle.BMP")} << install
        << QStringLiteral("H_Reticle.BMP is a folder, not a crosshair file")
        << QStringList{QStringLiteral("H_Reticle.BMP"), QStringLiteral("h_reticle.bmp")};
    // The bytes C4 B1 are the dotless i in UTF-8, whose upper case is a plain I, so a comparison
    // by upper case would wrongly match it. The literal is split after \xb1 because a hex escape
    // takes in all hex digits that follow, and the c of "cle" is one.
    QTest::newRow("names that only look alike are left alone")
        << QStringList{QStringLiteral("H_Reticle.BMP"), QStringLiteral("other h_reticle.bmp.bak"),
                       QStringLiteral("other h_reticle.bm"), QStringLiteral("other xh_reticle.bmp"),
                       QString::fromUtf8("other h_ret\xc4\xb1"
                                         "cle.bmp")}
        << install << QString()
        << QStringList{QStringLiteral("h_reticle.bm"), QStringLiteral("h_reticle.bmp"),
                       QStringLiteral("h_reticle.bmp.bak"),
                       QString::fromUtf8("h_ret\xc4\xb1"
                                         "cle.bmp"),
                       QStringLiteral("xh_reticle.bmp")};
}

void TestCrosshair::namesInOtherLetterCases()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, operation);
    QFETCH(QString, message);
    QFETCH(QStringList, after);
#ifndef Q_OS_UNIX
    // Elsewhere a folder cannot hold two names that differ in case only.
    QSKIP("names that differ in letter case only are a Unix matter");
#endif
    const QByteArray previous = fixture::pattern('k', 700);
    // Removing a crosshair is what makes a kept copy, and it leaves the base folder free of
    // crosshairs. This has to come before layEntries(), or the row's own files would be removed
    // with it.
    if (operation == QLatin1String("restore")) {
        // A crosshair kept earlier, for the restore to put back.
        fixture::writeFile(crosshair(), previous);
        QVERIFY(InstallDefaultCrosshair(m_base, m_folders).ok);
    }
    QStringList identities;
    layEntries(entries, &identities);
    if (QTest::currentTestFailed())
        return;
    // The entries are split into crosshair variants and names that only look alike. variants and
    // variantIdentities stay in step, so one index serves both.
    QStringList variants;
    QStringList variantIdentities;
    QStringList others;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(QLatin1String("other "))) {
            others << JoinPath(m_base, nameOf(entries.at(i)));
            continue;
        }
        variants << JoinPath(m_base, nameOf(entries.at(i)));
        variantIdentities << identities.at(i);
    }

    // Every variant is seen, h_reticle.bmp itself first when it is there.
    const CrosshairState state = InstalledCrosshair(m_base);
    QVERIFY(state.present);
    // Compared as sets, since apart from the first place the order of the variants is not laid
    // down here.
    QCOMPARE(QSet<QString>(state.variants.cbegin(), state.variants.cend()),
             QSet<QString>(variants.cbegin(), variants.cend()));
    QCOMPARE(state.path, state.variants.first());
    if (variants.contains(crosshair()))
        QCOMPARE(state.path, crosshair());
    QCOMPARE(CrosshairVariantsNote(state).isEmpty(), variants.size() < 2);
    // Finds what the file in use held before the operation. The set comparison above has to pass
    // first, otherwise indexOf() could give -1.
    const QString primary = variantIdentities.at(variants.indexOf(state.path));
    // Taken before the operation because a restore row already has a copy by now; a refusal must
    // leave just this list.
    const QStringList keptBefore = keptIdentities();

    ResultOf<CrosshairChange> result;
    if (operation == QLatin1String("install"))
        result = InstallThisCrosshair(m_source, m_fileName, m_base, m_folders);
    else if (operation == QLatin1String("default"))
        result = InstallDefaultCrosshair(m_base, m_folders);
    else
        result = RestorePreviousCrosshair(m_base, m_folders);
    QVERIFY2(result.ok == message.isEmpty(), qPrintable(result.message));
    QVERIFY2(result.message.contains(message), qPrintable(result.message));
    QStringList names = fixture::entries(m_base);
    QCOMPARE(names, after);
    verifyNoStagingLeft();
    // Links may be replaced or removed, but the files they point to must keep their content,
    // whether the operation worked or was refused.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).startsWith(QLatin1String("link ")))
            QCOMPARE(fixture::readFile(m_dir->path() + QStringLiteral("/kept elsewhere %1.bmp").arg(i)),
                     fixture::pattern(char('a' + i), 1000 + i));
    }
    for (const QString &other : std::as_const(others))
        QVERIFY2(!identity(other).isEmpty(), qPrintable(other));

    if (!message.isEmpty()) {
        // Refused before anything changed: every file as it was, none kept.
        for (int i = 0; i < variants.size(); ++i) {
            // A folder has an empty identity and no content to compare; that it is still there
            // follows from the list of names.
            if (!variantIdentities.at(i).isEmpty())
                QCOMPARE(identity(variants.at(i)), variantIdentities.at(i));
        }
        QCOMPARE(keptIdentities(), keptBefore);
        return;
    }

    // One crosshair file is left, a regular file named h_reticle.bmp.
    if (operation == QLatin1String("install"))
        QCOMPARE(identity(crosshair()), QString::fromLatin1(kNew));
    else if (operation == QLatin1String("restore"))
        QCOMPARE(identity(crosshair()), QString::fromLatin1(previous));
    // Each was kept before it went, the one the game drew the newest copy.
    const QStringList kept = keptIdentities();
    // An identity is a file's whole content, so only its first 40 characters are printed on a
    // failure.
    for (const QString &one : std::as_const(variantIdentities))
        QVERIFY2(kept.contains(one), qPrintable(one.left(40)));
    // On a restore row the older copy is in the list as well; the variant in use just before the
    // operation must still come ahead of it.
    QCOMPARE(kept.first(), primary);

    const CrosshairChange &change = result.value;
    // The change reports one entry per variant, in the order InstalledCrosshair() gave before the
    // operation.
    QCOMPARE(change.files.size(), variants.size());
    for (int i = 0; i < change.files.size(); ++i) {
        const CrosshairFileChange &file = change.files.at(i);
        QCOMPARE(file.path, state.variants.at(i));
        // Only h_reticle.bmp itself can be replaced instead of removed, and only by an install or
        // a restore. With H_Reticle.BMP and H_RETICLE.bmp at the start, an install reports both as
        // removed, since the new file has neither name.
        QCOMPARE(file.removed, operation == QLatin1String("default") || file.path != crosshair());
    }
    const QString note = CrosshairChangeNote(change);
    QCOMPARE(note.isEmpty(), variants.size() < 2);
    for (const QString &variant : std::as_const(variants)) {
        if (variants.size() > 1)
            QVERIFY2(note.contains(QFileInfo(variant).fileName()), qPrintable(note));
    }
}

void TestCrosshair::installedFileGetsOrdinaryPermissions()
{
#ifdef Q_OS_UNIX
    // The umask is fixed so that the result does not depend on the account running the test: 0666
    // without the bits of 022 is 0644. It belongs to the whole process, so it is put back before
    // the first check that could return early. A file created with mode 0600 and merely renamed
    // into place would fail here.
    const mode_t previous = ::umask(022);
    const ResultOf<CrosshairChange> result = InstallThisCrosshair(m_source, m_fileName, m_base, m_folders);
    ::umask(previous);
    QVERIFY2(result.ok, qPrintable(result.message));
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(crosshair()).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0644));
#else
    QSKIP("permission bits are a Unix matter");
#endif
}

void TestCrosshair::largeFileIsCopiedWhole_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("onRamfs"); // the base folder on a file system that refuses O_DIRECT
    // Sizes are built on DirectWriter's own threshold so that the rows stay on the intended side
    // of it if it changes. Three blocks of 4096 add 12288 bytes, and 17 more leave a tail that
    // fills no block.
    const qint64 large = DirectWriter::kSmallestFileBytes;
    QTest::newRow("larger than one copy chunk, not a multiple of it") << qint64(3 * 1024 * 1024 + 17) << false;
    QTest::newRow("written past the cache, whole pieces") << large << false;
    QTest::newRow("written past the cache, a last piece of whole blocks") << large + qint64(3) * 4096 << false;
    QTest::newRow("written past the cache, a tail shorter than a block") << large + qint64(3) * 4096 + 17 << false;
    QTest::newRow("large, on a file system with no writing past the cache") << large + 17 << true;
}

void TestCrosshair::largeFileIsCopiedWhole()
{
    QFETCH(qint64, size);
    QFETCH(bool, onRamfs);
    // Declared outside the branch so that the mount outlasts the checks, yet goes at the end of
    // the function, before cleanup() deletes the tree below it.
    std::unique_ptr<TempMount> ramfs;
    if (onRamfs) {
        ramfs = std::make_unique<TempMount>(m_base, TempMount::Ramfs{});
        if (!ramfs->isMounted())
            QSKIP(qPrintable(ramfs->error()));
    }
    const QByteArray big = fixture::pattern('b', qsizetype(size));
    // Overwrites the small bitmap that init() put under the same name.
    fixture::writeFile(JoinPath(m_source, m_fileName), big);
    const ResultOf<CrosshairChange> result = InstallThisCrosshair(m_source, m_fileName, m_base, m_folders);
    QVERIFY2(result.ok, qPrintable(result.message));
    QCOMPARE(fixture::readFile(crosshair()), big);
    // The digest kept with it is of the bytes written, however they went.
    const KeptCopyIndex index = KeptCopyIndex::load(CrosshairBackupFolder(m_base, m_folders));
    QCOMPARE(index.installed().size, size);
    QCOMPARE(index.installed().digest, DigestOf(big));
    // The window is told it too, to keep a picture decoded from these bytes.
    QCOMPARE(result.value.installedDigest, DigestOf(big));
    verifyNoStagingLeft();
}

void TestCrosshair::baseFolderNotValidUtf8()
{
#ifdef Q_OS_UNIX
    // A folder named on a Latin-1 system, as the startup file gives it back.
    const QByteArray raw = QFile::encodeName(m_dir->path()) + "/Spi\xe9le";
    QCOMPARE(::mkdir(raw.constData(), 0755), 0);
    const QString base = DecodeFileName(raw);
    const QByteArray crosshairBytes = raw + "/h_reticle.bmp";
    const int fd = ::open(crosshairBytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, kOld.constData(), size_t(kOld.size())), ssize_t(kOld.size()));
    ::close(fd);

    const auto installed = InstallThisCrosshair(m_source, m_fileName, base, m_folders);
    QVERIFY2(installed.ok, qPrintable(installed.message));
    QFile now;
    QString reason;
    // Opened by the decoded name, which must lead back to the same raw bytes for the file to be
    // found.
    QVERIFY2(OpenRegularFile(now, base + QStringLiteral("/h_reticle.bmp"), &reason), qPrintable(reason));
    QCOMPARE(now.readAll(), kNew);
    now.close();

    const auto removed = InstallDefaultCrosshair(base, m_folders);
    QVERIFY2(removed.ok, qPrintable(removed.message));
    struct stat st = {};
    // Asked with the raw name, so a removal that went to a differently encoded path would show up
    // here.
    QCOMPARE(::lstat(crosshairBytes.constData(), &st), -1);
    QCOMPARE(::rmdir(raw.constData()), 0); // nothing else was left in it
#else
    QSKIP("names are bytes on Unix only");
#endif
}

// Needs no display, since this main() sets up a QCoreApplication only. The moc output is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCrosshair)
#include "tst_crosshair.moc"
