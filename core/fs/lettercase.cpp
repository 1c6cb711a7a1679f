/*
 * Probes a folder with one empty file, unlinked again before the answer is returned; on Windows
 * the answer is fixed and the folder is not touched.
 */
#include "lettercase.h"

#include "filereplace.h"
#include "paths.h"
#include "safefile.h"

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

constexpr int kProbeAttempts = 16;

} // namespace

LetterCase FolderLetterCase(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    return LetterCase::Ignored;
#else
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        const QString name = NewStagingFileName();
        const QByteArray probe = EncodeFileName(JoinPath(folder, name));
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a taken name is worth another draw, up to 16 in all; any other error ends the
            // probe.
            if (errno == EEXIST)
                continue;
            return LetterCase::Unknown;
        }
        ::close(fd);
        struct stat st = {};
        // Has to run before the unlink. Only the name is capitalised, never the folder's path, and
        // ".tmp" becoming ".TMP" makes the spellings differ even if the drawn digits hold no
        // letter.
        const bool found = ::lstat(EncodeFileName(JoinPath(folder, name.toUpper())).constData(), &st) == 0;
        ::unlink(probe.constData());
        return found ? LetterCase::Ignored : LetterCase::ToldApart;
    }
    return LetterCase::Unknown;
#endif
}

} // namespace vantori
