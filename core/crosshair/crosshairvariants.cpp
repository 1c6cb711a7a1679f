/*
 * Finds the crosshair files by matching listed names in any letter case, or, on Windows and for an
 * unread listing, by probing the exact path alone.
 */
#include "crosshairvariants.h"

#include "programfolders.h"
#include "safefile.h"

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
        // The exact name can come anywhere in the listing, so it goes in front only after the
        // loop: "H_RETICLE.BMP", "h_reticle.bmp" gives the second one first.
        if (exactFound)
            variants.prepend(exact);
        // A listing that was read settles it, even with no match.
        return variants;
    }
#else
    Q_UNUSED(listing);
#endif
    return EntryExists(exact) ? QStringList{exact} : QStringList();
}

} // namespace vantori
