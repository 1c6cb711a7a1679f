// Writes the seed corpora of the fuzz targets: bitmaps of each depth and
// layout the preview reads, the other formats it recognises by content, the
// small hostile files, startup records of each shape, launchers' files, and
// crosshair codes with the designer's bitmaps. Everything is made here;
// nothing comes from elsewhere.
//
//   fuzz_make_seeds CORPUS_FOLDER   (writes CORPUS_FOLDER/fuzz_preview/,
//                                    CORPUS_FOLDER/fuzz_startupfile/,
//                                    CORPUS_FOLDER/fuzz_launcherfiles/ and
//                                    CORPUS_FOLDER/fuzz_sharecode/)
#include "bitmapwriter.h"
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "fixture.h"
#include "hostilefiles.h"
#include "sharecode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>

using BitmapSpec = bitmapwriter::Spec;

namespace {

// Seeds stay small so that each run of the target is quick.
constexpr qint64 kMaxSeedBytes = qint64(64) * 1024;

// Expects `folder` to exist already: main creates each target's folder before the first seed is
// written.
void write(const QString &folder, const QString &name, const QByteArray &content)
{
    fixture::writeFile(folder + QLatin1Char('/') + name, content);
}

// A negative `height` asks for rows stored from the top down. `colours` goes into the header's
// count of used colours, where the BMP format takes 0 to mean the full table for the depth, such
// as 256 entries at 8 bits.
QByteArray bitmap(qint32 width, qint32 height, quint16 bits, BitmapSpec::Compression compression, quint32 colours = 0)
{
    BitmapSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = bits;
    spec.compression = compression;
    spec.coloursUsed = colours;
    return bitmapwriter::file(spec);
}

// The OS/2 1.x layout: a 12-byte header and 3-byte colour entries.
QByteArray coreHeaderBitmap()
{
    // Eight pixels of one byte each make a row of 8 bytes. Bitmap rows must fill a multiple of 4
    // bytes, so this width needs no padding; another width might.
    const int width = 8, height = 8;
    QByteArray table;
    // This header has no field for the number of colours, so an 8-bit picture needs all 256
    // entries. Entry 100, for example, is stored as the bytes 100, 155, 50.
    for (int i = 0; i < 256; ++i)
        table.append(char(i)).append(char(255 - i)).append(char(i / 2));
    // The column picks a block of 32 table entries and the row adds 0 to 7, so the 64 pixels all
    // have different indexes. The largest is 7 * 32 + 7 = 231, which is still inside the table.
    QByteArray pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.append(char(x * 32 + y));
    bitmapwriter::Header header;
    header.infoSize = 12;
    header.width = width;
    header.height = height;
    header.bitCount = 8;
    // The pixels follow the 14-byte file header, the 12-byte info header and the table: 14 + 12 +
    // 768 = 794. With 64 bytes of pixels the file size comes to 858. Both are computed from the
    // real arrays, so they stay right if the table or the picture changes.
    header.pixelOffset = 14 + 12 + quint32(table.size());
    header.fileSize = header.pixelOffset + quint32(pixels.size());
    return bitmapwriter::headerBytes(header) + table + pixels;
}

// The image is encoded into memory through a QBuffer over `bytes`. If Qt has no writer for
// `format`, qFatal ends the whole run, so a corpus is not quietly left without that seed.
QByteArray saved(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot write a %s seed", format);
    return bytes;
}

// An opaque red diagonal over a gradient in which colour and alpha both vary. Pixel (3, 5) gets
// red 48, green 80, blue 128 and alpha 64; no value passes 255. `format` must be one that takes
// colours directly, because setPixel on an indexed image expects a table index instead.
QImage pattern(QImage::Format format)
{
    QImage image(16, 16, format);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, x == y ? qRgba(255, 0, 0, 255) : qRgba(x * 16, y * 16, 128, (x + y) * 8));
    return image;
}

