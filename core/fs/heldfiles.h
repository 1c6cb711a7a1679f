#pragma once

#include <QString>

#include <vector>

namespace vantori {

// Files held open while they lose their last name, so that the system
// frees their blocks when this object goes rather than in the call that
// removes the name: freeing a large file's blocks (and, on a disk mounted
// with discard and no journal, trimming them) can take longer than the
// rest of an install, and whoever holds the object can let it go once the
// result has been shown. On Windows, where a file open here could not be
// replaced, nothing is held.
class HeldFiles
{
public:
    HeldFiles() = default;
    ~HeldFiles();
    HeldFiles(const HeldFiles &) = delete;
    HeldFiles &operator=(const HeldFiles &) = delete;

    // Holds the regular file at `path`, when it is one; a link, a missing
    // file or one that cannot be opened is passed over.
    void hold(const QString &path);

private:
    std::vector<int> m_descriptors;
};

} // namespace vantori
