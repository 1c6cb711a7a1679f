#pragma once

#include <QList>
#include <QString>

// Files a player's disk may hold that must not crash, hang or exhaust the
// program: broken and absurd bitmaps, odd names, things that are not files.
namespace hostile {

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
    NotAFile,       // a named pipe, a device or a socket, or a link to one
    OtherFormat,    // a picture of another kind named .bmp
    ClashingFields, // header fields that cannot all hold, as masks that share bits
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
