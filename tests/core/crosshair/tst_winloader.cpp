#include "bitmapwriter.h"
#include "bmpheader.h"
#include "fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace vantori;

// The verdict on a bitmap ("the game can read it", "it cannot", "the game
// may crash on it") against Windows' own loader as Wine runs it: each file
// is loaded by loadbmp.exe, a program of our own that calls LoadImage as
// the game does.
namespace {

constexpr int kWineBootMs = 180000;
constexpr int kLoadMs = 60000;

// A bitmap's fields, written as given, and pixel bytes that are never all
// zero, so that a picture the loader drew shows it.
struct Fields
{
    quint32 infoSize = 40;
    qint32 width = 16;
    qint32 height = 16;
    quint16 planes = 1;
    quint16 bits = 24;
    quint32 compression = 0;
    quint32 coloursUsed = 0;
    qint64 pixelOffset = -1; // -1: right after the colour table
    qint64 pixelBytes = -1;  // -1: as many as the picture needs
    qint64 imageSize = -1;   // -1: the pixel bytes
};

QByteArray bitmap(const Fields &f)
{
    const qint64 colours = f.bits <= 8 ? qint64(1) << f.bits : 0;
    const QByteArray table = fixture::pattern('c', colours * (f.infoSize == 12 ? 3 : 4));
    const qint64 row = (qint64(f.width) * f.bits + 31) / 32 * 4;
    const qint64 pixels = f.pixelBytes >= 0 ? f.pixelBytes : row * qAbs(qint64(f.height));
    const qint64 offset = f.pixelOffset >= 0 ? f.pixelOffset : 14 + f.infoSize + table.size();

    bitmapwriter::Header header;
    header.fileSize = quint32(14 + f.infoSize + table.size() + pixels);
    header.pixelOffset = quint32(offset);
    header.infoSize = f.infoSize;
    header.width = f.width;
    header.height = f.height;
    header.bitCount = f.bits;
    header.compression = f.compression;
    header.imageSize = quint32(f.imageSize >= 0 ? f.imageSize : pixels);
    header.coloursUsed = f.coloursUsed;
    QByteArray bytes = bitmapwriter::headerBytes(header);
    bytes[f.infoSize == 12 ? 22 : 26] = char(f.planes);
    return bytes + table + fixture::pattern('p', pixels);
}

Fields withInfoSize(quint32 size)
{
    Fields f;
    f.infoSize = size;
    return f;
}

// What the loader's line means for the game: "loaded" draws the picture; a
// picture of nothing ("empty") shows the player nothing, as good as refused.
enum class Seen { Drawn, Nothing, Crash, Other };

Seen seenBy(const QString &line)
{
    if (line.startsWith(QLatin1String("loaded ")))
        return Seen::Drawn;
    if (line.startsWith(QLatin1String("empty ")) || line == QLatin1String("refused"))
        return Seen::Nothing;
    if (line == QLatin1String("crashed"))
        return Seen::Crash;
    return Seen::Other;
}

#ifndef Q_OS_WIN
QString wineDriveZPath(const QString &path)
{
    return QStringLiteral("Z:") + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).replace(u'/', u'\\');
}
#endif

} // namespace

class TestWinLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void verdictAgreesWithTheLoader_data();
    void verdictAgreesWithTheLoader();

private:
    QProcessEnvironment wineEnvironment() const;
    // Runs `program` (wine, wineboot, or on Windows the loader itself).
    bool runProgram(const QString &program, const QStringList &arguments, int timeoutMs, QString *output);

    std::unique_ptr<QTemporaryDir> m_prefix;
    QString m_wine;
    QString m_loader;
};

QProcessEnvironment TestWinLoader::wineEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!m_prefix)
        return env;
    env.insert(QStringLiteral("WINEPREFIX"), m_prefix->path());
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No Mono or Gecko installer asked for while the prefix is made.
    env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    // Nothing is shown: no window may open on a desktop the tests run beside.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

