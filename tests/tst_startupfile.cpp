/*
 * Saves the base folder as a quoted one-line record and reads it back, using real files in a fresh
 * temporary folder for each run. Bytes on disk are compared directly as well as through the
 * reader, so a writer and reader that shared a mistake would still be caught. The reader's results
 * fall into three kinds: a saved folder, nothing saved yet, and a failure with a message. Later
 * tests break the write on purpose and check what was there before it. The functions ending in
 * _data fill the table whose rows the function of the same name then runs through.
 */
#include "fixture.h"
#include "programfolders.h"
#include "startupfile.h"
#include "tempmount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;
using Status = StartupRead::Status;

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
    void unreadableFileIsAFailure();
    void writeCreatesMissingIniFolder();
    void programFolderEndingInSeparator();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();
    void linkedFileIsReplacedAsALink();

private:
    // Worked out by the tested code's own StartupFile, so most tests don't depend on the file's
    // name; programFolderEndingInSeparator spells it out as ini/startup.vtr.
    QString startupPath() const { return StartupFile(m_program); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Has no separator at its end; programFolderEndingInSeparator adds one itself.
    QString m_program;
    ProgramFolders m_folders; // the ini folder in m_program, with no user settings folder
};

// Qt Test calls this before each test function and again before each data row, so no row sees a
// file another one left. The ini folder is made here, and tests that need it missing remove it
// first.
void TestStartupFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_program = m_dir->path() + QStringLiteral("/program");
    m_folders = {m_program, QString()};
    QVERIFY(QDir().mkpath(m_program + QStringLiteral("/ini")));
}

// Destroying the QTemporaryDir deletes the folder with all that the test put in it.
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
    // The quotes keep these blanks: the same text without quotes would come back trimmed, as the
    // "blanks around" row of read_data shows.
    QTest::newRow("leading and trailing blanks") << QStringLiteral("  /games/base  ");
    // Makes a record of four bytes, two quotes and CR LF, which reads back as Saved with an empty
    // folder. A file of no bytes is another case, see notSavedYet.
    QTest::newRow("empty") << QString();
    QTest::newRow("doubled separator") << QStringLiteral("/games//Tribes/base");
    QTest::newRow("not ASCII") << QStringLiteral("/home/jos\u00e9/Spiele/Tribes \u2013 base");
}

void TestStartupFile::roundTrip()
{
    QFETCH(QString, text);
    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    // The record is the UTF-8 text between double quotes, then CR LF whatever the platform.
    QCOMPARE(fixture::readFile(startupPath()), '"' + text.toUtf8() + "\"\r\n");

    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Saved);
    QCOMPARE(read.baseFolder, text);
}

// Rows are files as a person might leave them. Blanks before the field are skipped. A field that
// opens with a quote runs to the next quote, even over a line end; one without runs to the first
// comma or line end and loses its outer blanks.
void TestStartupFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as written") << QByteArray("\"C:\\Tribes\\base\"\r\n") << QStringLiteral("C:\\Tribes\\base");
    QTest::newRow("blanks before the quote") << QByteArray(" \t \"/a b\"\r\n") << QStringLiteral("/a b");
    QTest::newRow("rest of the line ignored") << QByteArray("\"/a\"junk,more\r\n") << QStringLiteral("/a");
    QTest::newRow("second line ignored") << QByteArray("\"/a\"\r\n\"/b\"\r\n") << QStringLiteral("/a");
    QTest::newRow("doubled separator kept") << QByteArray("\"/a,,b\"\r\n") << QStringLiteral("/a,,b");
    QTest::newRow("hand-written, CR LF") << QByteArray("/games/base\r\n") << QStringLiteral("/games/base");
    QTest::newRow("hand-written, LF") << QByteArray("/games/base\nsecond") << QStringLiteral("/games/base");
    QTest::newRow("hand-written, no line end") << QByteArray("/games/base") << QStringLiteral("/games/base");
    // An unquoted comma ends the field, so "/games,x/base" gives "/games". Between quotes a comma
    // is plain text, as in "/a,,b" above.
    QTest::newRow("hand-written, cut at comma") << QByteArray("/games,x/base\r\n") << QStringLiteral("/games");
    QTest::newRow("hand-written, doubled comma") << QByteArray("/a,,b\r\n") << QStringLiteral("/a");
    QTest::newRow("hand-written, blanks around") << QByteArray("  /games/base  \r\n") << QStringLiteral("/games/base");
    // The second quote closes the field, whatever follows: b and the third quote are dropped.
    QTest::newRow("quote cut by hand-edit") << QByteArray("\"/a\"b\"\r\n") << QStringLiteral("/a");
    QTest::newRow("quoted field runs to the next quote")
        << QByteArray("\"/a/b\r\nnext\"") << QStringLiteral("/a/b\r\nnext");
    // With no closing quote, the field stops at the line end instead of taking in "next", unlike
    // the row before.
    QTest::newRow("unclosed quote ends with its line") << QByteArray("\"/a/b\r\nnext") << QStringLiteral("/a/b");
    // This row and the two after it hold some bytes but no folder. They still count as Saved, with
    // an empty folder.
    QTest::newRow("empty record") << QByteArray("\"\"\r\n") << QString();
    QTest::newRow("blank line") << QByteArray("\r\n") << QString();
    QTest::newRow("only blanks") << QByteArray("   ") << QString();
}

void TestStartupFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    fixture::writeFile(startupPath(), content);
    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Saved);
    QCOMPARE(read.baseFolder, expected);
}

// The record has no way to escape a quote: written as it stands, the first row's text would be
// read back as "/games/".
void TestStartupFile::refusedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("double quote") << QStringLiteral("/games/\"Tribes\"/base") << QStringLiteral("double quote");
    QTest::newRow("line feed") << QStringLiteral("/games\n/base") << QStringLiteral("line break");
    QTest::newRow("carriage return") << QStringLiteral("/games\r/base") << QStringLiteral("line break");
}

void TestStartupFile::refusedText()
{
    QFETCH(QString, text);
    QFETCH(QString, reason);
    // A refused text must leave the earlier record byte for byte, so the refusal has to come
    // before the file is touched.
    const QByteArray previous("\"/previous\"\r\n");
    fixture::writeFile(startupPath(), previous);

    const Result written = WriteStartupFile(text, m_folders);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.contains(reason), qPrintable(written.message));
    QCOMPARE(fixture::readFile(startupPath()), previous);
}

// Nothing to read is no error: a missing folder, a missing file and a file of zero bytes all give
// NotSavedYet, with no message. The flags say what exists when the read starts.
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
    QCOMPARE(read.status, Status::NotSavedYet);
    QVERIFY(read.baseFolder.isEmpty());
    QVERIFY(read.message.isEmpty());
}

void TestStartupFile::unreadableFileIsAFailure()
{
    // A folder in the file's place cannot be read, even by root.
    QVERIFY(QDir().mkpath(startupPath()));
    // Something is there but can't be read, so this must be Failed and not NotSavedYet, and the
    // message must name the path in the platform's own form.
    const StartupRead read = ReadStartupFile(m_folders);
    QCOMPARE(read.status, Status::Failed);
    QVERIFY(read.baseFolder.isEmpty());
    QVERIFY2(read.message.contains(QDir::toNativeSeparators(startupPath())), qPrintable(read.message));
}

void TestStartupFile::writeCreatesMissingIniFolder()
{
    QVERIFY(QDir(m_program + QStringLiteral("/ini")).removeRecursively());
    QVERIFY(WriteStartupFile(QStringLiteral("/games/base"), m_folders).ok);
    QCOMPARE(fixture::readFile(startupPath()), QByteArray("\"/games/base\"\r\n"));
}

// The path is joined as plain text, so the separator is doubled. The file system takes two as one,
// and the last check finds the file under the path with a single separator.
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

// Each row makes the write fail in its own way, and the message must contain the ini folder's
// path. The mount is declared outside the branch so that it lasts through the checks, and being
// local it is gone before cleanup() deletes the folder under it.
void TestStartupFile::failedWriteKeepsPreviousFile()
{
    QFETCH(QString, how);
    const QString ini = m_program + QStringLiteral("/ini");
    const QByteArray previous("\"/previous\"\r\n");
    std::unique_ptr<TempMount> mount;

    if (how == QLatin1String("file")) {
        QVERIFY(QDir(ini).removeRecursively());
        fixture::writeFile(ini, "not a folder");
    } else {
        // A file system of 65536 bytes mounted over the ini folder. The previous record is written
        // after mounting, as a mount hides what the folder held, and before the mount is made
        // read-only or filled.
        mount = std::make_unique<TempMount>(ini, 64 * 1024);
        if (!mount->isMounted())
            QSKIP(qPrintable(mount->error()));
        fixture::writeFile(startupPath(), previous);
        if (how == QLatin1String("readonly"))
            QVERIFY(mount->makeReadOnly());
        else
            QVERIFY(mount->fill());
    }

    // 200 letters make a record of 204 bytes, against 13 for the previous one.
    const Result written = WriteStartupFile(QString(200, QLatin1Char('x')), m_folders);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.contains(QDir::toNativeSeparators(ini)), qPrintable(written.message));
    // With "file" there is no previous record to compare, as ini itself is a file; that row checks
    // the error alone.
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
    QVERIFY(QFile::link(elsewhere, startupPath()));

    const Result written = WriteStartupFile(QStringLiteral("/games/base"), m_folders);
    QVERIFY2(written.ok, qPrintable(written.message));
    // Reading through a link would show the new text too, so this check and the last one are what
    // tell a replaced link from a write that went through it.
    QVERIFY(!QFileInfo(startupPath()).isSymLink());
    QCOMPARE(fixture::readFile(startupPath()), QByteArray("\"/games/base\"\r\n"));
    QCOMPARE(fixture::readFile(elsewhere), previous);
#else
    QSKIP("symbolic links are made here the Unix way");
#endif
}

QTEST_GUILESS_MAIN(TestStartupFile)
#include "tst_startupfile.moc"
