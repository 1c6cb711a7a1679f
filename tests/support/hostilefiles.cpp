#include "hostilefiles.h"

#include "bitmapwriter.h"
#include "fixture.h"
#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>

#include <limits>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace hostile {

namespace {

constexpr quint32 kFileHeaderBytes = 14;

// Deflate bits go out least significant first; Huffman codes most
// significant first.
class BitWriter
{
public:
    void bits(quint32 value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    void code(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i)
            bit((value >> i) & 1);
    }
    QByteArray finish()
    {
        if (m_held > 0)
            m_out.append(char(m_byte));
        m_held = 0;
        return m_out;
    }

private:
    void bit(quint32 b)
    {
        m_byte |= b << m_held;
        if (++m_held == 8) {
            m_out.append(char(m_byte));
            m_byte = 0;
            m_held = 0;
        }
    }
    QByteArray m_out;
    quint32 m_byte = 0;
    int m_held = 0;
};

// A zlib stream of `count` zero bytes: one literal, then the longest match
// deflate has repeated, 13 bits for every 258 bytes.
QByteArray zlibZeros(quint64 count)
{
    BitWriter out;
    out.bits(1, 1); // last block
    out.bits(1, 2); // fixed Huffman codes
    auto literalZero = [&] { out.code(0x30, 8); };
    literalZero();
    const quint64 matches = (count - 1) / 258;
    for (quint64 i = 0; i < matches; ++i) {
        out.code(0xc5, 8); // length 258
        out.code(0, 5);    // distance 1
    }
    for (quint64 i = 0; i < (count - 1) % 258; ++i)
        literalZero();
    out.code(0, 7); // end of block
    QByteArray stream("\x78\x01", 2);
    stream += out.finish();
    const quint32 adler = quint32(count % 65521) << 16 | 1;
    for (int shift = 24; shift >= 0; shift -= 8)
        stream.append(char((adler >> shift) & 0xff));
    return stream;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffff;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

void putBigEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xff));
}

void pngChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    putBigEndian32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    out += typed;
    putBigEndian32(out, crc32(typed));
}

// A black 8-bit RGB picture of any size in a little over 1/160 of a byte
// per pixel: it decodes to 4 bytes per pixel.
QByteArray blackPng(quint32 width, quint32 height)
{
    QByteArray header;
    putBigEndian32(header, width);
    putBigEndian32(header, height);
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, not interlaced
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    pngChunk(out, "IHDR", header);
    // Each row is its filter byte, 0, and 3 zero bytes a pixel.
    pngChunk(out, "IDAT", zlibZeros(quint64(height) * (1 + 3 * quint64(width))));
    pngChunk(out, "IEND", {});
    return out;
}

// Run-length rows of full 255-pixel runs: every pixel is written, so the
// decoder touches all of the picture it allocates.
QByteArray fullRunLengthBitmap(qint32 width, qint32 height)
{
    bitmapwriter::Spec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = 8;
    spec.compression = bitmapwriter::Spec::Rle8;
    QByteArray row;
    for (int x = 0; x < width; x += 255)
        row.append(char(qMin(255, width - x))).append(char(x / 255 % 256));
    row.append('\0').append('\0');
    QByteArray pixels = row.repeated(height);
    pixels.append('\0').append('\1');
    return bitmapwriter::headers(spec, quint32(pixels.size())) + pixels;
}

// A progressive JPEG that claims 8192 x 8192 pixels in 4 components, in
// 133 bytes: a quantisation table, one Huffman table, the frame and the
// start of a first scan. A JPEG decoder sets aside the coefficients of the
// whole picture for such a file before it reads any of them.
QByteArray progressiveJpeg()
{
    QByteArray out("\xff\xd8", 2);
    out.append("\xff\xdb\x00\x43\x00", 5).append(QByteArray(64, '\1'));
    out.append("\xff\xc4\x00\x14\x00", 5).append(QByteArray("\x01") + QByteArray(15, '\0')).append('\0');
    out.append("\xff\xc2\x00\x14\x08\x20\x00\x20\x00\x04", 10);
    for (char id = 1; id <= 4; ++id)
        out.append(id).append('\x11').append('\0');
    out.append("\xff\xda\x00\x0e\x04", 5);
    for (char id = 1; id <= 4; ++id)
        out.append(id).append('\0');
    out.append("\x00\x00\x00", 3);
    out.append("\xff\xd9", 2);
    return out;
}

