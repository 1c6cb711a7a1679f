#include "folderreader.h"

#include "folderaccess.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace vantori {

namespace {

#ifdef Q_OS_UNIX
// A name that is not valid UTF-8, which QDirIterator cannot give back: each
// byte outside a valid sequence becomes U+DC80 + its value, the form in
// which the program's own file calls take such a name (core/safefile.h).
QString decodeRawName(const QByteArray &raw)
{
    QString name;
    for (qsizetype i = 0; i < raw.size();) {
        qsizetype length = 1;
        while (length <= 4 && i + length <= raw.size()
               && QString::fromUtf8(raw.mid(i, length)).toUtf8() != raw.mid(i, length))
            ++length;
        if (length <= 4 && i + length <= raw.size()) {
            name += QString::fromUtf8(raw.mid(i, length));
            i += length;
        } else {
            name += QChar(char16_t(0xDC00 + quint8(raw.at(i))));
            ++i;
        }
    }
    return name;
}

// The files of `folder` whose names are not valid UTF-8 and match one of
// the patterns, hidden ones left out.
QStringList undecodableFileNames(const QString &folder, const QStringList &patterns)
{
    QList<QRegularExpression> matchers;
    for (const QString &pattern : patterns)
        matchers.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                           QRegularExpression::CaseInsensitiveOption));
    QStringList names;
    const QByteArray base = QFile::encodeName(folder);
    DIR *dir = ::opendir(base.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw.startsWith('.') || QByteArrayView(raw).isValidUtf8())
            continue;
        const QString name = decodeRawName(raw);
        // Matched with each stand-in byte as one ordinary character: the
        // matcher takes only valid text.
        QString probe = name;
        for (QChar &c : probe) {
            if (c.isSurrogate())
                c = QChar::ReplacementCharacter;
        }
        const auto matches = [&probe](const QRegularExpression &matcher) { return matcher.match(probe).hasMatch(); };
        struct stat st = {};
        if (std::any_of(matchers.cbegin(), matchers.cend(), matches) && ::stat((base + '/' + raw).constData(), &st) == 0
            && S_ISREG(st.st_mode))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}
#endif

} // namespace

FolderReader::FolderReader(std::shared_ptr<const std::atomic<quint64>> latest)
    : m_latest(std::move(latest))
{}

bool FolderReader::superseded(quint64 generation) const
{
    return m_latest->load(std::memory_order_relaxed) != generation;
}

void FolderReader::read(quint64 generation, const QString &folder, const QStringList &patterns)
{
    if (superseded(generation))
        return;
    QString reason;
    if (!CanListFolder(folder, &reason)) {
        emit finished(generation, {}, reason);
        return;
    }
    // Name filters are matched before the entry's type is looked at, so
    // only matching links cost a look at their target. Without
    // QDir::CaseSensitive the filters ignore case.
    QDirIterator entries(folder, patterns, QDir::Files | QDir::NoDotAndDotDot);
    QStringList names;
    while (entries.hasNext()) {
        if (superseded(generation))
            return;
        entries.next();
        names.append(entries.fileName());
    }
#ifdef Q_OS_UNIX
    names += undecodableFileNames(folder, patterns);
#endif
    SortNames(names);
    if (!superseded(generation))
        emit finished(generation, names, {});
}

} // namespace vantori
