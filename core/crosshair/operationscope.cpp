#include "operationscope.h"

#include "crosshairentries.h"
#include "folderlisting.h"
#include "safefile.h"
#include "stagingcleanup.h"

#include <QFileInfo>

namespace vantori {

OperationScope::OperationScope(const QString &baseFolder, const ProgramFolders &folders)
    : m_baseFolder(baseFolder)
    , m_folders(folders)
{}

Result OperationScope::begin(const Result &ready)
{
    if (Result base = CheckBaseFolder(m_baseFolder); !base.ok)
        return base;
    if (!ready.ok)
        return ready;
    m_kept.emplace(m_baseFolder, m_folders);
    return lockAndList();
}

// Takes the locks of one operation on the base folder's crosshair: the base
// folder, then the folder that holds the kept copies' folder (the data
// folder made first if need be; it holds the copies of every base folder).
// Held, it lists the base folder and reads the kept copies, clears what
// killed runs left where the operation writes, and gives the base folder
// the kept copies from before that are no one's yet.
Result OperationScope::lockAndList()
{
    if (!m_lock.lock(m_baseFolder))
        return Result::failure(m_lock.message());
    const QString holder = QFileInfo(m_kept->root()).path();
    // The player's data folder may not exist yet; an ini folder is never
    // made here, since its being there makes a copy portable.
    if (!m_folders.userData.isEmpty() && holder == m_folders.userData)
        MakeOwnFolders(holder);
    if (!m_lock.lock(holder))
        return Result::failure(m_lock.message());
    FolderListing listing = ListFolder(m_baseFolder);
    RemoveStaleStagingFiles(m_baseFolder, listing);
    m_kept->read(true);
    m_kept->adoptEarlier();
    m_installed = InstalledCrosshairFiles(m_baseFolder, listing);
    return Result::success();
}

} // namespace vantori