#ifdef Q_OS_UNIX
// Things that are not files where a file is expected: reading a pipe
// blocks, a device never ends. Each gives a message saying what it is. A
// device can only be made by root; without that row the rest still stand.
void addSpecialFiles(const QString &folder, QList<Entry> &entries)
{
    const auto path = [&](const char *name) { return folder + QLatin1Char('/') + QLatin1String(name); };
    const auto add = [&](const char *description, const char *name, const char *says) {
        entries.append(
            {QLatin1String(description), QLatin1String(name), path(name), Kind::NotAFile, false, QLatin1String(says)});
    };
    if (::mkfifo(QFile::encodeName(path("pipe.bmp")).constData(), 0644) != 0)
        qFatal("cannot make a named pipe in %s: %s", qPrintable(folder), std::strerror(errno));
    add("named pipe", "pipe.bmp", "is a named pipe, not a file");
    if (::symlink("pipe.bmp", QFile::encodeName(path("link-to-pipe.bmp")).constData()) != 0)
        qFatal("cannot link to the pipe: %s", std::strerror(errno));
    add("link to a named pipe", "link-to-pipe.bmp", "is a named pipe, not a file");
    if (::mknod(QFile::encodeName(path("device.bmp")).constData(), S_IFCHR | 0644, makedev(1, 5)) == 0)
        add("character device (as /dev/zero)", "device.bmp", "is a character device, not a file");
    if (::symlink("/dev/zero", QFile::encodeName(path("link-to-zero.bmp")).constData()) != 0)
        qFatal("cannot link to /dev/zero: %s", std::strerror(errno));
    add("link to /dev/zero", "link-to-zero.bmp", "is a character device, not a file");

    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(path("socket.bmp"));
    if (socketPath.size() < qsizetype(sizeof(address.sun_path))) {
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket API's own form
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
        if (fd >= 0)
            ::close(fd);
        if (bound)
            add("socket", "socket.bmp", "is a socket, not a file");
    }
}
#endif

} // namespace

