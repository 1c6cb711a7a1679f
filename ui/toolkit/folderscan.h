#pragma once

#include "namefilter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace vantori {

// Which hidden sub-folders (names starting with a dot) a pass lists: all
// of them, or only those named. Hidden files are never listed.
struct HiddenFolders
{
    bool all = false;
    QStringList names;

    bool takes(const QString &name) const;
    bool operator==(const HiddenFolders &other) const { return all == other.all && names == other.names; }
};

// What one pass over a folder found; the names are not sorted.
struct FolderEntries
{
    // False when the pass was stopped or reached its entry limit.
    bool complete = true;
    QStringList subfolders;
    // One list per filter, in the filters' order.
    QList<QStringList> files;
};

// Reads the folder's entries once, hidden ones left out but for the
// sub-folders `hidden` takes: its sub-folders (links to folders too) when
// `subfolders` is set, and for each filter the files (links to files too)
// whose names it matches. A file name that is
// not valid UTF-8 is given with each stray byte as U+DC80 + its value, the
// form in which the program's own file calls take it. `stop` is asked as the pass goes on; a negative
// `maxEntries` reads the whole folder. A folder that cannot be opened
// yields nothing.
FolderEntries ScanFolder(const QString &folder, bool subfolders, const QList<NameFilter> &filters,
                         const std::function<bool()> &stop = {}, qsizetype maxEntries = -1,
                         const HiddenFolders &hidden = {});

} // namespace vantori
