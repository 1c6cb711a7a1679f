/*
 * Makes the bitmaps, files and folders that the benchmarks read. A bitmap is built in memory and
 * saved by Qt, streamed row by row behind a hand-made header, or left as a hole after a short
 * start. The last two share bitmapHeader(), so their row sizes must follow its padding rule. A
 * failure noticed here ends the process through fail(), so callers get no result to check.
 */
#include "benchdata.h"

#include "benchsupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <array>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bench {

void writeFile(const QString &path, const QByteArray &content)
{
    // WriteOnly empties an existing file of this name. A short write fails just as a failed open
    // does.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        fail(QStringLiteral("cannot write ") + path);
}

void saveBitmap(const QString &path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // Pixel bytes only: a scan line may be longer, as 5 pixels take 15 bytes of a 16-byte line.
    std::vector<uchar> row(std::size_t(width) * 3);
    for (int y = 0; y < height; ++y) {
        // Only the low byte is kept: x = 40, y = 2 gives 306 ^ 1 = 307, stored as 51.
        for (int x = 0; x < width * 3; ++x)
            row[std::size_t(x)] = uchar((x * 7 + y * 13) ^ (x >> 5));
        std::memcpy(image.scanLine(y), row.data(), row.size());
    }
    if (!image.save(path, "BMP"))
        fail(QStringLiteral("cannot save ") + path);
}

QByteArray bitmapHeader(int width, int height)
{
    // Rows are padded to a multiple of four bytes: width 5 gives 15 + 3 = 18, masked down to 16.
    const quint32 row = (quint32(width) * 3 + 3) & ~3U;
    const quint32 pixels = row * quint32(height);
    QByteArray header(54, '\0');
    // Low byte first whatever the machine's own order, as the format demands.
    const auto put = [&header](int at, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    put(2, 54 + pixels, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, quint32(width), 4);
    // A positive height means the rows are stored from the bottom up, so the first row streamed is
    // the picture's lowest.
    put(22, quint32(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, pixels, 4);
    return header;
}

void streamBitmap(const QString &path, int side, int seed)
{
    streamBitmap(path, side, side, seed);
}

void streamBitmap(const QString &path, int width, int height, int seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bitmapHeader(width, height)) != 54)
        fail(QStringLiteral("cannot write ") + path);
    QByteArray row((width * 3 + 3) & ~3, '\0');
    for (int y = 0; y < height; ++y) {
        // The padding is filled too; readers skip it. Seeds count modulo 256, since only the low
        // byte is kept.
        for (qsizetype x = 0; x < row.size(); ++x)
            row[x] = char((x * 7 + qsizetype(y) * 13 + qsizetype(seed) * 101) ^ (x >> 5));
        if (file.write(row) != row.size())
            fail(QStringLiteral("cannot write ") + path);
    }
}

void sparseBitmap(const QString &path, int side, int mark)
{
    QFile file(path);
    const QByteArray header = bitmapHeader(side, side);
    // The write must come before resize(), which extends the file past it. The pixels must take at
    // least 64 bytes or the mark is cut; side 100 gives 54 + 300 * 100 = 30054 bytes. qint64 keeps
    // large sides from overflowing.
    if (!file.open(QIODevice::WriteOnly) || file.write(header + QByteArray(64, char(mark))) != header.size() + 64
        || !file.resize(54 + qint64((side * 3 + 3) & ~3) * side))
        fail(QStringLiteral("cannot write ") + path);
}

void makeFolder(const QString &folder, int count)
{
    QDir().mkpath(folder);
    static const std::array<const char *, 8> extensions{".bmp", ".txt", ".BMP", ".png", ".Bmp", ".ini", ".bMp", ".dat"};
    for (int i = 0; i < count; ++i) {
        // The extensions repeat every eight files, bitmaps at even numbers: file 3 is
        // Crosshair_000003.png.
        const QByteArray name = QFile::encodeName(folder) + "/Crosshair_" + QByteArray::number(i).rightJustified(6, '0')
                                + extensions.at(std::size_t(i) % extensions.size());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            fail(QStringLiteral("cannot create a file in ") + folder);
        ::close(fd);
    }
}

void makeSubfolders(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = QFile::encodeName(folder) + "/Folder_" + QByteArray::number(i).rightJustified(6, '0');
        // An existing folder of this name is an error here, so the numbered names must still be
        // free.
        if (::mkdir(name.constData(), 0755) != 0)
            fail(QStringLiteral("cannot make a folder in ") + folder);
    }
}

void makeBitmapFolder(const QString &folder, int count, int side, bool link)
{
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/Crosshair_00000.bmp");
    saveBitmap(first, side, side);
    QFile original(first);
    if (!original.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read ") + first);
    const QByteArray bytes = link ? QByteArray() : original.readAll();
    // Starts at 1 because `first` is number 0; that one is made even when `count` is 0.
    for (int i = 1; i < count; ++i) {
        const QString name = folder + QStringLiteral("/Crosshair_%1.bmp").arg(i, 5, 10, QLatin1Char('0'));
        if (link) {
            // Linked names share one content, so writing into one of them changes them all.
            if (::link(QFile::encodeName(first).constData(), QFile::encodeName(name).constData()) != 0)
                fail(QStringLiteral("cannot link ") + name);
        } else {
            writeFile(name, bytes);
        }
    }
}

} // namespace bench
