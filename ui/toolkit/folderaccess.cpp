#include "folderaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#endif

namespace vantori {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("vantori::FolderAccess", text);
}

// QDir cannot tell an unreadable folder from an empty one, so ask the
// system directly where it can say why.
bool systemCanOpen(const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (dir) {
        ::closedir(dir);
        return true;
    }
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#else
    if (QDir(path).isReadable())
        return true;
    *reason = tr("access is denied");
    return false;
#endif
}

} // namespace

bool CanListFolder(const QString &path, QString *reason)
{
    QString why;
    const QFileInfo info(path);
    if (!info.exists())
        why = tr("it does not exist");
    else if (!info.isDir())
        why = tr("it is not a folder");
    else if (systemCanOpen(path, &why))
        return true;
    if (reason)
        *reason = why;
    return false;
}

QString FolderErrorMessage(const QString &path, const QString &reason)
{
    return tr("Cannot open the folder %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

void SortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
}

QString CleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
}

} // namespace vantori
