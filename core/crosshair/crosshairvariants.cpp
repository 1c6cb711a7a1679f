#include "crosshairvariants.h"

#include "programfolders.h"
#include "safefile.h"

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

bool IsCrosshairFileName(const QString &name)
{
    return name.compare(CrosshairFileName(), Qt::CaseInsensitive) == 0;
}

QStringList CrosshairVariants(const QString &baseFolder)
{
#ifndef Q_OS_WIN
    return CrosshairVariants(baseFolder, ListFolder(baseFolder));
#else
    return CrosshairVariants(baseFolder, FolderListing());
#endif
}

QStringList CrosshairVariants(const QString &baseFolder, const FolderListing &listing)
{
    const QString exact = CrosshairFile(baseFolder);
#ifndef Q_OS_WIN
    if (listing.read) {
        QStringList variants;
        bool exactFound = false;
        for (const FolderEntry &entry : listing.entries) {
            if (entry.name == CrosshairFileName())
                exactFound = true;
            else if (IsCrosshairFileName(entry.name))
                variants << JoinPath(baseFolder, entry.name);
        }
        if (exactFound)
            variants.prepend(exact);
        return variants;
    }
#else
    Q_UNUSED(listing);
#endif
    return EntryExists(exact) ? QStringList{exact} : QStringList();
}

bool IsSameEntry(const QString &first, const QString &second)
{
#ifndef Q_OS_WIN
    struct stat a = {};
    struct stat b = {};
    return ::lstat(EncodeFileName(first).constData(), &a) == 0 && ::lstat(EncodeFileName(second).constData(), &b) == 0
           && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    return first.compare(second, Qt::CaseInsensitive) == 0 && EntryExists(first);
#endif
}

} // namespace vantori
