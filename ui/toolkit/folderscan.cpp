#include "folderscan.h"

#include "safefile.h"

#include <QFile>

#include <utility>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#else
#include <QDirIterator>
#endif

namespace vantori {

namespace {

// How many entries pass between two looks at `stop`.
constexpr qsizetype kStopEvery = 64;

#ifdef Q_OS_UNIX

// Such a name as the filters see it: each stand-in byte one ordinary
// character, since they take only valid text.
QString matchableName(QString name)
{
    for (QChar &c : name) {
        if (c.isSurrogate())
            c = QChar::ReplacementCharacter;
    }
    return name;
}

class Pass
{
public:
    Pass(const QString &folder, bool subfolders, const QList<NameFilter> &filters, const HiddenFolders &hidden)
        : m_folder(EncodeFileName(folder))
        , m_subfolders(subfolders)
        , m_filters(filters)
        , m_allHidden(hidden.all)
    {
        m_entries.files.resize(filters.size());
        for (const QString &name : hidden.names)
            m_hiddenNames.append(EncodeFileName(name));
    }

    FolderEntries run(const std::function<bool()> &stop, qsizetype maxEntries)
    {
        DIR *dir = ::opendir(m_folder.constData());
        // `complete` stays true here, so the result looks like that of an empty folder;
        // FolderReader::serve asks CanListFolder() first to tell the two apart.
        if (!dir)
            return m_entries;
        qsizetype seen = 0;
        while (const dirent *entry = ::readdir(dir)) {
            // Tested with an entry already in hand, so a limit of 10 marks the pass incomplete
            // only when an eleventh exists; "." and ".." count towards it. `stop` is asked after
            // 0, 64, 128 entries and so on.
            if ((maxEntries >= 0 && seen >= maxEntries) || (stop && seen % kStopEvery == 0 && stop())) {
                m_entries.complete = false;
                break;
            }
            ++seen;
            if (entry->d_name[0] != '.')
                take(entry, false);
            else if (m_subfolders && takesHidden(entry->d_name))
                take(entry, true);
        }
        ::closedir(dir);
        return m_entries;
    }

private:
    // The entry type readdir gives saves a stat for every plain entry; only
    // links and file systems that leave it out need one, and a link only
    // when something would take it.
    bool takesHidden(QByteArrayView name) const
    {
        if (name == "." || name == "..")
            return false;
        return m_allHidden || m_hiddenNames.contains(name);
    }

    void take(const dirent *entry, bool hidden)
    {
        const QByteArrayView name(entry->d_name);
        const bool unknown = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN;
        const bool maybeFolder = m_subfolders && (unknown || entry->d_type == DT_DIR);
        const bool maybeFile = !hidden && !m_filters.isEmpty() && (unknown || entry->d_type == DT_REG);
        const bool valid = name.isValidUtf8();
        m_matched.clear();
        if (maybeFile) {
            const QString probe = valid ? QString() : matchableName(DecodeFileName(name.toByteArray()));
            for (qsizetype i = 0; i < m_filters.size(); ++i) {
                if (valid ? m_filters.at(i).matchesNative(name) : m_filters.at(i).matches(probe))
                    m_matched.append(i);
            }
        }
        if (!maybeFolder && m_matched.isEmpty())
            return;
        bool folder = entry->d_type == DT_DIR;
        bool file = entry->d_type == DT_REG;
        if (unknown) {
            struct stat info = {};
            const QByteArray path = m_folder + '/' + entry->d_name;
            if (::stat(path.constData(), &info) != 0)
                return;
            folder = S_ISDIR(info.st_mode);
            file = S_ISREG(info.st_mode);
        }
        // Names as the core takes them (safefile.h): a byte that is no part
        // of valid UTF-8 stands for itself, so the folder opens and the file
        // is read by the name it has.
        if (folder && m_subfolders)
            m_entries.subfolders.append(DecodeFileName(name.toByteArray()));
        if (file && !m_matched.isEmpty()) {
            const QString decoded = DecodeFileName(name.toByteArray());
            for (const qsizetype i : std::as_const(m_matched))
                m_entries.files[i].append(decoded);
        }
    }

    const QByteArray m_folder;
    const bool m_subfolders;
    const QList<NameFilter> &m_filters;
    const bool m_allHidden;
    QList<QByteArray> m_hiddenNames;
    QList<qsizetype> m_matched;
    FolderEntries m_entries;
};

#endif

} // namespace

bool HiddenFolders::takes(const QString &name) const
{
    // Names without a leading dot always pass, so shownOf() can filter a mixed list with this test
    // alone.
    return !name.startsWith(QLatin1Char('.')) || all || names.contains(name);
}

FolderEntries ScanFolder(const QString &folder, bool subfolders, const QList<NameFilter> &filters,
                         const std::function<bool()> &stop, qsizetype maxEntries, const HiddenFolders &hidden)
{
#ifdef Q_OS_UNIX
    return Pass(folder, subfolders, filters, hidden).run(stop, maxEntries);
#else
    FolderEntries entries;
    entries.files.resize(filters.size());
    // Windows hides by an attribute, not by a leading dot.
    const QDir::Filters shown = hidden.all ? QDir::Hidden : QDir::Filters();
    QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | shown);
    qsizetype seen = 0;
    while (it.hasNext()) {
        if ((maxEntries >= 0 && seen >= maxEntries) || (stop && seen % kStopEvery == 0 && stop())) {
            entries.complete = false;
            break;
        }
        ++seen;
        it.next();
        const QFileInfo info = it.fileInfo();
        // A shortcut to a folder is a file, as in Windows' own folder lists.
        if (info.isDir() && !info.isShortcut()) {
            if (subfolders)
                entries.subfolders.append(info.fileName());
            continue;
        }
        if (info.isHidden())
            continue;
        for (qsizetype i = 0; i < filters.size(); ++i) {
            if (filters.at(i).matches(info.fileName()))
                entries.files[i].append(info.fileName());
        }
    }
    return entries;
#endif
}

} // namespace vantori
