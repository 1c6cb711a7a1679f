/*
 * Deletes leftover staging files from a folder, working from a listing of it. An entry must pass
 * the name test, not be listed as a folder, and then pass a fresh look at its type and, on Unix,
 * its owner. A file that cannot be removed is skipped, stays in the listing and is not counted.
 */
#include "stagingcleanup.h"

#include "filereplace.h"
#include "paths.h"
#include "safefile.h"

#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

bool isOurs(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    if (::lstat(EncodeFileName(path).constData(), &st) != 0)
        return false;
    return (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && st.st_uid == ::geteuid();
#else
    const EntryInfo info = InspectEntry(path);
    return info.isRegular || info.isLink;
#endif
}

} // namespace

int RemoveStaleStagingFiles(const QString &folder)
{
    FolderListing listing = ListFolder(folder);
    return RemoveStaleStagingFiles(folder, listing);
}

int RemoveStaleStagingFiles(const QString &folder, FolderListing &listing)
{
    // Collected first and taken out of the listing after the loop, since listing.remove() would
    // change the entries being walked.
    QStringList removed;
    for (const FolderEntry &entry : listing.entries) {
        if (!IsStagingFileName(entry.name) || entry.kind == FolderEntry::Kind::Folder)
            continue;
        const QString path = JoinPath(folder, entry.name);
        QString ignored;
        if (isOurs(path) && RemoveFile(path, &ignored))
            removed << entry.name;
    }
    for (const QString &name : removed)
        listing.remove(name);
    return int(removed.size());
}

} // namespace vantori