bool TestWinLoader::runProgram(const QString &program, const QStringList &arguments, int timeoutMs, QString *output)
{
    QProcess process;
    process.setProcessEnvironment(wineEnvironment());
    if (m_prefix)
        process.setWorkingDirectory(m_prefix->path());
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return process.exitStatus() == QProcess::NormalExit;
}

void TestWinLoader::initTestCase()
{
    m_loader = QStringLiteral(WINLOADER_PATH);
    if (m_loader.isEmpty())
        QSKIP("x86_64-w64-mingw32-gcc (Debian's gcc-mingw-w64-x86-64) was not found when the tree was configured");
    QVERIFY2(QFileInfo::exists(m_loader), qPrintable(m_loader + QStringLiteral(" was not built")));
#ifdef Q_OS_WIN
    // Windows' own loader (or Wine's, when the whole test runs under it):
    // the program is run as it is.
    return;
#endif
    m_wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    const QString wineboot = QStandardPaths::findExecutable(QStringLiteral("wineboot"));
    if (m_wine.isEmpty() || wineboot.isEmpty())
        QSKIP("wine is not installed (Debian's wine)");

    // One prefix for every row: making it takes Wine many seconds.
    m_prefix = std::make_unique<QTemporaryDir>();
    QVERIFY(m_prefix->isValid());
    QVERIFY2(runProgram(wineboot, {QStringLiteral("--init")}, kWineBootMs, nullptr), "wineboot did not finish");
    QVERIFY2(QFileInfo(m_prefix->path() + QStringLiteral("/dosdevices/z:")).isDir(),
             "wineboot made no drive Z: in the prefix");
}

void TestWinLoader::cleanupTestCase()
{
    if (!m_prefix)
        return;
    const QString wineserver = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
    if (!wineserver.isEmpty())
        runProgram(wineserver, {QStringLiteral("-k")}, kLoadMs, nullptr);
}

