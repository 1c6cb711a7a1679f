/*
 * Lists the folder once by name prefix, hidden and system entries included, and deletes an entry
 * only after its name and then its type and owner have passed.
 */
#include "stagingcleanup.h"

#include "filereplace.h"
#include "programfolders.h"
#include "safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

bool isOurs(const QString &path)
{
#ifndef Q_OS_WIN
    struct stat st = {};
    // lstat examines a link itself rather than its target, so a dangling link still qualifies.
    if (::lstat(EncodeFileName(path).constData(), &st) != 0)
        return false;
    return (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && st.st_uid == ::geteuid();
#else
    const QFileInfo info(path);
    return info.isFile() || info.isSymLink();
#endif
}

} // namespace

int RemoveStaleStagingFiles(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({StagingPrefix() + QLatin1Char('*')},
                                                     QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        const QString path = JoinPath(folder, name);
        // A failed removal is not counted, and the loop goes on.
        if (IsStagingFileName(name) && isOurs(path) && QFile::remove(path))
            ++removed;
    }
    return removed;
}

} // namespace vantori
