#include "backup.h"
#include "contentdigest.h"
#include "crosshair.h"
#include "fixture.h"
#include "keptcopies.h"
#include "keptcopyindex.h"
#include "programfolders.h"
#include "tempmount.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#endif

#include <array>
#include <ctime>
#include <memory>
#include <vector>

using namespace vantori;

namespace {

// Sets the process's time zone as TZ gives it. Windows' C runtime reads TZ
// once, at its first local time, unless told to read it again.
void setTimeZone(const QByteArray &zone)
{
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
#ifdef Q_OS_WIN
    _tzset();
#else
    tzset();
#endif
}

// Every bitmap is named by one letter and filled with it; all have one size,
// as the crosshairs of one pack do.
QByteArray content(char tag)
{
    return fixture::pattern(tag, 3000);
}

// A copy from before base folders had folders of their own, kept at
// 2020-01-01 00:00:0N.
QString earlierName(int second)
{
    return CrosshairBackupName(QDateTime(QDate(2020, 1, 1), QTime(0, 0, second), Qt::UTC));
}

#ifdef Q_OS_UNIX
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

#ifdef Q_OS_LINUX
// Whether the file system says some of the file's blocks are shared with
// another file: a reflink.
bool sharesBlocks(const QString &path)
{
    constexpr unsigned kExtents = 8;
    std::vector<char> request(sizeof(fiemap) + kExtents * sizeof(fiemap_extent));
    auto *map = reinterpret_cast<fiemap *>(request.data());
    map->fm_length = FIEMAP_MAX_OFFSET;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = kExtents;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool mapped = ::ioctl(fd, FS_IOC_FIEMAP, map) == 0;
    ::close(fd);
    const fiemap_extent *extents = map->fm_extents;
    for (unsigned i = 0; mapped && i < map->fm_mapped_extents; ++i) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): the kernel's reply is of variable length
        if (extents[i].fe_flags & FIEMAP_EXTENT_SHARED)
            return true;
    }
    return false;
}
#endif

} // namespace

// The kept copies of each base folder, apart from every other's: what each
// records, how copies from before are taken over, how they are kept and
// pruned.
class TestKeptCopies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void perInstall_data();
    void perInstall();
    void earlierCopiesMoveToTheDataFolderOnce_data();
    void earlierCopiesMoveToTheDataFolderOnce();
    void descriptionSaysSourceAndLocalTime();
    void damagedRecordLosesNoCopy_data();
    void damagedRecordLosesNoCopy();
#ifdef Q_OS_UNIX
    // Hard links, owners and permission bits.
    void keptCheaplyOnlyWhenSafe_data();
    void keptCheaplyOnlyWhenSafe();
#endif
    void crosshairEditedLaterIsToldApart();
    void copiesReadOnceAreRecordedWithTheirDigest();
    void recordIsSwappedWithItsSpare_data();
    void replacedCrosshairIsFreedWithTheResult_data();
    void replacedCrosshairIsFreedWithTheResult();
    void recordIsSwappedWithItsSpare();
    void prunedByCountAndTotalSize_data();
    void prunedByCountAndTotalSize();
    void folderNameIsRecognisable_data();
    void folderNameIsRecognisable();
    void copiesFollowTheFolderNotItsSpelling_data();
    void copiesFollowTheFolderNotItsSpelling();
    void digestIsXxh64_data();
    void digestIsXxh64();

private:
    QString base(const QString &which) const
    {
        return which == QLatin1String("A") ? m_baseA : m_baseB;
    }
    ResultOf<CrosshairChange> run(const QString &step);
    QString tags(const QString &baseFolder) const;
    QString sources(const QString &baseFolder) const;
    QString crosshairTag(const QString &baseFolder) const;
    static QString tagOf(const QString &path);
    QString ownFolder(const QString &baseFolder) const
    {
        return CrosshairBackupFolder(baseFolder, m_folders).chopped(1);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TempMount> m_mount;
    QString m_source;
    QString m_baseA;
    QString m_baseB;
    QString m_program;
    ProgramFolders m_folders;
    int m_earlier = 0; // copies from before made so far
};

void TestKeptCopies::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_source = m_dir->path() + QStringLiteral("/bitmaps");
    m_baseA = m_dir->path() + QStringLiteral("/Tribes/base");
    m_baseB = m_dir->path() + QStringLiteral("/Tribes 1.40/base");
    m_program = m_dir->path() + QStringLiteral("/program");
    m_folders = {m_program, QString()};
    for (const QString &folder : {m_source, m_baseA, m_baseB, IniFolder(m_program)})
        QVERIFY(QDir().mkpath(folder));
    for (char tag = 'a'; tag <= 'f'; ++tag)
        fixture::writeFile(m_source + QLatin1Char('/') + QLatin1Char(tag) + QStringLiteral(".bmp"), content(tag));
}

void TestKeptCopies::cleanup()
{
    m_mount.reset();
    m_dir.reset();
    m_earlier = 0;
}

