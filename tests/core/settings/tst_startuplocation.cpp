/*
 * Checks which of two folders holds the startup file and the kept crosshair copies: the ini folder
 * beside the program or the user settings folder. The tests make ini unwritable by removing it, by
 * mounting a read-only volume on it or by setting the immutable attribute, then save, read and
 * look at both places. A lock this machine cannot set up leads to a skip, not a failure. Locks are
 * held by objects that must be released before the temporary directory can be deleted, so the
 * order in cleanup() matters.
 */
#include "backup.h"
#include "fixture.h"
#include "programfolders.h"
#include "startupfile.h"
#include "tempmount.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace vantori;
using Status = StartupRead::Status;

namespace {

#ifdef Q_OS_LINUX
// Sets or clears the immutable attribute (chattr +i) of a folder; on
// failure errno says why.
bool setImmutable(const QString &folder, bool on)
{
    // Read access is enough to reach the attribute flags. O_DIRECTORY makes the call fail if the
    // path is not a folder.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are fetched first because the second call replaces the whole set. Writing
    // just the one bit would clear the other attributes of the folder.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    // close() may change errno, so the value is kept across it. The constructor of ImmutableFolder
    // reads it for its message.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return done;
}
#endif

// A folder made immutable for the life of the object: nothing can be
// created in it, not even by root.
class ImmutableFolder
{
public:
    explicit ImmutableFolder(const QString &folder);
    ~ImmutableFolder();
    // Copies are ruled out because each would clear the attribute when destroyed, unlocking the
    // folder while another object still reports it as set.
    ImmutableFolder(const ImmutableFolder &) = delete;
    ImmutableFolder &operator=(const ImmutableFolder &) = delete;

    bool isSet() const { return m_set; }
    QString error() const { return m_error; }

private:
    // Members are initialised in this order, and the constructor depends on it: the attribute is
    // set through m_folder, and the message is chosen by m_set.
    QString m_folder;
    bool m_set = false;
    QString m_error;
};

#ifdef Q_OS_LINUX
// A failure is not thrown but kept: isSet() is then false and error() tells why. The reason comes
// from errno as setImmutable left it, so no other call may be put between the two.
ImmutableFolder::ImmutableFolder(const QString &folder)
    : m_folder(folder)
    , m_set(setImmutable(m_folder, true))
    , m_error(m_set ? QString()
                    : QStringLiteral("cannot set the immutable attribute (needs root and a file system that has it): ")
                          + QString::fromLocal8Bit(std::strerror(errno)))
{}
#else
// m_set keeps its default of false here, so lockIni() reports that the lock is not available and
// the test is skipped.
ImmutableFolder::ImmutableFolder(const QString &folder)
    : m_folder(folder)
    , m_error(QStringLiteral("the immutable attribute is only set on Linux"))
{}
#endif

ImmutableFolder::~ImmutableFolder()
{
#ifdef Q_OS_LINUX
    // Just an object that did set the attribute clears it. While it is set, the entries of the
    // folder cannot be removed, so the temporary directory could not be deleted.
    if (m_set)
        setImmutable(m_folder, false);
#endif
}

} // namespace

// Which file holds the setting: the ini folder beside the executable while
// it can be written, the user settings folder when it cannot.
class TestStartupLocation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writablePortableIniIsUsed();
    void unwritableIniMovesToConfigFolder_data();
    void unwritableIniMovesToConfigFolder();
    void readChoosesFile_data();
    void readChoosesFile();
    void unwritableConfigFolderIsAFailure();
    void saveGoesToTheUserSettingsFolder();
    void userSettingsFolderIgnoresTheProgramName();
    void keptCrosshairsFollowTheStartupFile();

private:
    // These three paths are spelled out by hand so that the results of the functions under test
    // are compared with something independent of them.
    QString ini() const { return m_program + QStringLiteral("/ini"); }
    QString portableFile() const { return ini() + QStringLiteral("/startup.vtr"); }
    QString configFile() const { return m_config + QStringLiteral("/startup.vtr"); }

    // Makes the ini folder unwritable in the way `how` names, keeping the
    // `shipped` content in it; false (with `why`) when this machine cannot.
    bool lockIni(const QString &how, const QByteArray &shipped, QString *why);

    // Members are destroyed in reverse order, so even without cleanup() the locks would go before
    // the directory they stand in.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TempMount> m_mount;
    std::unique_ptr<ImmutableFolder> m_immutable;
    QString m_program;
    QString m_config;
    ProgramFolders m_folders;
};

