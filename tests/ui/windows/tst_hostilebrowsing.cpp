#include "dirlistbox.h"
#include "filelistbox.h"
#include "fixture.h"
#include "hostilefiles.h"
#include "previewloader.h"
#include "processmemory.h"
#include "safefile.h"
#include "windowtest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using vantori::DirListBox;
using vantori::FileListBox;

Q_DECLARE_METATYPE(hostile::Entry)

// The hostile files browsed, previewed and installed one by one through the
// real main window: it stays up, shows the picture or a message, and the
// crosshair is the file's bytes or the old one.
class TestHostileBrowsing : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void eachFile_data();
    void eachFile();
    void walkingTheListStaysWithinMemory();

private:
    void browseToHostileFolder();

    QTemporaryDir m_hostileDir;
    QString m_hostile;
    QList<hostile::Entry> m_entries;
};

void TestHostileBrowsing::initTestCase()
{
    QVERIFY(m_hostileDir.isValid());
    m_hostile = m_hostileDir.path() + QStringLiteral("/pack");
    QVERIFY(QDir().mkpath(m_hostile));
    m_entries = hostile::createHostileFiles(m_hostile);
    QVERIFY(!m_entries.isEmpty());
}

void TestHostileBrowsing::cleanupTestCase()
{
    hostile::removeUndecodableNames(m_hostile);
}

void TestHostileBrowsing::browseToHostileFolder()
{
    m_fixture->startAtMainWindow();
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    QString error;
    QVERIFY2(dir1->setPath(m_hostile, &error), qPrintable(error));
    QTRY_VERIFY(!file1()->isLoading());
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestHostileBrowsing::eachFile_data()
{
    QTest::addColumn<hostile::Entry>("entry");
    // The set is made once; its rows come from what was made.
    QTemporaryDir probe;
    for (const hostile::Entry &entry : hostile::createHostileFiles(probe.path()))
        QTest::newRow(qPrintable(entry.description)) << entry;
    hostile::removeUndecodableNames(probe.path());
}

void TestHostileBrowsing::eachFile()
{
    QFETCH(hostile::Entry, entry);
    const QString path = m_hostile + QLatin1Char('/') + entry.name;
    browseToHostileFolder();
    const bool listed = file1()->fileNames().contains(entry.name);
    // Only files are offered: not folders, not links that lead nowhere.
    // Names that are not valid UTF-8 are files too, which Qt's own calls
    // cannot reach by name.
    const bool addressable = QFileInfo(path).isFile() || entry.kind == hostile::Kind::OddName;
    const bool special = entry.kind == hostile::Kind::NotAFile;
    if (entry.kind == hostile::Kind::Folder || entry.kind == hostile::Kind::SymbolicLinkLoop
        || (!addressable && !special)) {
        QVERIFY2(!listed, qPrintable(entry.name));
        return;
    }
    // Pipes, devices and sockets may be listed (a link to one is); what
    // matters is that choosing one says what it is and never blocks.
    if (special && !listed)
        return;
    QVERIFY2(listed, qPrintable(entry.name));

    QVERIFY(file1()->selectFileName(entry.name));
    m_fixture->waitForPreview();
    QVERIFY(main()->isVisible());
    if (entry.previewShows) {
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        QVERIFY(picture1()->isVisible());
    } else {
        // Said in the frame, not in a box: browsing goes on.
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        auto *note = WindowFixture::control<QLabel>(main(), "previewNote");
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(entry.name.trimmed()), qPrintable(note->text()));
        QVERIFY2(note->text().contains(entry.says), qPrintable(note->text()));
        QVERIFY(!picture1()->isVisible());
    }
    // The tool tip reads the header as the pointer rests on the entry.
    const QString tip = file1()->toolTipFor(entry.name);
    if (special)
        QVERIFY2(tip.contains(entry.says), qPrintable(tip));

    // Installing copies the bytes whatever they are; a file that cannot be
    // opened by its listed name is said so, and the old crosshair stays.
    const QString crosshair = m_fixture->base + QStringLiteral("/h_reticle.bmp");
    const QByteArray old("the crosshair before");
    fixture::writeFile(crosshair, old);
    m_fixture->sink.warnings.clear();
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();
    QFile source;
    QString unreadable;
    if (!special && vantori::OpenRegularFile(source, path, &unreadable)) {
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        QCOMPARE(fixture::readFile(crosshair), source.readAll());
    } else {
        QCOMPARE(m_fixture->sink.warnings.size(), 1);
        QVERIFY2(m_fixture->sink.warnings.first().contains(entry.says), qPrintable(m_fixture->sink.warnings.first()));
        QCOMPARE(fixture::readFile(crosshair), old);
    }
}

void TestHostileBrowsing::walkingTheListStaysWithinMemory()
{
    // As in the preview's own test: one picture at the allocation limit, a
    // copy the decoder may make, and room for the process and its windows.
    constexpr qint64 kBoundMb = 2 * vantori::kPreviewAllocationLimitMb + 150;
    browseToHostileFolder();
    const int rows = int(file1()->fileNames().size());
    const bool fresh = memory::resetPeakResident();

    file1()->setFocus();
    // Each one given the time to show: a selection passed over before its
    // picture came is dropped, message and all.
    QTest::keyClick(file1(), Qt::Key_Home);
    m_fixture->waitForPreview();
    for (int i = 1; i < rows; ++i) {
        QTest::keyClick(file1(), Qt::Key_Down);
        m_fixture->waitForPreview();
    }
    QVERIFY(main()->isVisible());
    QCOMPARE(file1()->fileName(), file1()->fileNames().constLast());

    int unshowable = 0;
    for (const hostile::Entry &entry : std::as_const(m_entries))
        unshowable += file1()->fileNames().contains(entry.name) && !entry.previewShows ? 1 : 0;
    // Each said in the frame as it was reached; not one box stopped the walk.
    QVERIFY(unshowable > 0);
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));

    const qint64 peak = memory::peakResidentKb();
    if (peak < 0)
        QSKIP("this platform does not report peak memory");
    qInfo("%d hostile files walked with the arrow keys, %d refused in the preview frame; peak resident memory %lld MB "
          "(%s; bound %lld MB)",
          rows, unshowable, peak / 1024, fresh ? "peak reset before the walk" : "peak since start", kBoundMb);
    QVERIFY2(peak < kBoundMb * 1024, qPrintable(QStringLiteral("%1 MB").arg(peak / 1024)));
}

QTEST_MAIN(TestHostileBrowsing)
#include "tst_hostilebrowsing.moc"