QList<Entry> createHostileFiles(const QString &folder)
{
    QList<Entry> entries;
    auto add = [&](const QString &description, const QString &name, Kind kind, bool shows, const QByteArray &content) {
        const QString path = folder + QLatin1Char('/') + name;
        fixture::writeFile(path, content);
        entries.append({description, name, path, kind, shows, {}});
    };

    bitmapwriter::Spec small;
    const QByteArray good = bitmapwriter::file(small);
    add(QStringLiteral("good 16 x 16, 24 bits"), QStringLiteral("good.bmp"), Kind::Good, true, good);
    bitmapwriter::Spec topDown;
    topDown.height = -16;
    add(QStringLiteral("good top-down, negative height"), QStringLiteral("top-down.bmp"), Kind::Good, true,
        bitmapwriter::file(topDown));

    bitmapwriter::Spec hinted;
    hinted.coloursUsed = 300;
    add(QStringLiteral("good 24 bits with a colour table of 300 entries"), QStringLiteral("long-colour-table.bmp"),
        Kind::Good, true, bitmapwriter::file(hinted));

    add(QStringLiteral("header cut inside the info header"), QStringLiteral("truncated-header.bmp"),
        Kind::TruncatedHeader, false, good.left(30));
    add(QStringLiteral("file header only"), QStringLiteral("file-header-only.bmp"), Kind::TruncatedHeader, false,
        good.left(int(kFileHeaderBytes)));

    // Claims more pixels than any preview should hold, with a few bytes of data.
    bitmapwriter::Spec huge;
    huge.width = 60000;
    huge.height = 60000;
    add(QStringLiteral("60000 x 60000"), QStringLiteral("huge.bmp"), Kind::HugeDimensions, false,
        bitmapwriter::headers(huge, 64) + QByteArray(64, '\x55'));
    huge.height = -60000;
    add(QStringLiteral("60000 x -60000"), QStringLiteral("huge-top-down.bmp"), Kind::NegativeHeight, false,
        bitmapwriter::headers(huge, 64) + QByteArray(64, '\x55'));
    // Past the limit only at 4 bytes a pixel: 1 byte a pixel as decoded.
    bitmapwriter::Spec tall;
    tall.bitCount = 8;
    tall.width = 16000;
    tall.height = -16000;
    add(QStringLiteral("8 bits 16000 x -16000"), QStringLiteral("tall-top-down.bmp"), Kind::NegativeHeight, false,
        bitmapwriter::headers(tall, 64) + QByteArray(64, '\1'));
    bitmapwriter::Spec lowest;
    lowest.height = std::numeric_limits<qint32>::min();
    add(QStringLiteral("height INT_MIN"), QStringLiteral("height-int-min.bmp"), Kind::NegativeHeight, false,
        bitmapwriter::headers(lowest, 64) + QByteArray(64, '\x55'));

    add(QStringLiteral("zero bytes"), QStringLiteral("empty.bmp"), Kind::ZeroBytes, false, {});

    // Bit fields whose masks share bits: no colour can be told from another.
    bitmapwriter::Spec fields32;
    fields32.bitCount = 32;
    fields32.compression = bitmapwriter::Spec::BitFields;
    QByteArray overlapping = bitmapwriter::file(fields32);
    QByteArray green(4, '\0');
    qToLittleEndian<quint32>(0x00ffff00, green.data()); // takes half of red
    overlapping.replace(14 + 40 + 4, 4, green);
    add(QStringLiteral("32-bit bit fields, overlapping masks"), QStringLiteral("overlapping-masks.bmp"),
        Kind::ClashingFields, false, overlapping);

    // Tiny files that decode to huge pictures. Run-length data that ends the
    // bitmap at once is 2 bytes for any size; past the limit it is refused.
    // Inside it, the largest pictures the preview accepts are really
    // decoded, so the memory they take is measured: 8192 x 8192 is exactly
    // the limit at 4 bytes a pixel, one more row is past it.
    const QByteArray endOfBitmap("\0\1", 2);
    bitmapwriter::Spec bomb;
    bomb.bitCount = 8;
    bomb.compression = bitmapwriter::Spec::Rle8;
    bomb.width = 30000;
    bomb.height = 30000;
    add(QStringLiteral("RLE8 30000 x 30000 in 2 bytes"), QStringLiteral("rle-bomb.bmp"), Kind::DecodingBomb, false,
        bitmapwriter::headers(bomb, endOfBitmap.size()) + endOfBitmap);
    add(QStringLiteral("RLE8 8192 x 8192, every pixel written"), QStringLiteral("rle-bomb-at-limit.bmp"),
        Kind::DecodingBomb, true, fullRunLengthBitmap(8192, 8192));
    // Only bitmaps are decoded: a picture of another kind named .bmp is
    // refused before any decoder sees it, however small it would decode.
    add(QStringLiteral("PNG named .bmp, 8192 x 8192 RGB"), QStringLiteral("png-bomb-at-limit.bmp"), Kind::DecodingBomb,
        false, blackPng(8192, 8192));
    add(QStringLiteral("PNG named .bmp, 8192 x 8193 RGB"), QStringLiteral("png-bomb-past-limit.bmp"),
        Kind::DecodingBomb, false, blackPng(8192, 8193));

    bitmapwriter::Spec colours;
    colours.bitCount = 8;
    colours.coloursUsed = 0x7fffffff;
    add(QStringLiteral("colour table of 2^31 - 1 entries"), QStringLiteral("huge-colour-table.bmp"),
        Kind::HugeColourTable, false, bitmapwriter::headers(colours, 256) + QByteArray(256, '\1'));

    // Fixed seed: the same bytes every run.
    QRandomGenerator random(0x5eed);
    QByteArray noise(4096, '\0');
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    add(QStringLiteral("random bytes"), QStringLiteral("random.bmp"), Kind::RandomBytes, false, noise);
    add(QStringLiteral("bitmap signature, then random bytes"), QStringLiteral("random-after-signature.bmp"),
        Kind::RandomBytes, false, "BM" + noise);

    {
        const QString name = QStringLiteral("x.bmp");
        if (!QDir(folder).mkdir(name))
            qFatal("cannot make folder %s in %s", qPrintable(name), qPrintable(folder));
        entries.append(
            {QStringLiteral("folder named x.bmp"), name, folder + QLatin1Char('/') + name, Kind::Folder, false, {}});
    }

    add(QStringLiteral("progressive JPEG named .bmp, 8192 x 8192, 4 components"),
        QStringLiteral("progressive-jpeg.bmp"), Kind::OtherFormat, false, progressiveJpeg());
    entries.back().says = QStringLiteral("is not a bitmap");

    add(QStringLiteral("name with a comma"), QStringLiteral("cross, red.bmp"), Kind::OddName, true, good);
    add(QStringLiteral("name with leading blanks"), QStringLiteral("  leading.bmp"), Kind::OddName, true, good);
#ifdef Q_OS_UNIX
    add(QStringLiteral("name with a double quote"), QStringLiteral("say \"hi\".bmp"), Kind::OddName, true, good);
    add(QStringLiteral("name with a newline"), QStringLiteral("two\nlines.bmp"), Kind::OddName, true, good);

    // A name that is not valid UTF-8 (a Latin-1 name from an old disk) can
    // only be made from its bytes. The program knows it in the lossless
    // form its own file calls take, and shows and installs it like any other.
    {
        const QByteArray raw("latin1-\xe9t\xe9-\xff.bmp");
        const QByteArray fullPath = QFile::encodeName(folder) + '/' + raw;
        const int fd = ::open(fullPath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::write(fd, good.constData(), size_t(good.size())) != good.size())
            qFatal("cannot write %s: %s", fullPath.constData(), std::strerror(errno));
        ::close(fd);
        const QString name = vantori::DecodeFileName(raw);
        entries.append(
            {QStringLiteral("name not valid UTF-8"), name, folder + QLatin1Char('/') + name, Kind::OddName, true, {}});
    }

    for (const auto &[from, to] : {std::pair{"a.bmp", "b.bmp"}, std::pair{"b.bmp", "a.bmp"}}) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(from);
        if (::symlink(to, QFile::encodeName(path).constData()) != 0)
            qFatal("cannot link %s: %s", qPrintable(path), std::strerror(errno));
        entries.append({QStringLiteral("symbolic link loop, %1").arg(QLatin1String(from)),
                        QLatin1String(from),
                        path,
                        Kind::SymbolicLinkLoop,
                        false,
                        {}});
    }
    addSpecialFiles(folder, entries);
#endif
    return entries;
}

void removeUndecodableNames(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray base = QFile::encodeName(folder);
    DIR *dir = ::opendir(base.constData());
    if (!dir)
        return;
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            names.append(raw);
    }
    ::closedir(dir);
    for (const QByteArray &raw : std::as_const(names))
        ::unlink((base + '/' + raw).constData());
#else
    Q_UNUSED(folder);
#endif
}

} // namespace hostile