// Starts each run with a writable, empty ini folder. The user settings folder is named but not
// created, so tests can see whether a save makes it.
void TestStartupLocation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->path() + QStringLiteral("/program");
    m_config = m_dir->path() + QStringLiteral("/config/Vantori");
    m_folders = {m_program, m_config};
    QVERIFY(QDir().mkpath(ini()));
}

void TestStartupLocation::cleanup()
{
    // The attribute and the mount are released before the directory is deleted, because deleting
    // fails for a folder that is immutable or still has a volume mounted on it.
    m_immutable.reset();
    m_mount.reset();
    m_dir.reset();
}

bool TestStartupLocation::lockIni(const QString &how, const QByteArray &shipped, QString *why)
{
    // Here `shipped` is not used, since there is no folder left to hold the file.
    if (how == QLatin1String("no ini folder")) {
        QDir(ini()).removeRecursively();
        return true;
    }
    if (how == QLatin1String("read-only mount")) {
        m_mount = std::make_unique<TempMount>(ini(), 64 * 1024);
        if (!m_mount->isMounted()) {
            *why = m_mount->error();
            return false;
        }
        // Written on the mounted volume, as content put into the folder earlier would be hidden by
        // the mount. It must also come before the volume turns read-only. A null array means no
        // file at all, unlike an empty one.
        if (!shipped.isNull())
            fixture::writeFile(portableFile(), shipped);
        return m_mount->makeReadOnly();
    }
    // Any other name ends up here as the immutable folder. The file goes in first, because nothing
    // can be created in the folder once the attribute is set.
    if (!shipped.isNull())
        fixture::writeFile(portableFile(), shipped);
    m_immutable = std::make_unique<ImmutableFolder>(ini());
    // The object may stay in m_immutable after a failure: with isSet() false its destructor leaves
    // the folder alone.
    if (!m_immutable->isSet()) {
        *why = m_immutable->error();
        return false;
    }
    return true;
}

void TestStartupLocation::writablePortableIniIsUsed()
{
    // The three questions a caller can ask, whether ini is writable, which folder is used and
    // which file is written, must agree before a save is tried.
    QVERIFY(IniFolderWritable(m_program));
    QCOMPARE(SettingsFolder(m_folders), IniFolder(m_program));
    QCOMPARE(StartupFileForWriting(m_folders), StartupFile(m_program));

    const Result written = WriteStartupFile(QStringLiteral("/games/base"), m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    QCOMPARE(fixture::readFile(portableFile()), QByteArray("\"/games/base\"\r\n"));
    // While ini can be written, a save must leave no trace in the user settings folder, not even
    // an empty folder.
    QVERIFY(!QFileInfo::exists(m_config));
    QCOMPARE(ReadStartupFile(m_folders).baseFolder, QStringLiteral("/games/base"));
}

void TestStartupLocation::unwritableIniMovesToConfigFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no ini folder") << QStringLiteral("no ini folder");
    QTest::newRow("read-only mount") << QStringLiteral("read-only mount");
    QTest::newRow("immutable folder") << QStringLiteral("immutable folder");
}

void TestStartupLocation::unwritableIniMovesToConfigFolder()
{
    QFETCH(QString, how);
    // An empty record, as a package might ship it. It differs from the texts saved below, so a
    // read that still took the shipped file would be noticed.
    const QByteArray shipped("\"\"\r\n");
    QString why;
    if (!lockIni(how, shipped, &why))
        QSKIP(qPrintable(why));

    QVERIFY(!IniFolderWritable(m_program));
    // SettingsFolder returns its path with a closing slash, so file names can be appended
    // directly. m_config has none, hence the one added here.
    QCOMPARE(SettingsFolder(m_folders), m_config + QLatin1Char('/'));
    QCOMPARE(StartupFileForWriting(m_folders), configFile());

    // The configuration folder does not exist yet on a first save.
    const QString text = QStringLiteral("/home/player/.wine/drive_c/Dynamix/Tribes/base");
    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    // The text is plain ASCII, so its UTF-8 bytes are the same as in the code page of the system.
    QCOMPARE(fixture::readFile(configFile()), '"' + text.toUtf8() + "\"\r\n");
    // Exactly one entry may be there, so a helper file left behind by the save would fail the
    // test.
    QCOMPARE(fixture::entries(m_config), QStringList{QStringLiteral("startup.vtr")});

    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Saved);
    QCOMPARE(read.baseFolder, text);

    // The next save replaces the record there, and the ini folder beside the
    // executable is left as it was.
    QVERIFY(WriteStartupFile(QStringLiteral("/second"), m_folders).ok);
    QCOMPARE(ReadStartupFile(m_folders).baseFolder, QStringLiteral("/second"));
    // A save must not bring back the missing ini folder, since the next read would then find it
    // writable and pass over the record in the user settings folder.
    if (how == QLatin1String("no ini folder"))
        QVERIFY(!QFileInfo::exists(ini()));
    else
        QCOMPARE(fixture::readFile(portableFile()), shipped);
}

