#pragma once

#include "folderlisting.h"

#include <QString>

namespace vantori {

// Removes the staging files (filereplace.h) that a Vantori killed in the
// middle of a write left in `folder`: entries whose name IsStagingFileName
// accepts, that are regular files or links and belong to this user.
// Nothing else is touched. The folder is listed by the names' own bytes, so
// that one whose name is not valid UTF-8 is cleaned as well. Call it only
// while holding the folder's OperationLock, so that no other Vantori is
// writing one of them just now. Returns how many were removed.
int RemoveStaleStagingFiles(const QString &folder);

// The same for `folder` as `listing` lists it; the entries removed leave
// the listing.
int RemoveStaleStagingFiles(const QString &folder, FolderListing &listing);

} // namespace vantori
