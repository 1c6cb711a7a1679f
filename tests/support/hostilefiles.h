#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// Files a player's disk may hold that must not crash, hang or exhaust the
// program: broken and absurd bitmaps, odd names, things that are not files.
namespace hostile {

// Fields of a Windows bitmap's headers. bitmapFile() writes pixel data that
// agrees with them unless told otherwise.
struct BitmapSpec
{
    enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

    qint32 width = 16;
    qint32 height = 16; // negative: rows stored top-down
    quint16 bitCount = 24;
    Compression compression = Rgb;
    quint32 coloursUsed = 0; // 0: the whole table for bitCount
};

// A complete bitmap with a recognisable pattern, as the game's own tools
// would write it.
QByteArray bitmapFile(const BitmapSpec &spec);

// The file header, the info header and the colour table alone, the file
// header claiming `dataBytes` of pixel data after them.
QByteArray bitmapHeaders(const BitmapSpec &spec, quint32 dataBytes);

enum class Kind {
    Good,
    TruncatedHeader,
    HugeDimensions,
    NegativeHeight,
    ZeroBytes,
    DecodingBomb, // a tiny file that decodes to a huge picture
    HugeColourTable,
    RandomBytes,
    Folder,
    OddName,
    SymbolicLinkLoop,
    NotAFile,    // a named pipe, a device or a socket, or a link to one
    OtherFormat, // a picture of another kind named .bmp
};

struct Entry
{
    QString description; // one line, for a test row
    QString name;        // as a folder listing shows it
    QString path;        // folder + "/" + name
    Kind kind = Kind::Good;
    bool previewShows = false; // whether a preview can show it
    QString says;              // a part every message about it has; empty: any
};

// Creates the whole set in `folder`, which must exist and be empty, and
// lists it. Entries the platform cannot make (names Windows forbids,
// symbolic links) are left out. Aborts the test when a file cannot be made.
QList<Entry> createHostileFiles(const QString &folder);

// Removes what Qt cannot remove by name from `folder`: entries whose name is
// not valid in the file name encoding. QTemporaryDir removes the rest.
void removeUndecodableNames(const QString &folder);

} // namespace hostile
