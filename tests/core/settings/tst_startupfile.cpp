/*
 * Exercises saving the base folder text with WriteStartupFile and getting it back with
 * ReadStartupFile, checking the exact bytes on disk as well as the returned status and text. Tests
 * work in a program folder inside a temporary directory, which init() builds and cleanup() deletes
 * around each run. The user settings folder is left empty throughout, so the record belongs in the
 * ini folder of the program. Round trips and hand-made contents come first, then refused text,
 * missing or unreadable files and damaged records, and last writes that fail or meet a link.
 */
#include "fixture.h"
#include "programfolders.h"
#include "safefile.h"
#include "startupfile.h"
#include "tempmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>

using namespace vantori;
using Status = StartupRead::Status;

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table, and the slot of the same name then runs once per row, with init() before and cleanup()
// after each row.
class TestStartupFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void read_data();
    void read();
    void refusedText_data();
    void refusedText();
    void notSavedYet_data();
    void notSavedYet();
    void unreadableFileIsAFailure_data();
    void unreadableFileIsAFailure();
    void recordWithANulIsDamaged_data();
    void recordWithANulIsDamaged();
    void folderNotValidUtf8IsSavedAsItsBytes();
    void writeCreatesMissingIniFolder();
    void programFolderEndingInSeparator();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void linkedFileIsReplacedAsALink();

private:
    // Built from m_program on each call, so it is only meaningful after init() has set that
    // folder.
    QString startupPath() const { return StartupFile(m_program); }

    // Held by pointer so that each run can start with a new directory: destroying the
    // QTemporaryDir deletes the folder with what the run left in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_program;
    ProgramFolders m_folders; // the ini folder in m_program, with no user settings folder
};

// A QVERIFY that fails here makes Qt Test skip the test function, so the tests may rely on the ini
// folder being there.
void TestStartupFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->path() + QStringLiteral("/program");
    m_folders = {m_program, QString()};
    // mkpath creates the program folder too, as a parent of ini. The startup file itself is not
    // made, so a test that needs one writes it.
    QVERIFY(QDir().mkpath(m_program + QStringLiteral("/ini")));
}

void TestStartupFile::cleanup()
{
    m_dir.reset();
}

void TestStartupFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("typical Wine path") << QStringLiteral("/home/player/.wine/drive_c/Dynamix/Tribes/base");
    QTest::newRow("Windows path") << QStringLiteral("C:\\Dynamix\\Tribes\\base");
    QTest::newRow("comma") << QStringLiteral("/games/Tribes, old/base");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  /games/base  ");
    // A null QString equals an empty one in QCOMPARE, so the row passes whichever of the two the
    // read returns. The file is not empty in this case: it holds two quotes, CR and LF, four
    // bytes.
    QTest::newRow("empty") << QString();
    QTest::newRow("doubled separator") << QStringLiteral("/games//Tribes/base");
    QTest::newRow("not ASCII") << QStringLiteral("/home/jos\u00e9/Spiele/Tribes \u2013 base");
}

void TestStartupFile::roundTrip()
{
    QFETCH(QString, text);
    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    // In the system's code page: UTF-8 on Linux, the ANSI code page on Windows.
    QStringEncoder system(QStringEncoder::System);
    // The expected bytes are encoded by Qt here and not taken from the code under test, so a fault
    // shared by the write and the read cannot hide in the round trip.
    const QByteArray field = system.encode(text);
    // The field is put between quotes as it stands, with no escaping. That is what lets the comma
    // and the outer blanks of the rows above survive the read.
    QCOMPARE(fixture::readFile(startupPath()), '"' + field + "\"\r\n");

    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Saved);
    QCOMPARE(read.baseFolder, text);
}