// "A c": install c.bmp into base folder A; "B default"; "A restore" (the
// previous one); "A restore 3" (number 3 of the list); "A pick 2" (the copy
// that is number 2 now, by its name, as the menu does); "A pick gone";
// "earlier x": a copy of x from before, no one's yet.
ResultOf<CrosshairChange> TestKeptCopies::run(const QString &step)
{
    const QStringList words = step.split(u' ');
    if (words.first() == QLatin1String("earlier")) {
        QDir().mkpath(KeptCopiesFolder(m_folders));
        fixture::writeFile(KeptCopiesFolder(m_folders) + earlierName(++m_earlier),
                           content(words.at(1).at(0).toLatin1()));
        return ResultOf<CrosshairChange>::success({});
    }
    const QString folder = base(words.first());
    const QString &what = words.at(1);
    if (what == QLatin1String("default"))
        return InstallDefaultCrosshair(folder, m_folders);
    if (what == QLatin1String("restore") && words.size() == 2)
        return RestorePreviousCrosshair(folder, m_folders);
    if (what == QLatin1String("restore"))
        return RestoreKeptCrosshair(folder, words.at(2).toInt(), m_folders);
    if (what == QLatin1String("pick")) {
        const QStringList kept = CrosshairBackups(folder, m_folders);
        const QString name = words.at(2) == QLatin1String("gone")
                                 ? QStringLiteral("h_reticle-20200101-000000-000.bmp")
                                 : QFileInfo(kept.value(words.at(2).toInt() - 1)).fileName();
        return RestoreKeptCrosshair(folder, name, m_folders);
    }
    return InstallThisCrosshair(m_source, what + QStringLiteral(".bmp"), folder, m_folders);
}

QString TestKeptCopies::tagOf(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QByteArray now = fixture::readFile(path);
    for (char tag = 'a'; tag <= 'z'; ++tag) {
        if (now == content(tag))
            return QString(QLatin1Char(tag));
    }
    return QStringLiteral("?");
}

QString TestKeptCopies::crosshairTag(const QString &baseFolder) const
{
    return tagOf(CrosshairFile(baseFolder));
}

// The letters of the base folder's kept copies, newest first.
QString TestKeptCopies::tags(const QString &baseFolder) const
{
    QString letters;
    for (const QString &path : CrosshairBackups(baseFolder, m_folders))
        letters += tagOf(path);
    return letters;
}

// The file each kept copy was installed from, newest first; "?" when that
// is not known.
QString TestKeptCopies::sources(const QString &baseFolder) const
{
    QStringList names;
    for (const KeptCrosshair &kept : KeptCrosshairs(baseFolder, m_folders))
        names << (kept.record.source.isEmpty() ? QStringLiteral("?") : kept.record.source);
    return names.join(u',');
}

void TestKeptCopies::perInstall_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("ok");            // the last step's outcome
    QTest::addColumn<QString>("message");    // part of its message
    QTest::addColumn<QString>("crosshairs"); // A's and B's crosshair afterwards
    QTest::addColumn<QString>("keptA");      // A's kept copies, newest first
    QTest::addColumn<QString>("keptB");
    QTest::addColumn<QString>("sourcesA"); // what A's copies were installed from
    QTest::addColumn<int>("unowned");      // copies from before still no one's

    const auto steps = [](const char *list) { return QString::fromLatin1(list).split(QStringLiteral(", ")); };
    const QString none;
    QTest::newRow("each base folder keeps its own") << steps("A a, B c, A b, B d") << true << none << "bd"
                                                    << "a"
                                                    << "c"
                                                    << "a.bmp" << 0;
    QTest::newRow("restore stays within its base folder")
        << steps("A a, A b, B c, B d, B restore") << true << none << "bc"
        << "a"
        << "dc"
        << "a.bmp" << 0;
    QTest::newRow("restore with nothing kept of this base folder")
        << steps("A a, A b, B c, B restore") << false << QStringLiteral("No earlier crosshair has been kept") << "bc"
        << "a" << none << "a.bmp" << 0;
    QTest::newRow("default keeps the copy with its base folder") << steps("A a, B c, A default") << true << none << " c"
                                                                 << "a" << none << "a.bmp" << 0;
    QTest::newRow("restore N") << steps("A a, A b, A c, A d, A restore 3") << true << none << "a "
                               << "dcba" << none << "d.bmp,c.bmp,b.bmp,a.bmp" << 0;
    QTest::newRow("restore 1 is the newest") << steps("A a, A b, A c, A restore 1") << true << none << "b "
                                             << "cba" << none << "c.bmp,b.bmp,a.bmp" << 0;
    QTest::newRow("restore N past the end")
        << steps("A a, A b, A restore 2") << false << QStringLiteral("There is no kept crosshair number 2 of ") << "b "
        << "a" << none << "a.bmp" << 0;
    QTest::newRow("restore by name, as the menu does") << steps("A a, A b, A c, A pick 2") << true << none << "a "
                                                       << "cba" << none << "c.bmp,b.bmp,a.bmp" << 0;
    QTest::newRow("restore by name of a copy that is gone")
        << steps("A a, A b, A pick gone") << false << QStringLiteral("is no longer there, so nothing was restored")
        << "b "
        << "a" << none << "a.bmp" << 0;
    // A restored crosshair is kept again as what it was installed from.
    QTest::newRow("a restored crosshair keeps its source") << steps("A a, A b, A restore, A c") << true << none << "c "
                                                           << "ab" << none << "a.bmp,b.bmp" << 0;
    QTest::newRow("copies from before are listed with any base folder until one changes")
        << steps("earlier x, earlier y") << true << none << "  "
        << "yx"
        << "yx"
        << "?,?" << 2;
    QTest::newRow("copies from before go to the first base folder that changes")
        << steps("earlier x, earlier y, A a, A b, B c") << true << none << "bc"
        << "ayx" << none << "a.bmp,?,?" << 0;
    QTest::newRow("copies from before can be restored by number")
        << steps("earlier x, earlier y, A a, A restore 2") << true << none << "x "
        << "ayx" << none << "a.bmp,?,?" << 0;
}

