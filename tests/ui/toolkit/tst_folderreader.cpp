#include "folderreader.h"

#include "currentfoldertest.h"

#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace vantori;

// The reader behind the folder and file lists: one pass over a folder
// serves every list that asked for it in the same turn, each as it asked.
class TestFolderReader : public CurrentFolderTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void folderReaderGivesEachListItsHidden();
    void programEndsAfterItsReaderMatchedNames();

private:
    QString m_readFolderThenEnd;
};

void TestFolderReader::initTestCase()
{
    // Made whole before a test moves the current folder: on Windows a path
    // with no drive (the build's own /work/... under Wine) is taken on the
    // current one.
    m_readFolderThenEnd = QFileInfo(QStringLiteral(READ_FOLDER_THEN_END_PATH)).absoluteFilePath();
}

void TestFolderReader::folderReaderGivesEachListItsHidden()
{
#ifdef Q_OS_WIN
    QSKIP("Windows hides a file by an attribute, not by a leading dot");
#endif
    // Two lists asking for one folder in the same turn share one pass.
    makeEntries(tempPath(), {QStringLiteral(".a/"), QStringLiteral(".b/"), QStringLiteral("c/"),
                             QStringLiteral(".d.bmp"), QStringLiteral("e.bmp")});
    const std::shared_ptr<FolderReader> reader = FolderReader::shared();
    QList<FolderContents> listings(4);
    QList<FolderReader::Latest> latest;
    QList<quint64> tickets;
    connect(reader.get(), &FolderReader::finished, this, [&](quint64 ticket, const FolderContents &listing) {
        const qsizetype index = tickets.indexOf(ticket);
        if (index >= 0)
            listings[index] = listing;
    });
    const QList<FolderRequest> requests{
        {tempPath(), true, {}, {false, {QStringLiteral(".b")}}},
        {tempPath(), true, {}, {true, {}}},
        {tempPath(), true, {}, {}},
        {tempPath(), false, {QStringLiteral("*.bmp")}, {true, {}}},
    };
    for (const FolderRequest &request : requests) {
        latest.append(std::make_shared<std::atomic<quint64>>(0));
        tickets.append(reader->read(request, latest.last()));
    }
    QTRY_VERIFY(std::all_of(listings.cbegin(), listings.cend(), [](const FolderContents &listing) {
        return !listing.subfolders.isEmpty() || !listing.files.isEmpty();
    }));
    QCOMPARE(listings.at(0).subfolders, (QStringList{QStringLiteral(".b"), QStringLiteral("c")}));
    QCOMPARE(listings.at(1).subfolders, (QStringList{QStringLiteral(".a"), QStringLiteral(".b"), QStringLiteral("c")}));
    QCOMPARE(listings.at(2).subfolders, QStringList{QStringLiteral("c")});
    // Hidden files are never listed.
    QCOMPARE(listings.at(3).subfolders, QStringList());
    QCOMPARE(listings.at(3).files, QStringList{QStringLiteral("e.bmp")});
}

QTEST_MAIN(TestFolderReader)
void TestFolderReader::programEndsAfterItsReaderMatchedNames()
{
    // The reader's thread matched names against a pattern and has ended;
    // once main() returns, the process ends too.
    makeEntries(tempPath(), {QStringLiteral("a.bmp"), QStringLiteral("b.txt")});
    QProcess program;
    program.start(m_readFolderThenEnd, {tempPath()});
    QVERIFY2(program.waitForFinished(30000), program.state() == QProcess::NotRunning ? qPrintable(program.errorString())
                                                                                     : "it did not end within 30 s");
    QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
             program.readAllStandardError().constData());
    QCOMPARE(program.readAllStandardOutput().trimmed(), QByteArray("a.bmp"));
}

#include "tst_folderreader.moc"