// Contents as a person or another program might leave them. A quoted field ends at its next quote
// and may hold commas; an unquoted one ends at a comma or the line end and loses its outer blanks.
void TestStartupFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as written") << QByteArray("\"C:\\Tribes\\base\"\r\n") << QStringLiteral("C:\\Tribes\\base");
    QTest::newRow("blanks before the quote") << QByteArray(" \t \"/a b\"\r\n") << QStringLiteral("/a b");
    // Reading stops at the closing quote, so of "/a"junk,more just /a is returned and the rest is
    // no error.
    QTest::newRow("rest of the line ignored") << QByteArray("\"/a\"junk,more\r\n") << QStringLiteral("/a");
    QTest::newRow("second line ignored") << QByteArray("\"/a\"\r\n\"/b\"\r\n") << QStringLiteral("/a");
    QTest::newRow("doubled separator kept") << QByteArray("\"/a,,b\"\r\n") << QStringLiteral("/a,,b");
    QTest::newRow("hand-written, CR LF") << QByteArray("/games/base\r\n") << QStringLiteral("/games/base");
    QTest::newRow("hand-written, LF") << QByteArray("/games/base\nsecond") << QStringLiteral("/games/base");
    QTest::newRow("hand-written, no line end") << QByteArray("/games/base") << QStringLiteral("/games/base");
    // An unquoted /games,x/base gives /games. The same text between quotes would keep its comma,
    // as the row with the doubled separator shows.
    QTest::newRow("hand-written, cut at comma") << QByteArray("/games,x/base\r\n") << QStringLiteral("/games");
    QTest::newRow("hand-written, doubled comma") << QByteArray("/a,,b\r\n") << QStringLiteral("/a");
    QTest::newRow("hand-written, blanks around") << QByteArray("  /games/base  \r\n") << QStringLiteral("/games/base");
    QTest::newRow("quote cut by hand-edit") << QByteArray("\"/a\"b\"\r\n") << QStringLiteral("/a");
    QTest::newRow("quoted field runs to the next quote")
        << QByteArray("\"/a/b\r\nnext\"") << QStringLiteral("/a/b\r\nnext");
    // Same start as the row before, but no second quote follows anywhere. The field then falls
    // back to ending at CR LF, so the word on the next line is not taken in.
    QTest::newRow("unclosed quote ends with its line") << QByteArray("\"/a/b\r\nnext") << QStringLiteral("/a/b");
    QTest::newRow("empty record") << QByteArray("\"\"\r\n") << QString();
    QTest::newRow("blank line") << QByteArray("\r\n") << QString();
    // Three blanks still count as a saved, empty record. A file of zero bytes is different:
    // notSavedYet() expects NotSavedYet for it.
    QTest::newRow("only blanks") << QByteArray("   ") << QString();
    // The three bytes of the mark must be dropped before the quote is looked for. Otherwise the
    // field would count as unquoted and be cut at its comma.
    QTest::newRow("byte order mark before the quote")
        << QByteArray("\xEF\xBB\xBF\"C:\\base, old\"\r\n") << QStringLiteral("C:\\base, old");
    // Bytes that are not UTF-8 (a folder named on a Latin-1 system) are kept
    // as they are, in the form the file calls take them.
    QTest::newRow("Latin-1 bytes") << QByteArray("\"/games/Spi\xe9le/base\"\r\n")
                                   << DecodeFileName(QByteArray("/games/Spi\xe9le/base"));
    QTest::newRow("byte order mark, unquoted")
        << QByteArray("\xEF\xBB\xBF/games/base\r\n") << QStringLiteral("/games/base");
}

void TestStartupFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    fixture::writeFile(startupPath(), content);
    const StartupRead read = ReadStartupFile(m_folders);
    // Every row expects Saved, even those with an empty result: an empty base folder is a value,
    // not a sign that nothing was stored.
    QCOMPARE(read.status, Status::Saved);
    QCOMPARE(read.baseFolder, expected);
}

// Characters the file format or a path cannot carry. A quote would end the field early on reading,
// and a line break would split the record.
void TestStartupFile::refusedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("double quote") << QStringLiteral("/games/\"Tribes\"/base") << QStringLiteral("double quote");
    QTest::newRow("line feed") << QStringLiteral("/games\n/base") << QStringLiteral("line break");
    QTest::newRow("carriage return") << QStringLiteral("/games\r/base") << QStringLiteral("line break");
    // The string is put together around a real NUL character and is 12 characters long: 7 for
    // /games/, 1 for the NUL and 4 for base.
    QTest::newRow("NUL") << QStringLiteral("/games/").append(QChar(0)).append(QStringLiteral("base"))
                         << QStringLiteral("NUL character");
}

void TestStartupFile::refusedText()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // A valid record is in place beforehand, so the last check can tell a refusal from a write
    // that had already emptied or replaced the file.
    const QByteArray previous("\"/previous\"\r\n");
    fixture::writeFile(startupPath(), previous);

    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.contains(reason), qPrintable(written.message));
    QCOMPARE(fixture::readFile(startupPath()), previous);
}

// The three ways a first start can look. Without the ini folder there is no place for the file
// either, so that pair of values has no row.
void TestStartupFile::notSavedYet_data()
{
    QTest::addColumn<bool>("iniFolder");
    QTest::addColumn<bool>("file");
    QTest::newRow("no ini folder") << false << false;
    QTest::newRow("no startup file") << true << false;
    QTest::newRow("empty startup file") << true << true;
}