void TestKeptCopies::perInstall()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, crosshairs);
    QFETCH(QString, keptA);
    QFETCH(QString, keptB);
    QFETCH(QString, sourcesA);
    QFETCH(int, unowned);

    for (qsizetype i = 0; i < steps.size(); ++i) {
        const ResultOf<CrosshairChange> result = run(steps.at(i));
        if (i + 1 < steps.size()) {
            QVERIFY2(result.ok, qPrintable(steps.at(i) + QStringLiteral(": ") + result.message));
            continue;
        }
        QVERIFY2(result.ok == ok, qPrintable(result.message));
        QVERIFY2(result.message.contains(message), qPrintable(result.message));
    }
    QCOMPARE(crosshairTag(m_baseA).leftJustified(1) + crosshairTag(m_baseB).leftJustified(1), crosshairs);
    QCOMPARE(tags(m_baseA), keptA);
    QCOMPARE(tags(m_baseB), keptB);
    QCOMPARE(sources(m_baseA), sourcesA);
    QCOMPARE(int(QDir(KeptCopiesFolder(m_folders)).entryList({QStringLiteral("h_reticle-*.bmp")}, QDir::Files).size()),
             unowned);
    // Each base folder's own copies lie in its own folder, which records
    // the base folder's path.
    for (const QString &folder : {m_baseA, m_baseB}) {
        for (const QString &path : CrosshairBackups(folder, m_folders)) {
            const QString in = QFileInfo(path).path();
            QVERIFY2(in == ownFolder(folder) || unowned > 0, qPrintable(path));
        }
        if (QFileInfo::exists(JoinPath(ownFolder(folder), KeptCopyIndexName())))
            QCOMPARE(KeptCopyIndex::load(ownFolder(folder)).baseFolder(), QDir::toNativeSeparators(folder));
    }
}

void TestKeptCopies::earlierCopiesMoveToTheDataFolderOnce_data()
{
    QTest::addColumn<bool>("otherFileSystem"); // the settings folder on a file system of its own
    QTest::addColumn<bool>("playersFile");     // a file of the player's among the old copies
    QTest::newRow("same file system") << false << false;
#ifdef Q_OS_LINUX
    // Made by mounting a small tmpfs.
    QTest::newRow("another file system") << true << false;
#endif
    QTest::newRow("a file of the player's stays") << false << true;
}

// An installed copy used to keep its copies in the settings folder; they
// now belong in the data folder, and the first change moves them there,
// names, content and order as they were.
void TestKeptCopies::earlierCopiesMoveToTheDataFolderOnce()
{
    QFETCH(bool, otherFileSystem);
    QFETCH(bool, playersFile);
    const QString config = m_dir->path() + QStringLiteral("/config/Vantori");
    const QString data = m_dir->path() + QStringLiteral("/data/Vantori");
    const QString program = m_dir->path() + QStringLiteral("/usr/bin");
    QVERIFY(QDir().mkpath(program));
    m_folders = {program, config, data};
    const QString old = config + QStringLiteral("/backup");
    QVERIFY(QDir().mkpath(old));
    if (otherFileSystem) {
        m_mount = std::make_unique<TempMount>(old, 1024 * 1024);
        if (!m_mount->isMounted())
            QSKIP(qPrintable(m_mount->error()));
    }
    fixture::writeFile(old + QLatin1Char('/') + earlierName(1), content('x'));
    fixture::writeFile(old + QLatin1Char('/') + earlierName(2), content('y'));
    if (playersFile)
        fixture::writeFile(old + QStringLiteral("/notes.txt"), "the player's");
    fixture::writeFile(CrosshairFile(m_baseA), content('z'));

    // Listed where they are before anything changes.
    QCOMPARE(tags(m_baseA), QStringLiteral("yx"));
    const auto installed = InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_baseA, m_folders);
    QVERIFY2(installed.ok, qPrintable(installed.message));

    QCOMPARE(KeptCopiesFolder(m_folders), data + QStringLiteral("/backup/"));
    QCOMPARE(tags(m_baseA), QStringLiteral("zyx"));
    QStringList names;
    for (const QString &path : CrosshairBackups(m_baseA, m_folders)) {
        QCOMPARE(QFileInfo(path).path(), ownFolder(m_baseA));
        names << QFileInfo(path).fileName();
    }
    QCOMPARE(names.mid(1), (QStringList{earlierName(2), earlierName(1)}));
    if (playersFile) {
        QCOMPARE(fixture::entries(old), QStringList{QStringLiteral("notes.txt")});
    } else {
        m_mount.reset();
        QVERIFY(!QFileInfo::exists(old) || fixture::entries(old).isEmpty());
    }
    // Once: the next change finds nothing more to move.
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), m_baseA, m_folders).ok);
    QCOMPARE(tags(m_baseA), QStringLiteral("azyx"));
}

