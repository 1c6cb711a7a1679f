/*
 * Collects Steam's library folders by filtering the pairs ReadSteamKeyValues reports, in their
 * order, by depth and key.
 */
#include "steamlibraryfolders.h"

#include "steamkeyvalues.h"

namespace vantori {

namespace {

bool isNumber(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

QStringList ReadSteamLibraryFolders(const QByteArray &vdf)
{
    QStringList folders;
    ReadSteamKeyValues(vdf, [&](int depth, const QByteArray &key, const QByteArray &value) {
        const bool entryPath = depth == 2 && key.compare("path", Qt::CaseInsensitive) == 0;
        // Depth 1 lies directly in the root's braces: "1" "/mnt/games" passes, a key such as
        // "contentstatsid" does not.
        const bool olderLayout = depth == 1 && isNumber(key);
        if ((entryPath || olderLayout) && !value.isEmpty())
            folders << QString::fromUtf8(value);
    });
    return folders;
}

} // namespace vantori