void TestStartupFile::notSavedYet()
{
    QFETCH(bool, iniFolder);
    QFETCH(bool, file);
    if (!iniFolder)
        QVERIFY(QDir(m_program + QStringLiteral("/ini")).removeRecursively());
    if (file)
        fixture::writeFile(startupPath(), {});

    const StartupRead read = ReadStartupFile(m_folders);
    // Having nothing saved is a normal state, not a failure. The message must be empty so that a
    // caller has nothing to report.
    QCOMPARE(read.status, Status::NotSavedYet);
    QVERIFY(read.baseFolder.isEmpty());
    QVERIFY(read.message.isEmpty());
}

void TestStartupFile::unreadableFileIsAFailure_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("says");
    // A folder in the file's place cannot be read, even by root.
    QTest::newRow("folder") << QStringLiteral("folder") << QStringLiteral("it is a folder, not a file");
#ifdef Q_OS_UNIX
    // Each of these would block the read for ever, or never end.
    QTest::newRow("named pipe") << QStringLiteral("pipe") << QStringLiteral("it is a named pipe, not a file");
    QTest::newRow("link to /dev/zero") << QStringLiteral("zero")
                                       << QStringLiteral("it is a character device, not a file");
    QTest::newRow("link loop") << QStringLiteral("loop") << QStringLiteral("Too many levels of symbolic links");
    // A link whose target is missing must give Failed, although opening it reports the same error
    // as a file that does not exist. Taking it for NotSavedYet would hide the broken link.
    QTest::newRow("link to nothing") << QStringLiteral("dangling") << QStringLiteral("No such file or directory");
#endif
}

// Puts the named obstacle exactly where the startup file belongs, then expects a prompt failure
// that names the path and the cause.
void TestStartupFile::unreadableFileIsAFailure()
{
    QFETCH(QString, how);
    QFETCH(QString, says);
    // The system calls below take bytes, so the path is encoded the way Qt encodes file names.
    const QByteArray path = QFile::encodeName(startupPath());
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(startupPath()));
    }
#ifdef Q_OS_UNIX
    else if (how == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (how == QLatin1String("zero")) {
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    } else if (how == QLatin1String("loop")) {
        // A relative target is resolved in the folder that holds the link. The startup file is
        // itself called startup.vtr, so this link points to itself.
        QCOMPARE(::symlink("startup.vtr", path.constData()), 0);
    } else if (how == QLatin1String("dangling")) {
        // No file of this name is made in the ini folder, so the link leads nowhere.
        QCOMPARE(::symlink("nowhere.vtr", path.constData()), 0);
    }
#endif
    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Failed);
    QVERIFY(read.baseFolder.isEmpty());
    // Messages show the path with the separators of the platform, so the expected path has to be
    // converted before the search.
    QVERIFY2(read.message.contains(QDir::toNativeSeparators(startupPath())), qPrintable(read.message));
    QVERIFY2(read.message.contains(says), qPrintable(read.message));
    // The bound covers the whole message including the path, so content such as the endless zeros
    // of the device cannot have been copied into it.
    QVERIFY2(read.message.size() < 600, qPrintable(QString::number(read.message.size())));
}

// No folder name holds a NUL: such a record is said to be damaged, with
// the file and what it holds, for each program to word (only in part).
void TestStartupFile::recordWithANulIsDamaged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("record");

    // The length 16 must be given, since a QByteArray made from a plain literal stops at the first
    // NUL. It counts 1 quote, 7 for /games/, the NUL, 4 for base, 1 quote, CR and LF. An edit of
    // the text must change it too.
    QTest::newRow("NUL inside the record") << QByteArray("\"/games/\0base\"\r\n", 16)
                                           << QStringLiteral("/games/").append(QChar(0)).append(QStringLiteral("base"));
    // Its first megabyte is read, no more, and decoded as names are: on
    // Windows the system's code page conversion takes a last NUL for the
    // string's end.
    QTest::newRow("a gigabyte of NULs, as far as read")
        << QByteArray(qsizetype(3) * 1024 * 1024, '\0') << QFile::decodeName(QByteArray(qsizetype(1024) * 1024, '\0'));
}

void TestStartupFile::recordWithANulIsDamaged()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, record);
    fixture::writeFile(startupPath(), content);

    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Damaged);
    // Damaged counts as a failure for callers that only ask failed(), while the separate status
    // lets others show the record.
    QVERIFY(read.failed());
    QVERIFY(read.baseFolder.isEmpty());
    QCOMPARE(read.file, startupPath());
    // Sizes are compared first, so a read cut at the wrong place is reported as two numbers.
    QCOMPARE(read.record.size(), record.size());
    // QVERIFY prints just the expression when it fails, so a mismatch does not put a megabyte of
    // NULs into the log.
    QVERIFY(read.record == record);
}