void TestKeptCopies::descriptionSaysSourceAndLocalTime()
{
    // One hour east of UTC, so that local time shows.
    const QByteArray previousZone = qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ") : QByteArray();
    setTimeZone("CET-1");
    const int year = QDate::currentDate().year();
    KeptCrosshair kept;
    kept.path = QStringLiteral("/kept/") + CrosshairBackupName(QDateTime(QDate(year, 12, 23), QTime(8, 5), Qt::UTC));
    kept.keptAt = CrosshairBackupTime(kept.path);
    const QString unknown = DescribeKeptCrosshair(kept);
    kept.record.source = QStringLiteral("red-dot.bmp");
    kept.record.installedAt = QDateTime(QDate(year, 12, 22), QTime(20, 40), Qt::UTC);
    const QString known = DescribeKeptCrosshair(kept);
    kept.record.installedAt = QDateTime(QDate(2019, 12, 22), QTime(20, 40), Qt::UTC);
    const QString lastYear = DescribeKeptCrosshair(kept);
    setTimeZone(previousZone);

    QCOMPARE(known, QStringLiteral("red-dot.bmp, installed 22 Dec 21:40"));
    QCOMPARE(unknown, QStringLiteral("h_reticle.bmp, kept 23 Dec 09:05"));
    QCOMPARE(lastYear, QStringLiteral("red-dot.bmp, installed 22 Dec 2019 21:40"));
}

void TestKeptCopies::damagedRecordLosesNoCopy_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("h_reticle-2020 red-dot.bmp\n\x01\xff");
    QTest::newRow("cut short") << QByteArray("{\"format\":1,\"copies\":{\"h_reticle-");
    QTest::newRow("an array") << QByteArray("[1, 2, 3]");
    QTest::newRow("fields of the wrong kind")
        << QByteArray("{\"copies\": 7, \"installed\": \"yes\", \"baseFolder\": [true]}");
    QTest::newRow("records of copies that are gone, digests that are wrong")
        << QByteArray("{\"copies\": {\"h_reticle-20200101-000001-000.bmp\": {\"size\": -5, \"digest\": \"xxh64:0\"}, "
                      "\"h_reticle-19990101-000000-000.bmp\": {\"source\": \"ghost.bmp\"}}}");
    QTest::newRow("larger than any record") << QByteArray(qsizetype(1024) * 1024, '{');
    // The installed crosshair's digest copied from a kept copy's, so that
    // it looks kept already.
    QTest::newRow("a forged digest of the installed crosshair") << QByteArray("forged");
}

// Whatever the record holds, every copy is listed, by the time of its
// name, and the operations go on as before.
void TestKeptCopies::damagedRecordLosesNoCopy()
{
    QFETCH(QByteArray, record);
    for (const char *step : {"A a", "A b", "A c"})
        QVERIFY(run(QString::fromLatin1(step)).ok);
    const QStringList before = CrosshairBackups(m_baseA, m_folders);
    const bool forged = record == "forged";
    if (forged) {
        KeptCopyIndex index = KeptCopyIndex::load(ownFolder(m_baseA));
        KeptCopyRecord installed = index.installed();
        installed.digest = DigestOfFile(before.first());
        QVERIFY(!installed.digest.isEmpty());
        index.setInstalled(installed);
        QVERIFY(index.save(ownFolder(m_baseA)));
    } else {
        fixture::writeFile(JoinPath(ownFolder(m_baseA), KeptCopyIndexName()), record);
    }

    const QList<KeptCrosshair> kept = KeptCrosshairs(m_baseA, m_folders);
    QCOMPARE(CrosshairBackups(m_baseA, m_folders), before);
    for (const KeptCrosshair &copy : kept) {
        if (forged)
            break; // the sources are known
        QCOMPARE(copy.keptAt, CrosshairBackupTime(copy.path));
        QVERIFY2(DescribeKeptCrosshair(copy).startsWith(QStringLiteral("h_reticle.bmp, kept ")),
                 qPrintable(DescribeKeptCrosshair(copy)));
    }
    // A wrong digest is never taken for the truth: c is kept, b restored.
    QVERIFY(run(QStringLiteral("A d")).ok);
    QCOMPARE(tags(m_baseA), QStringLiteral("cba"));
    QVERIFY(run(QStringLiteral("A restore 2")).ok);
    QCOMPARE(crosshairTag(m_baseA), QStringLiteral("b"));
    QCOMPARE(tags(m_baseA), QStringLiteral("dcba"));
}

#ifdef Q_OS_UNIX
void TestKeptCopies::keptCheaplyOnlyWhenSafe_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("linked"); // the kept copy is the replaced file itself
    QTest::newRow("the player's own file") << QString() << true;
    QTest::newRow("a file with a second name") << QStringLiteral("second link") << false;
    QTest::newRow("a file others may write") << QStringLiteral("others write") << false;
    QTest::newRow("a file of another user") << QStringLiteral("other owner") << false;
    QTest::newRow("kept copies on another file system") << QStringLiteral("ini on tmpfs") << false;
    QTest::newRow("the base folder on another file system") << QStringLiteral("base on tmpfs") << false;
    // One file system, two mounts: the system refuses the link, and a copy
    // is made instead.
    QTest::newRow("kept copies on the same disk, mounted elsewhere") << QStringLiteral("ini bound") << false;
    // Where the link is refused, a file system with reflinks keeps a copy
    // that shares the replaced file's blocks until either is written.
    QTest::newRow("a file with a second name, on a file system with reflinks") << QStringLiteral("reflinks") << false;
}

