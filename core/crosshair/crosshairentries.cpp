/*
 * Turns crosshair paths into CrosshairState records, looking at each listed variant on disk again
 * so that one gone since the listing drops out.
 */
#include "crosshairentries.h"

#include "crosshairvariants.h"
#include "safefile.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace vantori {

CrosshairState CrosshairEntryState(const QString &path)
{
    CrosshairState state;
    state.path = path;
    state.entry = InspectEntry(path);
    state.present = state.entry.exists;
    state.isLink = state.entry.isLink;
    if (state.isLink) {
#ifndef Q_OS_WIN
        struct stat target = {};
        // stat follows the link to its target; a link that points nowhere makes it fail, so
        // isFolder stays false while present stays true.
        state.isFolder = ::stat(EncodeFileName(path).constData(), &target) == 0 && S_ISDIR(target.st_mode);
#else
        state.isFolder = QFileInfo(path).isDir();
#endif
        // For a link, special and readOnly keep their defaults, whatever its target is.
        return state;
    }
    state.isFolder = state.entry.isFolder;
    state.special = state.entry.special;
    state.readOnly = state.entry.readOnly;
    return state;
}

QList<CrosshairState> InstalledCrosshairFiles(const QString &baseFolder, const FolderListing &listing)
{
    QList<CrosshairState> files;
    for (const QString &path : CrosshairVariants(baseFolder, listing)) {
        CrosshairState state = CrosshairEntryState(path);
        if (state.present)
            files << state;
    }
    return files;
}

} // namespace vantori
