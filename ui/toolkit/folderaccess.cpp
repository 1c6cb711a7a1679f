#include "folderaccess.h"

#include "safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct FolderAccessText
{
    Q_DECLARE_TR_FUNCTIONS(FolderAccess)
};

// QDir cannot tell an unreadable folder from an empty one, so ask the
// system directly where it can say why.
bool systemCanOpen(const QString &path, QString *reason)
{
#ifdef Q_OS_UNIX
    DIR *dir = ::opendir(EncodeFileName(path).constData());
    if (dir) {
        ::closedir(dir);
        return true;
    }
    *reason = QString::fromLocal8Bit(std::strerror(errno));
    return false;
#else
    if (QDir(path).isReadable())
        return true;
    *reason = FolderAccessText::tr("access is denied");
    return false;
#endif
}

// Writes the name as QString::compare(Qt::CaseInsensitive) sees it: each
// UTF-16 unit folded the way that comparison folds it, big-endian, so that
// memcmp on two keys orders them as that comparison orders the names.
void appendFoldedKey(const QString &name, std::vector<unsigned char> &keys)
{
    char16_t previous = 0;
    for (const QChar c : name) {
        const char16_t unit = c.unicode();
        char16_t folded = unit;
        if (unit < 0x80) {
            if (unit >= 'A' && unit <= 'Z')
                folded = char16_t(unit + ('a' - 'A'));
        } else if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous)) {
            folded = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit)));
        } else if (!QChar::isSurrogate(unit)) {
            folded = char16_t(QChar::toCaseFolded(char32_t(unit)));
        }
        previous = unit;
        keys.push_back(static_cast<unsigned char>(folded >> 8));
        keys.push_back(static_cast<unsigned char>(folded & 0xff));
    }
}

} // namespace

bool CanListFolder(const QString &path, QString *reason)
{
    QString why;
#ifdef Q_OS_UNIX
    // By the name's own bytes, which need not be UTF-8 (safefile.h).
    struct stat info = {};
    const bool exists = ::stat(EncodeFileName(path).constData(), &info) == 0;
    const bool isFolder = exists && S_ISDIR(info.st_mode);
#else
    const QFileInfo info(path);
    const bool exists = info.exists();
    // QFileInfo follows a shortcut (.lnk) to its target; to Windows' own
    // folder lists it is a file. A junction or a symbolic link is a folder.
    const bool isFolder = info.isDir() && !info.isShortcut();
#endif
    if (!exists)
        why = FolderAccessText::tr("it does not exist");
    else if (!isFolder)
        why = FolderAccessText::tr("it is not a folder");
    else if (systemCanOpen(path, &why))
        return true;
    if (reason)
        *reason = why;
    return false;
}

QString FolderErrorMessage(const QString &path, const QString &reason)
{
    return FolderAccessText::tr("Cannot open the folder %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

// The keys are made once and laid end to end, so a sort of a million names
// compares bytes in one block rather than folding both names each time.
void SortNames(QStringList &names)
{
    struct Entry
    {
        std::size_t offset;
        std::size_t length;
        qsizetype index;
    };
    std::size_t units = 0;
    for (const QString &name : std::as_const(names))
        units += std::size_t(name.size());
    std::vector<unsigned char> keys;
    keys.reserve(units * 2);
    std::vector<Entry> entries;
    entries.reserve(std::size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::size_t offset = keys.size();
        appendFoldedKey(names.at(i), keys);
        entries.push_back({offset, keys.size() - offset, i});
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        const std::size_t common = std::min(a.length, b.length);
        const int folded = common == 0 ? 0 : std::memcmp(&keys[a.offset], &keys[b.offset], common);
        if (folded != 0)
            return folded < 0;
        if (a.length != b.length)
            return a.length < b.length;
        return names.at(a.index) < names.at(b.index);
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(names[entry.index]));
    names = std::move(sorted);
}

QString CleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
}

} // namespace vantori