// A hard link is the cheapest copy, and safe only while nobody else can
// write the file: after the keep the crosshair's name is given to a new
// file, so nothing of ours writes the kept one again, but a second name or
// someone else's write permission would reach it.
void TestKeptCopies::keptCheaplyOnlyWhenSafe()
{
    QFETCH(QString, setup);
    QFETCH(bool, linked);
    if (setup == QLatin1String("reflinks")) {
        // The base folder and the program folder both on one XFS.
        const QString disk = m_dir->path() + QStringLiteral("/xfs");
        QVERIFY(QDir().mkpath(disk));
        m_mount = std::make_unique<TempMount>(disk,
                                              TempMount::Image{QStringLiteral("xfs"),
                                                               qint64(320) * 1024 * 1024,
                                                               {QStringLiteral("-m"), QStringLiteral("reflink=1")}});
        if (!m_mount->isMounted())
            QSKIP(qPrintable(m_mount->error()));
        m_baseA = disk + QStringLiteral("/Tribes/base");
        m_program = disk + QStringLiteral("/program");
        m_folders = {m_program, QString()};
        QVERIFY(QDir().mkpath(m_baseA));
        QVERIFY(QDir().mkpath(IniFolder(m_program)));
    }
    const QString crosshair = CrosshairFile(m_baseA);
    const QString second = m_baseA + QStringLiteral("/second-name.bmp");
    if (setup == QLatin1String("ini on tmpfs"))
        m_mount = std::make_unique<TempMount>(IniFolder(m_program), 1024 * 1024);
    if (setup == QLatin1String("base on tmpfs"))
        m_mount = std::make_unique<TempMount>(m_baseA, 1024 * 1024);
    if (setup == QLatin1String("ini bound")) {
        const QString disk = m_dir->path() + QStringLiteral("/ini elsewhere");
        QVERIFY(QDir().mkpath(disk));
        m_mount = std::make_unique<TempMount>(IniFolder(m_program), TempMount::Bind{disk});
    }
    if (m_mount && !m_mount->isMounted())
        QSKIP(qPrintable(m_mount->error()));
    fixture::writeFile(crosshair, content('z'));
    const bool secondName = setup == QLatin1String("second link") || setup == QLatin1String("reflinks");
    if (secondName)
        QCOMPARE(::link(QFile::encodeName(crosshair).constData(), QFile::encodeName(second).constData()), 0);
    if (setup == QLatin1String("others write"))
        QCOMPARE(::chmod(QFile::encodeName(crosshair).constData(), 0666), 0);
    if (setup == QLatin1String("other owner")) {
        if (!fixture::isRoot())
            QSKIP("giving a file to another user needs root");
        QCOMPARE(::chown(QFile::encodeName(crosshair).constData(), 65534, 65534), 0);
    }
    const ino_t replaced = inodeOf(crosshair);

    const auto installed = InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), m_baseA, m_folders);
    QVERIFY2(installed.ok, qPrintable(installed.message));
    const QString kept = installed.value.keptCopy;
    QCOMPARE(tagOf(kept), QStringLiteral("z"));
    QCOMPARE(inodeOf(kept) == replaced, linked);
    QVERIFY(inodeOf(crosshair) != replaced);
#ifdef Q_OS_LINUX
    if (setup == QLatin1String("reflinks"))
        QVERIFY2(sharesBlocks(kept), "the kept copy is a full copy, not a reflink");
#endif

    if (secondName) {
        // Written through its other name, the file changes; the kept copy
        // does not.
        QFile other(second);
        QVERIFY(other.open(QIODevice::ReadWrite));
        QVERIFY(other.write(content('y')) == content('y').size());
        other.close();
        QCOMPARE(tagOf(kept), QStringLiteral("z"));
    }
}
#endif

// Someone rewrites the installed crosshair in place, after Vantori put it
// there: its record no longer describes it, and is not trusted.
void TestKeptCopies::crosshairEditedLaterIsToldApart()
{
    QVERIFY(run(QStringLiteral("A a")).ok);
    QVERIFY(run(QStringLiteral("A b")).ok);
    const QString crosshair = CrosshairFile(m_baseA);
    {
        // b's bytes become a's, same size, same file.
        QFile file(crosshair);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(content('a')) == content('a').size());
    }
    // Edited a second later than it was installed.
#ifdef Q_OS_UNIX
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(crosshair).constData(), &st), 0);
    const struct timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(crosshair).constData(), times, 0), 0);
#else
    {
        QFile file(crosshair);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime written = file.fileTime(QFileDevice::FileModificationTime);
        QVERIFY(file.setFileTime(written.addSecs(1), QFileDevice::FileModificationTime));
    }
#endif

    // The crosshair now holds a's bytes, the newest copy's: not kept twice.
    QVERIFY(run(QStringLiteral("A c")).ok);
    QCOMPARE(tags(m_baseA), QStringLiteral("a"));
    // And b's record is not handed on to what replaced it.
    QVERIFY(run(QStringLiteral("A d")).ok);
    QCOMPARE(sources(m_baseA), QStringLiteral("c.bmp,a.bmp"));
}

