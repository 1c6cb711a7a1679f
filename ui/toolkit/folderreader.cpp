#include "folderreader.h"

#include "folderaccess.h"

#include <QDirIterator>

namespace vantori {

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
    SortNames(names);
    if (!superseded(generation))
        emit finished(generation, names, {});
}

} // namespace vantori
