#pragma once

#include <QList>
#include <QString>

namespace vantori {

// One entry of a folder as its listing gives it, without a look at the
// entry itself.
struct FolderEntry
{
    // What the listing says the entry is; Unknown where the file system
    // does not say, and the caller must look for itself.
    enum class Kind { Unknown, File, Link, Folder, Other };

    QString name; // as DecodeFileName gives it (safefile.h)
    Kind kind = Kind::Unknown;
};

// A folder's entries, "." and ".." left out, in the order the system lists
// them.
struct FolderListing
{
    // False when the folder could not be read (missing, not a folder, not
    // permitted); then there are no entries.
    bool read = false;
    QList<FolderEntry> entries;

    // Forgets the entry named `name`, one the caller has just removed.
    void remove(const QString &name);
};

// Lists `folder` in one pass, by the names' own bytes, which need not be
// UTF-8: every name comes back, and JoinPath(folder, name) reaches it.
// An operation lists each folder it works in once and hands the listing on.
FolderListing ListFolder(const QString &folder);

} // namespace vantori