// Switching between two crosshairs compares the one replaced with the
// copies of the same size; when their starts do not tell them apart, a
// copy whose digest had to be read is recorded with it, so that the next
// install reads only the crosshair. Each record holds the digest of the
// bytes its copy really has.
void TestKeptCopies::copiesReadOnceAreRecordedWithTheirDigest()
{
    // 100 KB alike for their first 80 KB, then different.
    for (const char tag : {'a', 'b'})
        fixture::writeFile(m_source + QStringLiteral("/large-") + QLatin1Char(tag) + QStringLiteral(".bmp"),
                           QByteArray(qsizetype(80) * 1024, 'x') + fixture::pattern(tag, qsizetype(20) * 1024));
    for (const char *step : {"A large-a", "A large-b", "A large-a", "A large-b", "A large-a"})
        QVERIFY2(run(QLatin1String(step)).ok, step);
    QCOMPARE(CrosshairBackups(m_baseA, m_folders).size(), 2);
    const KeptCopyIndex index = KeptCopyIndex::load(ownFolder(m_baseA));
    for (const QString &path : CrosshairBackups(m_baseA, m_folders)) {
        const KeptCopyRecord record = index.copy(QFileInfo(path).fileName());
        QVERIFY2(!record.digest.isEmpty(), qPrintable(path + QStringLiteral(" has no digest in its record")));
        QCOMPARE(record.digest, DigestOf(fixture::readFile(path)));
        QCOMPARE(record.identity, FileIdentity(path));
    }
}

void TestKeptCopies::recordIsSwappedWithItsSpare_data()
{
    // What stands in the spare's place before the third install.
    QTest::addColumn<QString>("spare");
    QTest::newRow("the version before") << QStringLiteral("kept");
    QTest::newRow("nothing") << QStringLiteral("none");
    QTest::newRow("a link to a file of the player's") << QStringLiteral("link");
    QTest::newRow("a second name of a file of the player's") << QStringLiteral("hard link");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

// The record is written over its spare and the two swapped: the record
// always holds the newest version whole, the spare the one before, and
// nothing the spare's name leads to is ever written.
void TestKeptCopies::recordIsSwappedWithItsSpare()
{
#ifndef Q_OS_LINUX
    QSKIP("the swap is Linux's RENAME_EXCHANGE; elsewhere the record is renamed over");
#else
    QFETCH(QString, spare);
    for (const char *step : {"A a", "A b"})
        QVERIFY(run(QLatin1String(step)).ok);
    const QString own = ownFolder(m_baseA);
    const QString sparePath = JoinPath(own, KeptCopyIndexSpareName());
    const QString players = m_dir->path() + QStringLiteral("/players.txt");
    const QByteArray theirs("the player's own");
    fixture::writeFile(players, theirs);
    QFile::remove(sparePath);
    if (spare == QLatin1String("kept"))
        fixture::writeFile(sparePath, "{}");
    else if (spare == QLatin1String("link"))
        QVERIFY(QFile::link(players, sparePath));
    else if (spare == QLatin1String("hard link"))
        QCOMPARE(::link(QFile::encodeName(players).constData(), QFile::encodeName(sparePath).constData()), 0);
    else if (spare == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(sparePath));
    const QByteArray before = fixture::readFile(JoinPath(own, KeptCopyIndexName()));

    QVERIFY(run(QStringLiteral("A c")).ok);
    QCOMPARE(fixture::readFile(players), theirs);
    QCOMPARE(sources(m_baseA), QStringLiteral("b.bmp,a.bmp"));
    QCOMPARE(KeptCopyIndex::load(own).installed().source, QStringLiteral("c.bmp"));
    if (spare != QLatin1String("folder"))
        QCOMPARE(fixture::readFile(sparePath), before);
#endif
}

void TestKeptCopies::replacedCrosshairIsFreedWithTheResult_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("prunes"); // the file watched is the oldest copy, pruned
    const QStringList switched{QStringLiteral("A a"), QStringLiteral("A b"), QStringLiteral("A a")};
    // Ten copies kept, the eleventh install prunes the oldest.
    QStringList eleven;
    for (char tag = 'c'; tag <= 'm'; ++tag)
        eleven << QStringLiteral("A ") + QLatin1Char(tag);
    QTest::newRow("installed over a crosshair kept already") << switched << QStringLiteral("A b") << false;
    QTest::newRow("removed for the default, kept already") << switched << QStringLiteral("A default") << false;
    QTest::newRow("the oldest copy pruned") << eleven << QStringLiteral("A n") << true;
}

// A replaced crosshair whose bytes a copy holds already loses its last
// name, as does a copy pruned past the bounds; their blocks are freed when
// the change's result goes, not in the rename or the removal.
void TestKeptCopies::replacedCrosshairIsFreedWithTheResult()
{
#ifndef Q_OS_LINUX
    QSKIP("read from /proc");
#else
    QFETCH(QStringList, before);
    QFETCH(QString, last);
    QFETCH(bool, prunes);
    for (char tag = 'g'; tag <= 'n'; ++tag)
        fixture::writeFile(m_source + QLatin1Char('/') + QLatin1Char(tag) + QStringLiteral(".bmp"), content(tag));
    for (const QString &step : before)
        QVERIFY2(run(step).ok, qPrintable(step));
    const QStringList copies = CrosshairBackups(m_baseA, m_folders);
    const QString watched = QFileInfo(prunes ? copies.last() : CrosshairFile(m_baseA)).absoluteFilePath();
    QCOMPARE(fixture::heldDeletedFiles(watched), 0);
    {
        const ResultOf<CrosshairChange> result = run(last);
        QVERIFY(result.ok);
        QVERIFY2(!QFileInfo::exists(watched) || !prunes, "the oldest copy was not pruned");
        if (!prunes) // the older copy of a was renamed the newest, not copied again
            QCOMPARE(tags(m_baseA), QStringLiteral("ab"));
        QCOMPARE(fixture::heldDeletedFiles(watched), 1);
    }
    QCOMPARE(fixture::heldDeletedFiles(watched), 0);
#endif
}