// Each row gives the state of ini, the content of the file in either place and the expected
// result. If ini is writable, just its own file counts; if not, the user settings file goes first
// and the shipped one is the fallback.
void TestStartupLocation::readChoosesFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("portable");
    QTest::addColumn<QByteArray>("config");
    // The status travels through the table as an int, and the test casts the value it reads in the
    // same way before comparing.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");

    // A null array stands for a file that is not created. readChoosesFile() and lockIni() both
    // test isNull(), so an empty but non-null array would make an empty file instead.
    const QByteArray none;
    const int saved = int(Status::Saved);
    const int notSaved = int(Status::NotSavedYet);
    QTest::newRow("writable ini wins over the config file")
        << QStringLiteral("writable") << QByteArray("\"/portable\"\r\n") << QByteArray("\"/config\"\r\n") << saved
        << QStringLiteral("/portable");
    // The user settings file holds /config, yet the result is NotSavedYet with no text. A writable
    // ini decides alone, even when it has no file.
    QTest::newRow("writable ini, nothing saved, config file ignored")
        << QStringLiteral("writable") << none << QByteArray("\"/config\"\r\n") << notSaved << QString();
    QTest::newRow("read-only ini, config file") << QStringLiteral("read-only mount") << QByteArray("\"/shipped\"\r\n")
                                                << QByteArray("\"/config\"\r\n") << saved << QStringLiteral("/config");
    // The shipped record is used while the user settings folder has none. With both present, as in
    // the row before, /config is returned and /shipped is not.
    QTest::newRow("read-only ini, shipped file until a save")
        << QStringLiteral("read-only mount") << QByteArray("\"/shipped\"\r\n") << none << saved
        << QStringLiteral("/shipped");
    QTest::newRow("read-only ini, nothing anywhere")
        << QStringLiteral("read-only mount") << none << none << notSaved << QString();
    QTest::newRow("immutable ini, config file") << QStringLiteral("immutable folder") << QByteArray("\"/shipped\"\r\n")
                                                << QByteArray("\"/config\"\r\n") << saved << QStringLiteral("/config");
    QTest::newRow("no ini folder, config file") << QStringLiteral("no ini folder") << none
                                                << QByteArray("\"/config\"\r\n") << saved << QStringLiteral("/config");
    QTest::newRow("no ini folder, nothing saved")
        << QStringLiteral("no ini folder") << none << none << notSaved << QString();
}

void TestStartupLocation::readChoosesFile()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, portable);
    QFETCH(QByteArray, config);
    QFETCH(int, status);
    QFETCH(QString, expected);

    if (!config.isNull()) {
        // init() leaves this folder out, so it is made only for rows that have a user settings
        // file.
        QVERIFY(QDir().mkpath(m_config));
        fixture::writeFile(configFile(), config);
    }
    if (how == QLatin1String("writable")) {
        if (!portable.isNull())
            fixture::writeFile(portableFile(), portable);
    } else {
        QString why;
        // The file beside the program is handed to lockIni(), which has to write it before the
        // lock takes hold.
        if (!lockIni(how, portable, &why))
            QSKIP(qPrintable(why));
    }

    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(int(read.status), status);
    QCOMPARE(read.baseFolder, expected);
}

void TestStartupLocation::unwritableConfigFolderIsAFailure()
{
    // Removing ini sends the save to the user settings folder, which is then blocked as well, so
    // neither place can take the record.
    QVERIFY(QDir(ini()).removeRecursively());
    // A file where the configuration folder should be cannot be made a folder.
    QVERIFY(QDir().mkpath(QFileInfo(m_config).path()));
    fixture::writeFile(m_config, "not a folder");

    const Result written = WriteStartupFile(QStringLiteral("/games/base"), m_folders);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.contains(QDir::toNativeSeparators(m_config)), qPrintable(written.message));
    // The file in the way belongs to someone else as far as the save can tell, so it must be left
    // as it was.
    QCOMPARE(fixture::readFile(m_config), QByteArray("not a folder"));
    // After the failure the save must not fall back to making an ini folder beside the program.
    QVERIFY(!QFileInfo::exists(ini()));

    // A folder in the config file's place is reported by its own path.
    QVERIFY(QFile::remove(m_config));
    // Makes a folder called startup.vtr, and with it the user settings folder above it. That works
    // once the plain file of that name has been removed.
    QVERIFY(QDir().mkpath(configFile()));
    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Failed);
    QVERIFY2(read.message.contains(QDir::toNativeSeparators(configFile())), qPrintable(read.message));
}

