/*
 * Finds the entries of a folder that carry the crosshair's file name in any letter case, reading
 * the folder itself except on Windows, and tells whether two paths lead to one entry.
 */
#include "crosshairvariants.h"

#include "programfolders.h"
#include "safefile.h"

#ifndef Q_OS_WIN
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace vantori {

bool IsCrosshairFileName(const QString &name)
{
    return name.compare(CrosshairFileName(), Qt::CaseInsensitive) == 0;
}

QStringList CrosshairVariants(const QString &baseFolder)
{
    const QString exact = CrosshairFile(baseFolder);
#ifndef Q_OS_WIN
    // By the names' own bytes, which need not be UTF-8 (safefile.h).
    DIR *dir = ::opendir(EncodeFileName(baseFolder).constData());
    if (dir) {
        QStringList variants;
        bool exactFound = false;
        while (const dirent *entry = ::readdir(dir)) {
            const QString name = DecodeFileName(QByteArray(entry->d_name));
            if (name == CrosshairFileName())
                exactFound = true;
            else if (IsCrosshairFileName(name))
                variants << JoinPath(baseFolder, name);
        }
        ::closedir(dir);
        // readdir gives no fixed order; the exact spelling, when present, is put first.
        if (exactFound)
            variants.prepend(exact);
        return variants;
    }
#endif
    // Reached on Windows, and elsewhere when the folder could not be opened.
    return EntryExists(exact) ? QStringList{exact} : QStringList();
}

bool IsSameEntry(const QString &first, const QString &second)
{
#ifndef Q_OS_WIN
    struct stat a = {};
    struct stat b = {};
    // lstat does not follow links, so a symbolic link and its target are two entries; a missing
    // path makes the answer false.
    return ::lstat(EncodeFileName(first).constData(), &a) == 0 && ::lstat(EncodeFileName(second).constData(), &b) == 0
           && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    return first.compare(second, Qt::CaseInsensitive) == 0 && EntryExists(first);
#endif
}

} // namespace vantori
