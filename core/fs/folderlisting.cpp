/*
 * Builds one FolderListing per call, on Unix with each kind taken from the directory record
 * itself, so no entry is opened or stat'ed. A folder that cannot be opened returns early with
 * `read` still false; an empty one gives `read` true and no entries.
 */
#include "folderlisting.h"

#include "safefile.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>
#else
#include <dirent.h>
#endif

namespace vantori {

namespace {

#ifndef Q_OS_WIN
FolderEntry::Kind kindOf(unsigned char type)
{
    switch (type) {
    case DT_REG:
        return FolderEntry::Kind::File;
    case DT_LNK:
        return FolderEntry::Kind::Link;
    case DT_DIR:
        return FolderEntry::Kind::Folder;
    case DT_UNKNOWN:
        return FolderEntry::Kind::Unknown;
    default:
        // Pipes, sockets and devices: the kind is known, so unlike Unknown they need no second
        // look.
        return FolderEntry::Kind::Other;
    }
}
#endif

} // namespace

void FolderListing::remove(const QString &name)
{
    entries.removeIf([&name](const FolderEntry &entry) { return entry.name == name; });
}

FolderListing ListFolder(const QString &folder)
{
    FolderListing listing;
#ifndef Q_OS_WIN
    DIR *dir = ::opendir(EncodeFileName(folder).constData());
    if (!dir)
        return listing;
    listing.read = true;
    while (const dirent *entry = ::readdir(dir)) {
        // Copies the bytes, since the next readdir may overwrite the entry.
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        listing.entries.append({DecodeFileName(name), kindOf(entry->d_type)});
    }
    ::closedir(dir);
#else
    const QDir dir(folder);
    if (!dir.exists())
        return listing;
    listing.read = true;
    const QFileInfoList infos = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                  QDir::Unsorted);
    for (const QFileInfo &info : infos) {
        FolderEntry::Kind kind = FolderEntry::Kind::Other;
        // Asked first because isDir and isFile follow a link: a link to a folder would otherwise
        // be listed as Folder.
        if (info.isSymLink())
            kind = FolderEntry::Kind::Link;
        else if (info.isDir())
            kind = FolderEntry::Kind::Folder;
        else if (info.isFile())
            kind = FolderEntry::Kind::File;
        listing.entries.append({info.fileName(), kind});
    }
#endif
    return listing;
}

} // namespace vantori