void TestStartupFile::folderNotValidUtf8IsSavedAsItsBytes()
{
    // In UTF-8 the byte E9 opens a sequence of three, and the slash after it cannot continue one,
    // so this name is not valid UTF-8.
    const QByteArray raw("/home/jos\xe9/Tribes/base");
    const QString text = DecodeFileName(raw);
    QVERIFY(StartupTextProblem(text).isEmpty());
    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    // The bytes must come back unchanged. A replacement character in place of E9 would name a
    // folder that does not exist.
    QCOMPARE(fixture::readFile(startupPath()), '"' + raw + "\"\r\n");
    QCOMPARE(ReadStartupFile(m_folders).baseFolder, text);
}

void TestStartupFile::writeCreatesMissingIniFolder()
{
    QVERIFY(QDir(m_program + QStringLiteral("/ini")).removeRecursively());
    QVERIFY(WriteStartupFile(QStringLiteral("/games/base"), m_folders).ok);
    QCOMPARE(fixture::readFile(startupPath()), QByteArray("\"/games/base\"\r\n"));
}

// The path is joined without tidying, which gives a doubled slash. Both spellings must still lead
// to the same file, which the last check opens through the plain one.
void TestStartupFile::programFolderEndingInSeparator()
{
    const QString program = m_program + QLatin1Char('/');
    QCOMPARE(StartupFile(program), m_program + QStringLiteral("//ini/startup.vtr"));
    const ProgramFolders folders{program, QString()};
    QVERIFY(WriteStartupFile(QStringLiteral("/x"), folders).ok);
    QCOMPARE(ReadStartupFile(folders).baseFolder, QStringLiteral("/x"));
    QCOMPARE(fixture::readFile(m_program + QStringLiteral("/ini/startup.vtr")), QByteArray("\"/x\"\r\n"));
}

void TestStartupFile::failedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("ini is a file") << QStringLiteral("file");
    QTest::newRow("read-only mount") << QStringLiteral("readonly");
    QTest::newRow("disk full") << QStringLiteral("full");
}

// Each row makes saving impossible in another way. The two mount rows also have an earlier record,
// which must survive the failed save byte for byte.
void TestStartupFile::failedWriteKeepsPreviousFile()
{
    QFETCH(QString, how);
    const QString ini = m_program + QStringLiteral("/ini");
    const QByteArray previous("\"/previous\"\r\n");
    // A local object, so it is destroyed on every return, including a failed check or a skip,
    // before cleanup() deletes the directory that holds the mount point.
    std::unique_ptr<TempMount> mount;

    if (how == QLatin1String("file")) {
        // With a plain file in the place of the ini folder, the folder can neither be opened nor
        // created.
        QVERIFY(QDir(ini).removeRecursively());
        fixture::writeFile(ini, "not a folder");
    } else {
        mount = std::make_unique<TempMount>(ini, 64 * 1024);
        if (!mount->isMounted())
            QSKIP(qPrintable(mount->error()));
        // Written after mounting, because a mount hides what the folder held before, and before
        // the volume is locked or filled, because afterwards it could not be written.
        fixture::writeFile(startupPath(), previous);
        if (how == QLatin1String("readonly"))
            QVERIFY(mount->makeReadOnly());
        else
            QVERIFY(mount->fill());
    }

    // The new record would take 204 bytes, 200 letters plus quotes and line end, against 13 for
    // the previous one. It cannot simply fit into the space the old record has.
    const Result written = WriteStartupFile(QString(200, QLatin1Char('x')), m_folders);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.contains(QDir::toNativeSeparators(ini)), qPrintable(written.message));
    // In the row without a mount there is no earlier record to compare, since its ini folder was
    // removed.
    if (mount) {
        QCOMPARE(fixture::readFile(startupPath()), previous);
        const StartupRead read = ReadStartupFile(m_folders);
        QCOMPARE(read.baseFolder, QStringLiteral("/previous"));
    }
}

void TestStartupFile::linkedFileIsReplacedAsALink()
{
#ifdef Q_OS_UNIX
    // A save replaces the link itself: the file it points to, wherever that
    // is, is never written.
    const QString elsewhere = m_dir->path() + QStringLiteral("/elsewhere.vtr");
    const QByteArray previous("\"/previous\"\r\n");
    fixture::writeFile(elsewhere, previous);
    // The link is made last, once its target exists with known content, so a write that followed
    // the link would show up in that content.
    QVERIFY(QFile::link(elsewhere, startupPath()));

    const Result written = WriteStartupFile(QStringLiteral("/games/base"), m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    QVERIFY(!QFileInfo(startupPath()).isSymLink());
    QCOMPARE(fixture::readFile(startupPath()), QByteArray("\"/games/base\"\r\n"));
    QCOMPARE(fixture::readFile(elsewhere), previous);
#else
    QSKIP("symbolic links are made here the Unix way");
#endif
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStartupFile)
#include "tst_startupfile.moc"
