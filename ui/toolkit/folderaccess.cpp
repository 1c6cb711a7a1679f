#include "folderaccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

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

// The name as QString::compare(Qt::CaseInsensitive) sees it: each UTF-16
// unit folded the way that comparison folds it, so that comparing keys
// unit by unit orders names as it does, without folding both names at
// every comparison of a sort.
QString foldedKey(const QString &name)
{
    QString key = name;
    QChar *out = nullptr;
    char32_t high = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        char16_t folded = unit;
        if (unit < 0x80) {
            if (unit >= 'A' && unit <= 'Z')
                folded = char16_t(unit + ('a' - 'A'));
        } else if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(high)) {
            folded = QChar::lowSurrogate(QChar::toCaseFolded(QChar::surrogateToUcs4(char16_t(high), unit)));
        } else if (!QChar::isSurrogate(unit)) {
            folded = char16_t(QChar::toCaseFolded(char32_t(unit)));
        }
        high = unit;
        if (folded == unit)
            continue;
        if (!out)
            out = key.data(); // the first change detaches the key from the name
        out[i] = QChar(folded);
    }
    return key;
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
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(names.size()));
    for (QString &name : names)
        keyed.emplace_back(foldedKey(name), std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int folded = QStringView(a.first).compare(QStringView(b.first));
        return folded != 0 ? folded < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[std::size_t(i)].second);
}

QString CleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir(QDir::fromNativeSeparators(path)).absolutePath());
}

} // namespace vantori