void TestStartupLocation::saveGoesToTheUserSettingsFolder()
{
    QVERIFY(QDir(ini()).removeRecursively());
    // SaveBaseFolder hands back the text it stored in `value` along with the usual success flag
    // and message. For this path the text comes back unchanged.
    const ResultOf<QString> saved = SaveBaseFolder(QStringLiteral("/games/base"), m_folders);
    QVERIFY2(saved.ok, qPrintable(saved.message));
    QCOMPARE(saved.value, QStringLiteral("/games/base"));
    QCOMPARE(fixture::readFile(configFile()), QByteArray("\"/games/base\"\r\n"));
    QVERIFY(!QFileInfo::exists(ini()));
    QCOMPARE(ReadStartupFile(m_folders).baseFolder, QStringLiteral("/games/base"));
    // Without a user settings folder the same save makes the ini folder.
    QVERIFY(SaveBaseFolder(QStringLiteral("/other"), {m_program, QString()}).ok);
    QCOMPARE(fixture::readFile(portableFile()), QByteArray("\"/other\"\r\n"));
    // The second save went beside the program, so the earlier record in the user settings folder
    // must still hold /games/base.
    QCOMPARE(fixture::readFile(configFile()), QByteArray("\"/games/base\"\r\n"));
}

// The command line tool and the main program have different application names, yet must share one
// settings folder. Qt puts the application name into its own configuration path, so the folder is
// asked for under a second name and compared.
void TestStartupLocation::userSettingsFolderIgnoresTheProgramName()
{
#ifndef Q_OS_LINUX
    QSKIP("the configuration folder is set through XDG_CONFIG_HOME only on Linux");
#else
    // qgetenv gives a null array for a variable that is not set. The restoring step below uses
    // this to tell an unset variable from one set to nothing.
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    const QString previousName = QCoreApplication::applicationName();
    const QString home = m_dir->path() + QStringLiteral("/xdg");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home));

    QCoreApplication::setApplicationName(QStringLiteral("Vantori"));
    // Taken while the name is Vantori, this is the folder Qt itself would choose, and the later
    // answer has to match it.
    const QString appConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    const QString folder = UserSettingsFolder();

    // Name and environment are put back before the comparisons, because a failing QCOMPARE returns
    // at once and would leave the changed values to the tests that follow.
    QCoreApplication::setApplicationName(previousName);
    if (previousHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousHome);

    QCOMPARE(folder, home + QStringLiteral("/Vantori"));
    QCOMPARE(folder, appConfig);
#endif
}

// The kept copies follow the same choice of folder as the startup file: first with a writable ini,
// then with ini gone.
void TestStartupLocation::keptCrosshairsFollowTheStartupFile()
{
    QCOMPARE(KeptCopiesFolder(m_folders), ini() + QStringLiteral("/backup/"));

    // Installed: the copy goes to the configuration folder, nothing beside the program.
    QVERIFY(QDir(ini()).removeRecursively());
    // The temporary directory serves as the base folder, and the crosshair file is placed where
    // CrosshairFile expects it below that folder.
    const QString base = m_dir->path();
    const QString crosshair = CrosshairFile(base);
    fixture::writeFile(crosshair, fixture::pattern('c', 300));
    const ResultOf<QString> kept = KeepCrosshairBackup(crosshair, m_folders);
    QVERIFY2(kept.ok, qPrintable(kept.message));
    // Copies lie in a subfolder named after the base folder they came from, so the expected path
    // has that name between backup and the file.
    QCOMPARE(QFileInfo(kept.value).path(), m_config + QStringLiteral("/backup/") + KeptCopiesFolderName(base));
    QCOMPARE(fixture::readFile(kept.value), fixture::pattern('c', 300));
    // The listing must find the copy through the same choice of folder, and find exactly this one.
    QCOMPARE(CrosshairBackups(base, m_folders), QStringList{kept.value});
    QVERIFY(!QFileInfo::exists(ini()));
}

QTEST_GUILESS_MAIN(TestStartupLocation)
#include "tst_startuplocation.moc"