void TestKeptCopies::prunedByCountAndTotalSize_data()
{
    QTest::addColumn<QList<int>>("sizes"); // of the kept copies, newest first
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("left"); // how many of the newest stay

    QTest::newRow("within both") << QList<int>{100, 100, 100} << 10 << 1000 << 3;
    QTest::newRow("by count") << QList<int>{10, 10, 10, 10} << 2 << 1000 << 2;
    QTest::newRow("by total size") << QList<int>{400, 400, 400} << 10 << 1000 << 2;
    QTest::newRow("up to the bound exactly") << QList<int>{500, 500, 1} << 10 << 1000 << 2;
    QTest::newRow("the newest stays however large") << QList<int>{5000, 10} << 10 << 1000 << 1;
    // The kept ones are always the newest: a small one behind a pruned one
    // goes too.
    QTest::newRow("older ones behind a pruned one go") << QList<int>{600, 600, 10} << 10 << 1000 << 1;
}

void TestKeptCopies::prunedByCountAndTotalSize()
{
    QFETCH(QList<int>, sizes);
    QFETCH(int, count);
    QFETCH(int, bytes);
    QFETCH(int, left);
    const QString own = ownFolder(m_baseA);
    QVERIFY(QDir().mkpath(own));
    KeptCopyIndex index;
    QStringList names;
    for (int i = 0; i < sizes.size(); ++i) {
        // Newest first: the first is kept last.
        names << earlierName(50 - i);
        fixture::writeFile(JoinPath(own, names.last()), fixture::pattern(char('a' + i), sizes.at(i)));
        KeptCopyRecord record;
        record.source = QStringLiteral("%1.bmp").arg(i);
        index.setCopy(names.last(), record);
    }
    PruneCrosshairBackups(m_baseA, m_folders, index, {count, bytes});
    QVERIFY(index.save(own));

    QStringList expected = names.mid(0, left);
    QStringList kept;
    for (const QString &path : CrosshairBackups(m_baseA, m_folders))
        kept << QFileInfo(path).fileName();
    QCOMPARE(kept, expected);
    // The records of pruned copies go with them.
    const KeptCopyIndex saved = KeptCopyIndex::load(own);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(saved.copy(names.at(i)).source.isEmpty(), i >= left);
}

void TestKeptCopies::folderNameIsRecognisable_data()
{
    QTest::addColumn<QString>("baseFolder");
    QTest::addColumn<QString>("sameAs"); // a path that must give the same folder, or empty
    QTest::addColumn<QString>("label");  // the name before its digest
    QTest::newRow("the game's base folder")
        << QStringLiteral("/games/Tribes/base") << QString() << QStringLiteral("Tribes-base");
    QTest::newRow("a trailing separator") << QStringLiteral("/games/Tribes/base/")
                                          << QStringLiteral("/games/Tribes/base") << QStringLiteral("Tribes-base");
    QTest::newRow("doubled separators and dots")
        << QStringLiteral("/games//Tribes/./base") << QStringLiteral("/games/Tribes/base")
        << QStringLiteral("Tribes-base");
    QTest::newRow("blanks and other characters")
        << QStringLiteral("/My Games/Tribes 1.40: GOTY/base") << QString() << QStringLiteral("Tribes_1.40__GOTY-base");
    QTest::newRow("a hidden folder") << QStringLiteral("/home/player/.wine") << QString()
                                     << QStringLiteral("player-wine");
#ifdef Q_OS_WIN
    // "/" is the root of the current drive there, named by its letter.
    QTest::newRow("the root") << QStringLiteral("/") << QString() << QDir::currentPath().left(1) + u'_';
#else
    QTest::newRow("the root") << QStringLiteral("/") << QString() << QStringLiteral("root");
#endif
}

void TestKeptCopies::folderNameIsRecognisable()
{
    QFETCH(QString, baseFolder);
    QFETCH(QString, sameAs);
    QFETCH(QString, label);
    const QString name = KeptCopiesFolderName(baseFolder);
#ifdef Q_OS_WIN
    // Names there ignore letter case, and so does the folder's name.
    label = label.toLower();
#endif
    const QRegularExpression form(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(label) + QStringLiteral("-[0-9a-f]{8}")));
    QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
    if (!sameAs.isEmpty())
        QCOMPARE(name, KeptCopiesFolderName(sameAs));
    // Another base folder of the same last names has a folder of its own.
    QVERIFY(name != KeptCopiesFolderName(QStringLiteral("/elsewhere") + baseFolder));
}

namespace {

// Makes `top` in the current folder, a chain of folders under it longer in
// all than PATH_MAX, and a base folder at its end, and goes there: its path
// can then only be given relative to the current folder.
bool enterDeepFolder(const QByteArray &top)
{
#ifdef Q_OS_UNIX
    const QByteArray step(200, 'd');
    if (::mkdir(top.constData(), 0755) != 0 || ::chdir(top.constData()) != 0)
        return false;
    for (int depth = 0; depth * (step.size() + 1) <= PATH_MAX; ++depth) {
        if (::mkdir(step.constData(), 0755) != 0 || ::chdir(step.constData()) != 0)
            return false;
    }
    return ::mkdir("base", 0755) == 0;
#else
    Q_UNUSED(top);
    return false;
#endif
}

} // namespace