// Adds bitmaps by depth and compression first, then other image formats, then the hostile files
// that are small enough. The names only tell the seeds apart: the fuzz target gets the bytes alone
// and loads them under one fixed name.
void previewSeeds(const QString &folder)
{
    write(folder, QStringLiteral("bmp-1bit.bmp"), bitmap(16, 16, 1, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-4bit.bmp"), bitmap(16, 16, 4, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-8bit.bmp"), bitmap(16, 16, 8, BitmapSpec::Rgb));
    // Same depth as the seed before, but with a header that declares 16 colours, so that a table
    // shorter than the depth allows is covered too.
    write(folder, QStringLiteral("bmp-8bit-16-colours.bmp"), bitmap(16, 16, 8, BitmapSpec::Rgb, 16));
    write(folder, QStringLiteral("bmp-16bit-555.bmp"), bitmap(16, 16, 16, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-16bit-565-bitfields.bmp"), bitmap(16, 16, 16, BitmapSpec::BitFields));
    write(folder, QStringLiteral("bmp-24bit.bmp"), bitmap(16, 16, 24, BitmapSpec::Rgb));
    // A row of 13 pixels takes 39 bytes and is padded to 40, a case the 16-pixel rows of 48 bytes
    // never reach.
    write(folder, QStringLiteral("bmp-24bit-odd-width.bmp"), bitmap(13, 7, 24, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-32bit.bmp"), bitmap(16, 16, 32, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-32bit-bitfields.bmp"), bitmap(16, 16, 32, BitmapSpec::BitFields));
    write(folder, QStringLiteral("bmp-rle8.bmp"), bitmap(16, 16, 8, BitmapSpec::Rle8));
    write(folder, QStringLiteral("bmp-rle4.bmp"), bitmap(16, 16, 4, BitmapSpec::Rle4));
    // The height of -16 still means 16 rows, but with the top one first in the file.
    write(folder, QStringLiteral("bmp-24bit-top-down.bmp"), bitmap(16, -16, 24, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-8bit-top-down.bmp"), bitmap(16, -16, 8, BitmapSpec::Rgb));
    write(folder, QStringLiteral("bmp-os2-core-header.bmp"), coreHeaderBitmap());

    // The preview decides the format from the content, so these reach it too.
    write(folder, QStringLiteral("png-argb.png"), saved(pattern(QImage::Format_ARGB32), "PNG"));
    // The pattern is drawn in RGB32 and converted afterwards, since Qt then builds the colour
    // table and setPixel never has to deal in indexes.
    write(folder, QStringLiteral("png-indexed.png"),
          saved(pattern(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8), "PNG"));
    write(folder, QStringLiteral("jpeg.jpg"), saved(pattern(QImage::Format_RGB32), "JPEG"));
    write(folder, QStringLiteral("ico.ico"), saved(pattern(QImage::Format_ARGB32), "ICO"));
    // 1 x 1 GIF: header, a two-colour table, one LZW-coded pixel.
    write(folder, QStringLiteral("gif-1x1.gif"),
          QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                     ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                     35));

    // The hostile files are made in a folder of their own, because only some of them become seeds.
    // The folder is deleted when this function returns.
    QTemporaryDir hostileDir;
    if (!hostileDir.isValid())
        qFatal("cannot make a temporary folder");
    for (const hostile::Entry &entry : hostile::createHostileFiles(hostileDir.path())) {
        const QFileInfo info(entry.path);
        // An entry of kind OddName is skipped because file names never reach the target. isFile()
        // drops folders and links that lead nowhere. A file of exactly 65536 bytes is still taken,
        // one of 65537 is not.
        if (entry.kind == hostile::Kind::OddName || !info.isFile() || info.size() > kMaxSeedBytes)
            continue;
        QFile file(entry.path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(entry.path));
        // The prefix keeps these names apart from those of the seeds written above.
        write(folder, QStringLiteral("hostile-") + entry.name, file.readAll());
    }
    // Has to run while the temporary folder still exists, that is, before hostileDir goes out of
    // scope.
    hostile::removeUndecodableNames(hostileDir.path());
}

// The records vary what decides where the first field ends: quotes closed, unclosed or absent, a
// comma inside or outside them, and line breaks in each position. Others vary the encoding or hold
// no text at all.
void startupSeeds(const QString &folder)
{
    const struct
    {
        const char *name;
        // A plain literal is taken only up to its first NUL. The record with a NUL inside
        // therefore passes its length, 8 bytes, and that number must be changed along with the
        // text.
        QByteArray content;
    } records[] = {
        {"windows-path.vtr", "\"C:\\Dynamix\\Tribes\\base\"\r\n"},
        {"wine-path.vtr", "\"/home/player/.wine/drive_c/Dynamix/Tribes/base\"\r\n"},
        {"comma-inside-quotes.vtr", "\"/games/Tribes, old/base\"\r\n"},
        {"blanks-before-quote.vtr", " \t \"/a b\"\r\n"},
        {"text-after-record.vtr", "\"/a\"junk,more\r\n\"/b\"\r\n"},
        {"quoted-across-lines.vtr", "\"/a/b\r\nnext\""},
        {"unclosed-quote.vtr", "\"/a/b\r\nnext"},
        {"unquoted-crlf.vtr", "/games/base\r\n"},
        {"unquoted-lf.vtr", "/games/base\nsecond"},
        {"unquoted-comma-and-blanks.vtr", "  /games,x/base  \r\n"},
        {"empty-record.vtr", "\"\"\r\n"},
        {"blank-line.vtr", "\r\n"},
        {"only-blanks.vtr", " \t "},
        {"utf8.vtr", "\"/home/jos\xc3\xa9/Spiele/Tribes \xe2\x80\x93 base\"\r\n"},
        {"not-utf8.vtr", "\"/home/jos\xe9/base\"\r\n"},
        {"nul-inside.vtr", QByteArray("\"/a\0b\"\r\n", 8)},
        {"empty.vtr", QByteArray()},
    };
    for (const auto &record : records)
        write(folder, QLatin1String(record.name), record.content);
}

// Launchers' files as Steam, Lutris and Heroic write them, and the shapes
// their readers must get through.
void launcherSeeds(const QString &folder)
{
    const struct
    {
        const char *name;
        // The binary shortcuts file is full of NULs, so it is built with an explicit length of 101
        // that must follow any edit. Its literal is split after some hex escapes on purpose: \x01
        // directly followed by the A of AppName would be read as one longer escape.
        QByteArray content;
    } files[] = {
        {"libraryfolders.vdf",
         "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/player/.local/share/Steam\"\n"
         "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"1\"\n\t\t}\n\t}\n"
         "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/SteamLibrary\"\n\t}\n}\n"},
        {"libraryfolders-old.vdf", "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n"
                                   "\t\"1\"\t\t\"D:\\\\SteamLibrary\"\n}\n"},
        {"vdf-comments-conditions.vdf", "// x\nlibraryfolders { 0 { path \"/a \\\"b\\\"\" [$LINUX] } }"},
        {"lutris.yml", "game:\n  exe: /home/player/Games/tribes/drive_c/Dynamix/Tribes/Tribes.exe\n"
                       "  prefix: /home/player/Games/tribes\nsystem: {}\nwine:\n  version: lutris-8\n"},
        {"lutris-quoted-folded.yml", "game:\n  prefix: 'it''s here' # c\n  exe: \"/a\\\n    b/Tribes.exe\"\n"
                                     "  working_dir: /long path\n    folded\n"},
        {"heroic.json",
         "{\n  \"Tribes\": {\n    \"winePrefix\": \"/home/player/Games/Heroic/Prefixes/default/Tribes\",\n"
         "    \"wineVersion\": {\"type\": \"proton\"}\n  },\n  \"version\": \"v0\"\n}\n"},
        {"appmanifest_228980.acf", "\"AppState\"\n{\n\t\"appid\"\t\t\"228980\"\n\t\"name\"\t\t"
                                   "\"Steamworks Common Redistributables\"\n\t\"UserConfig\"\n\t{\n\t}\n}\n"},
        {"shortcuts.vdf", QByteArray("\0shortcuts\0\0"
                                     "0\0\x02"
                                     "appid\0\x40\x00\x96\xa9\x01"
                                     "AppName\0Tribes\0"
                                     "\x01"
                                     "Exe\0\"/games/Tribes.exe\"\0\x02IsHidden\0\0\0\0\0\x07u\0abcdefgh"
                                     "\0tags\0\x08\x08\x08\x08",
                                     101)},
        {"empty", QByteArray()},
    };
    for (const auto &file : files)
        write(folder, QLatin1String(file.name), file.content);
}

// Each preset's code and bitmap, an 8-bit design with every element, and
// codes refused for each reason.
void shareCodeSeeds(const QString &folder)
{
    // Each preset gives two seeds, one for each way into the target: its code as pasted text, and
    // its bitmap as a file in which a code is looked for.
    for (const vantori::DesignPreset &preset : vantori::DesignPresets()) {
        const QString code = vantori::EncodeShareCode(preset.design);
        write(folder, QStringLiteral("code-") + preset.id, code.toLatin1());
        write(folder, QStringLiteral("bitmap-") + preset.id + QStringLiteral(".bmp"),
              vantori::DesignBitmap(preset.design));
    }
    vantori::CrosshairDesign every;
    every.size = 64;
    every.eightBit = true;
    every.dot = every.cross = every.circle = every.diagonals = true;
    every.outline = 2;
    // The arms are flags joined by bitwise or, so this design has just two of them, a mix that is
    // not symmetrical.
    every.arms = vantori::CrosshairDesign::Left | vantori::CrosshairDesign::Bottom;
    // The seeds below are all derived from this one code, which itself stays unchanged.
    const QByteArray code = vantori::EncodeShareCode(every).toLatin1();
    write(folder, QStringLiteral("code-every-element"), code);
    write(folder, QStringLiteral("bitmap-every-element.bmp"), vantori::DesignBitmap(every));
    write(folder, QStringLiteral("code-cut-short"), code.left(20));
    // Four characters replace the first four, so the length and everything after them stay as they
    // were.
    write(folder, QStringLiteral("code-newer-version"), "VC2-" + code.mid(4));
    // The target compares a design's own code with the trimmed input, so blanks around a code do
    // not count as a difference.
    write(folder, QStringLiteral("code-spaces-around"), "  " + code + "\n");
    QByteArray changed = code;
    // The replacement depends on what is there: an A becomes B, anything else becomes A. Writing a
    // fixed letter could leave the code as it was. The code must be longer than 10 characters for
    // this index to exist.
    changed[10] = changed.at(10) == 'A' ? 'B' : 'A';
    write(folder, QStringLiteral("code-damaged"), changed);
    // Changed only now, after the bitmap and the other codes have been made from the size of 64.
    every.size = 1;
    write(folder, QStringLiteral("code-out-of-range"), vantori::EncodeShareCode(every).toLatin1());
}

} // namespace

// Checks the argument, then empties and creates all four folders, and only then fills them.
// Failures on the way end the program through qFatal, so a corpus may be left incomplete and the
// tool should be run again.
int main(int argc, char *argv[])
{
    // Qt finds its image plugins with the help of the application object, and previewSeeds needs
    // them to write some of its formats.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        // Returns before any folder is touched.
        return 2;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): argc is 2 here
    const QString root = QString::fromLocal8Bit(argv[1]);
    // These names must match the folders passed to the seed functions below. Clearing removes
    // everything in them, including inputs a fuzzer may have added there.
    for (const char *target : {"fuzz_preview", "fuzz_startupfile", "fuzz_launcherfiles", "fuzz_sharecode"}) {
        QDir folder(root + QLatin1Char('/') + QLatin1String(target));
        // Seeds are only ever made here: start clean so a removed one goes.
        if (folder.exists() && !folder.removeRecursively())
            qFatal("cannot clear %s", qPrintable(folder.path()));
        // mkpath also creates the corpus folder itself when it is missing.
        if (!QDir().mkpath(folder.path()))
            qFatal("cannot make %s", qPrintable(folder.path()));
    }
    previewSeeds(root + QStringLiteral("/fuzz_preview"));
    startupSeeds(root + QStringLiteral("/fuzz_startupfile"));
    launcherSeeds(root + QStringLiteral("/fuzz_launcherfiles"));
    shareCodeSeeds(root + QStringLiteral("/fuzz_sharecode"));
    return 0;
}