void TestWinLoader::verdictAgreesWithTheLoader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Wine's loader gives a top-down picture back undrawn, where Windows
    // draws it; the program follows Windows there.
    QTest::addColumn<bool>("topDown");

    const auto row = [](const char *name, const QByteArray &bytes, bool topDown = false) {
        QTest::newRow(name) << bytes << topDown;
    };
    bitmapwriter::Spec spec;
    row("24-bit", bitmapwriter::file(spec));
    for (const quint16 bits : {1, 4, 8, 32}) {
        spec.bitCount = bits;
        QTest::addRow("%d-bit", bits) << bitmapwriter::file(spec) << false;
    }
    spec.bitCount = 16;
    spec.compression = bitmapwriter::Spec::BitFields;
    row("16-bit bit fields", bitmapwriter::file(spec));
    spec.bitCount = 8;
    spec.compression = bitmapwriter::Spec::Rle8;
    row("RLE8", bitmapwriter::file(spec));
    spec.bitCount = 4;
    spec.compression = bitmapwriter::Spec::Rle4;
    row("RLE4", bitmapwriter::file(spec));
    bitmapwriter::Spec topDown;
    topDown.height = -16;
    row("top-down", bitmapwriter::file(topDown), true);
    // One run of 16 on each row, then the end of the bitmap.
    const QByteArray runs = QByteArray("\x10\x05\0\0", 4).repeated(16) + QByteArray("\0\1", 2);
    Fields f;
    f.bits = 8;
    f.height = -16;
    f.compression = 1;
    f.pixelBytes = runs.size();
    QByteArray topDownRle = bitmap(f);
    topDownRle.replace(topDownRle.size() - runs.size(), runs.size(), runs);
    row("top-down RLE8", topDownRle, true);

    row("OS/2 1.x header", bitmap(withInfoSize(12)));
    row("version 4 header", bitmap(withInfoSize(108)));
    row("version 5 header", bitmap(withInfoSize(124)));
    row("version 2 header, 52 bytes", bitmap(withInfoSize(52)));
    row("version 3 header, 56 bytes", bitmap(withInfoSize(56)));
    row("OS/2 2.x header, 64 bytes", bitmap(withInfoSize(64)));
    row("unknown header, 20 bytes", bitmap(withInfoSize(20)));

    f = Fields();
    f.planes = 2;
    row("two colour planes", bitmap(f));
    f.planes = 0;
    row("no colour plane", bitmap(f));

    for (const qint64 offset : {0, 14}) {
        f = Fields();
        f.bits = 8;
        f.pixelOffset = offset;
        QTest::addRow("pixel offset %lld", offset) << bitmap(f) << false;
    }
    f = Fields();
    f.pixelOffset = 10;
    row("pixel offset inside the file header", bitmap(f));
    f.pixelOffset = 0x7fffffff;
    row("pixel offset far past the end", bitmap(f));

    f = Fields();
    f.bits = 8;
    f.coloursUsed = 300;
    row("8-bit, colour table of 300 entries", bitmap(f));
    f.coloursUsed = 0x7fffffff;
    row("8-bit, colour table of 2^31 - 1 entries", bitmap(f));
    f = Fields();
    f.width = 40000;
    f.height = 1;
    row("40000 x 1", bitmap(f));
    f.width = 65536;
    row("65536 x 1", bitmap(f));
    f.width = 0;
    row("zero width", bitmap(f));

    // Reading past the end of the file crashes when the next page is not
    // mapped: a large file cut short, or one cut at a page's end.
    f = Fields();
    f.width = 1000;
    f.height = 1000;
    row("1000 x 1000 cut short", bitmap(f).left(100000));
    f.width = 64;
    f.height = 64;
    row("cut short at 4096 bytes", bitmap(f).left(4096));

    f = Fields();
    f.compression = 4;
    row("JPEG inside", bitmap(f));
    f.compression = 5;
    row("PNG inside", bitmap(f));
    f.compression = 9;
    row("unknown compression", bitmap(f));
    f.compression = 1;
    row("RLE8 on 24 bits", bitmap(f));
    f.compression = 3;
    row("bit fields on 24 bits", bitmap(f));
    f = Fields();
    f.bits = 8;
    f.compression = 1;
    f.imageSize = 0;
    row("RLE8 without its length", bitmap(f));
    f = Fields();
    f.bits = 7;
    row("7 bits per pixel", bitmap(f));
    row("not a bitmap", QByteArray("\x89PNG\r\n\x1a\n").append(fixture::pattern('x', 200)));
}

void TestWinLoader::verdictAgreesWithTheLoader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, topDown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.path() + QStringLiteral("/pick.bmp");
    fixture::writeFile(path, bytes);

    QString line;
#ifdef Q_OS_WIN
    const bool ran = runProgram(m_loader, {QDir::toNativeSeparators(path)}, kLoadMs, &line);
#else
    const bool ran = runProgram(m_wine, {m_loader, wineDriveZPath(path)}, kLoadMs, &line);
#endif
    QVERIFY2(ran, "the loader did not finish");
    const Seen seen = seenBy(line);
    QVERIFY2(seen != Seen::Other, qPrintable(QStringLiteral("the loader said: ") + line));

    const BmpHeader header = ReadBmpHeader(path);
    const QString both = QStringLiteral("the loader: %1; the program: %2")
                             .arg(line, header.ok ? QStringLiteral("the game can read it") : header.message);
    if (header.ok) {
        // Wine draws nothing of a top-down picture; it still takes it.
        const bool taken = seen == Seen::Drawn || (topDown && line.startsWith(QLatin1String("empty ")));
        QVERIFY2(taken, qPrintable(both));
        return;
    }
    if (header.mayCrash)
        QVERIFY2(seen == Seen::Crash, qPrintable(both));
    else
        QVERIFY2(seen == Seen::Nothing, qPrintable(both));
}

QTEST_GUILESS_MAIN(TestWinLoader)
#include "tst_winloader.moc"