void TestKeptCopies::copiesFollowTheFolderNotItsSpelling_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("shared"); // whether the second spelling sees the first's copies
#ifdef Q_OS_UNIX
    // As Wine's dosdevices/c: and Steam's ~/.steam/steam lead to one folder.
    QTest::newRow("a linked alias of the same folder") << QStringLiteral("alias") << true;
    QTest::newRow("two folders whose paths are longer than PATH_MAX") << QStringLiteral("deep") << false;
#else
    // NTFS names ignore letter case, and Windows takes either separator.
    QTest::newRow("the other letter case") << QStringLiteral("case") << true;
    QTest::newRow("backslashes") << QStringLiteral("backslashes") << true;
#endif
}

void TestKeptCopies::copiesFollowTheFolderNotItsSpelling()
{
    QFETCH(QString, layout);
    QFETCH(bool, shared);
    const QString origin = QDir::currentPath();
    const auto back = qScopeGuard([&origin] { QDir::setCurrent(origin); });
    QString first = m_baseA;
    QString second = m_dir->path() + QStringLiteral("/alias/base");
    if (layout == QLatin1String("case")) {
        second = m_dir->path() + QStringLiteral("/TRIBES/BASE");
    } else if (layout == QLatin1String("backslashes")) {
        second = QDir::toNativeSeparators(m_baseA);
    } else if (layout == QLatin1String("alias")) {
        QVERIFY(QFile::link(m_dir->path() + QStringLiteral("/Tribes"), m_dir->path() + QStringLiteral("/alias")));
    } else {
        // The same relative path "base", in two folders.
        first = second = QStringLiteral("base");
        QVERIFY(QDir::setCurrent(m_dir->path()));
        QVERIFY(enterDeepFolder("x"));
    }
    // Past PATH_MAX only rm removes them.
    const auto rm = qScopeGuard([this, &layout] {
        if (layout == QLatin1String("deep"))
            QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), m_dir->path() + QStringLiteral("/x"),
                                                     m_dir->path() + QStringLiteral("/y")});
    });
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("a.bmp"), first, m_folders).ok);
    QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("b.bmp"), first, m_folders).ok);
    QCOMPARE(tags(first), QStringLiteral("a"));
    const QString firstFolder = KeptCopiesFolderName(first);
    if (layout == QLatin1String("deep")) {
        QVERIFY(QDir::setCurrent(m_dir->path()));
        QVERIFY(enterDeepFolder("y"));
        QVERIFY(InstallThisCrosshair(m_source, QStringLiteral("c.bmp"), second, m_folders).ok);
    }
    QCOMPARE(KeptCopiesFolderName(second) == firstFolder, shared);
    QCOMPARE(tags(second), shared ? QStringLiteral("a") : QString());
    const ResultOf<CrosshairChange> restored = RestorePreviousCrosshair(second, m_folders);
    QCOMPARE(restored.ok, shared);
    if (shared)
        QCOMPARE(crosshairTag(second), QStringLiteral("a"));
    else
        QCOMPARE(crosshairTag(second), QStringLiteral("c"));
}

void TestKeptCopies::digestIsXxh64_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("piece"); // fed in pieces of this many bytes
    QTest::addColumn<QString>("digest");
    // As xxhsum -H1 gives them.
    QTest::newRow("nothing") << QByteArray() << 1 << QStringLiteral("xxh64:ef46db3751d8e999");
    QTest::newRow("one byte") << QByteArray("a") << 1 << QStringLiteral("xxh64:d24ec4f1a98c6e5b");
    QTest::newRow("under one stripe") << QByteArray("abc") << 1 << QStringLiteral("xxh64:44bc2cf5ad770999");
    QTest::newRow("two stripes and a tail, bytewise")
        << QByteArray("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdefxyz") << 1
        << QStringLiteral("xxh64:98ad8ff4ba176c8f");
    QTest::newRow("a million zeros in odd pieces")
        << QByteArray(1000000, '\0') << 777 << QStringLiteral("xxh64:8a76d36d39caaecc");
    // Every way a content can end (within a lane, a stripe, none), as the
    // program wrote them into the records of copies kept before it took
    // xxHash from the library: those records must keep matching.
    const QList<std::pair<qsizetype, const char *>> recorded{{4, "9882e57ed36c4cfc"},    {7, "f0aef407b44730f8"},
                                                             {8, "6f799d7284a5cbe6"},    {12, "1f4be7a06fabc064"},
                                                             {31, "3a4bddf524c48530"},   {32, "a4d75ab355f13155"},
                                                             {33, "445a4aaaffe45526"},   {36, "1fe4d98a688cbc5d"},
                                                             {63, "3928161314de657a"},   {64, "26c01cf9fb1c3888"},
                                                             {65, "a8f446cbe17fd94f"},   {100, "cc9a8fc04f06d4a5"},
                                                             {4096, "de6246ec8ed93b88"}, {3145733, "4a9fbde4a8b3db38"}};
    for (const auto &[size, digest] : recorded) {
        QByteArray bytes(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char((i * 131 + i / 7) & 0xff);
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes as recorded").arg(size)))
            << bytes << 13 << QStringLiteral("xxh64:") + QLatin1String(digest);
    }
}

void TestKeptCopies::digestIsXxh64()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, piece);
    QFETCH(QString, digest);
    QCOMPARE(DigestOf(bytes), digest);
    ContentDigest pieces;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        pieces.add(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(piece, bytes.size() - at)));
    QCOMPARE(pieces.text(), digest);
}

QTEST_GUILESS_MAIN(TestKeptCopies)
#include "tst_keptcopies.moc"
