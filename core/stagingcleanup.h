#pragma once

#include <QString>

namespace vantori {

// Removes the staging files (filereplace.h) that a Vantori killed in the
// middle of a write left in `folder`: entries whose name IsStagingFileName
// accepts, that are regular files or links and belong to this user.
// Nothing else is touched. Call it only while holding the folder's
// OperationLock, so that no other Vantori is writing one of them just now.
// Returns how many were removed.
int RemoveStaleStagingFiles(const QString &folder);

} // namespace vantori
