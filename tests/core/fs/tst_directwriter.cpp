#include "directwriter.h"
#include "fixture.h"
#include "tempmount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

using vantori::DirectWriter;

// Writing a large copy past the page cache, a piece on a thread of its own
// while the next is filled: every byte lands once, in order, whatever the
// pieces' sizes; a full disk stops it with the system's reason.
class TestDirectWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesEveryPieceInOrder_data();
    void writesEveryPieceInOrder();
    void fullDiskSaysWhy();

private:
    // Opens a fresh file as a copy's target is opened; -1 on failure.
    int openTarget(const QString &path) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDirectWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDirectWriter::cleanup()
{
    m_dir.reset();
}

int TestDirectWriter::openTarget(const QString &path) const
{
#ifdef Q_OS_UNIX
    return ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
#else
    Q_UNUSED(path);
    return -1;
#endif
}

void TestDirectWriter::writesEveryPieceInOrder_data()
{
    QTest::addColumn<QList<qint64>>("pieces"); // the bytes handed over each time
    const qint64 whole = DirectWriter::kPieceBytes;
    QTest::newRow("whole pieces") << QList<qint64>{whole, whole, whole};
    QTest::newRow("a last piece of whole blocks") << QList<qint64>{whole, whole, qint64(5) * 4096};
    QTest::newRow("a tail shorter than a block") << QList<qint64>{whole, whole, 17};
    // A read that comes back short midway: what follows goes through the
    // cache, from where the file ends.
    QTest::newRow("a short piece midway") << QList<qint64>{whole, 4096 + 5, whole, whole};
    QTest::newRow("one piece only") << QList<qint64>{whole};
}

void TestDirectWriter::writesEveryPieceInOrder()
{
#ifdef Q_OS_LINUX
    QFETCH(QList<qint64>, pieces);
    const QString path = m_dir->filePath(QStringLiteral("copy.bmp"));
    const int fd = openTarget(path);
    QVERIFY(fd >= 0);
    QByteArray expected;
    {
        DirectWriter writer(fd);
        if (!writer.begin()) {
            ::close(fd);
            QSKIP("this file system writes nothing past its cache");
        }
        char tag = 'a';
        for (const qint64 bytes : pieces) {
            const QByteArray piece = fixture::pattern(tag++, qsizetype(bytes));
            std::memcpy(writer.nextBuffer(), piece.constData(), std::size_t(piece.size()));
            QVERIFY(writer.write(piece.size()));
            expected += piece;
        }
        QString reason;
        QVERIFY2(writer.finish(&reason), qPrintable(reason));
    }
    QCOMPARE(::fsync(fd), 0);
    ::close(fd);
    QCOMPARE(fixture::readFile(path), expected);
#else
    QSKIP("writing past the cache is a Linux matter here");
#endif
}

void TestDirectWriter::fullDiskSaysWhy()
{
#ifdef Q_OS_LINUX
    // Room for two pieces and a half: the third fails part way.
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(folder));
    const TempMount mount(folder, 2 * DirectWriter::kPieceBytes + DirectWriter::kPieceBytes / 2);
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.error()));
    const int fd = openTarget(folder + QStringLiteral("/copy.bmp"));
    QVERIFY(fd >= 0);
    QString reason;
    bool handedOver = true;
    {
        DirectWriter writer(fd);
        if (!writer.begin()) {
            ::close(fd);
            QSKIP("this file system writes nothing past its cache");
        }
        for (int i = 0; i < 6 && handedOver; ++i) {
            std::memset(writer.nextBuffer(), 'x', std::size_t(DirectWriter::kPieceBytes));
            handedOver = writer.write(DirectWriter::kPieceBytes);
        }
        QVERIFY(!writer.finish(&reason));
    }
    ::close(fd);
    // Refused before all six were handed over: the caller stops reading.
    QVERIFY(!handedOver);
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
#else
    QSKIP("writing past the cache is a Linux matter here");
#endif
}

QTEST_GUILESS_MAIN(TestDirectWriter)
#include "tst_directwriter.moc"
