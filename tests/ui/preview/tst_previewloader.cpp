#include "bmpheader.h"
#include "hostilefiles.h"
#include "previewloader.h"
#include "processmemory.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;

// Every file a player's disk may hold that is no usable bitmap: the preview
// gives a message naming it, never a crash, a hang or a huge allocation.
class TestPreviewLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void preview_data();
    void preview();
    void sameFromDevice_data();
    void sameFromDevice();
    void peakMemoryStaysBounded();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<hostile::Entry> m_entries;
};

void TestPreviewLoader::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_entries = hostile::createHostileFiles(m_dir->path());
    QVERIFY(!m_entries.isEmpty());
}

void TestPreviewLoader::cleanupTestCase()
{
    hostile::removeUndecodableNames(m_dir->path());
    m_dir.reset();
}

void TestPreviewLoader::preview_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shows");
    QTest::addColumn<QString>("says");
    for (const hostile::Entry &entry : std::as_const(m_entries))
        QTest::newRow(qPrintable(entry.description)) << entry.path << entry.previewShows << entry.says;
}

void TestPreviewLoader::preview()
{
    QFETCH(QString, path);
    QFETCH(bool, shows);
    QFETCH(QString, says);
    // A pipe or a device read as a file would block or never end: the
    // test would hang here until its time runs out.
    const PreviewImage preview = LoadPreviewImage(path);
    if (shows) {
        QVERIFY2(preview.ok(), qPrintable(preview.error));
        QVERIFY(!preview.image.isNull());
        // Told from the header the preview read, as a second read would.
        QCOMPARE(preview.description, DescribeBitmap(path));
    } else {
        QVERIFY(preview.image.isNull());
        QVERIFY(!preview.ok());
        QVERIFY(preview.description.isEmpty());
        QVERIFY2(preview.error.contains(QDir::toNativeSeparators(path)), qPrintable(preview.error));
        // Said in the player's words, not the decoder's catch-all.
        QVERIFY2(!preview.error.contains(QLatin1String("Unable to read image data")), qPrintable(preview.error));
        QVERIFY2(preview.error.contains(says), qPrintable(preview.error));
    }
}

void TestPreviewLoader::sameFromDevice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("shows");
    for (const hostile::Entry &entry : std::as_const(m_entries)) {
        if (QFileInfo(entry.path).isFile())
            QTest::newRow(qPrintable(entry.description)) << entry.path << entry.previewShows;
    }
}

// The bytes alone decide: read from memory, as the fuzz target does, each
// file gives the same outcome, and the message carries the given name.
void TestPreviewLoader::sameFromDevice()
{
    QFETCH(QString, path);
    QFETCH(bool, shows);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QBuffer buffer;
    buffer.setData(file.readAll());
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QString name = QStringLiteral("in-memory copy");
    const PreviewImage preview = LoadPreviewImage(&buffer, name);
    QCOMPARE(preview.ok(), shows);
    if (!shows)
        QVERIFY2(preview.error.contains(name), qPrintable(preview.error));
}

void TestPreviewLoader::peakMemoryStaysBounded()
{
    // One picture at the allocation limit, a second as large again for a
    // copy the decoder may make, and room for the process and, in the
    // sanitizer build, its shadow memory and freed blocks held in quarantine.
    constexpr qint64 kBoundMb = 2 * kPreviewAllocationLimitMb + 88;
    if (memory::peakResidentKb() < 0)
        QSKIP("this platform does not report peak memory");
    const bool fresh = memory::resetPeakResident();
    const qint64 before = memory::residentKb();

    int shown = 0;
    for (int round = 0; round < 2; ++round) {
        for (const hostile::Entry &entry : std::as_const(m_entries))
            shown += LoadPreviewImage(entry.path).ok() ? 1 : 0;
    }
    const qint64 peak = memory::peakResidentKb();
    qInfo("peak resident memory %lld MB loading every hostile file twice (%s; %lld MB in use before; bound %lld MB; "
          "%d previews shown)",
          peak / 1024, fresh ? "peak reset before loading" : "peak since start", before / 1024, kBoundMb, shown);
    QVERIFY2(peak < kBoundMb * 1024, qPrintable(QStringLiteral("%1 MB").arg(peak / 1024)));
}

QTEST_GUILESS_MAIN(TestPreviewLoader)
#include "tst_previewloader.moc"
