#include "folderaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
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

#ifdef Q_OS_UNIX
// The entry type readdir gives saves a stat for every plain file; only
// links and file systems that do not fill it in need one.
bool isFolderEntry(const QByteArray &folder, const dirent *entry)
{
    if (entry->d_type == DT_DIR)
        return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
        return false;
    struct stat info = {};
    return ::stat((folder + '/' + entry->d_name).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}
#endif

} // namespace

QStringList SubfolderNames(const QString &path)
{
    QStringList names;
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(path);
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.' && isFolderEntry(folder, entry))
            names.append(QFile::decodeName(entry->d_name));
    }
    ::closedir(dir);
#else
    names = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
#endif
    return names;
}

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
