#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace vantori {

// Lists a folder's files away from the window's thread. Each request
// carries a generation; a request whose generation is no longer the latest
// stops early and reports nothing, so a newer folder never waits long
// behind an older one.
class FolderReader : public QObject
{
    Q_OBJECT

public:
    explicit FolderReader(std::shared_ptr<const std::atomic<quint64>> latest);

    // Names of the regular files (and links to files) matching any of the
    // wildcard patterns without regard to case, hidden ones left out,
    // sorted for display. Runs in the reader's thread.
    void read(quint64 generation, const QString &folder, const QStringList &patterns);

signals:
    // reason is empty on success, else why the folder could not be read.
    void finished(quint64 generation, const QStringList &names, const QString &reason);

private:
    bool superseded(quint64 generation) const;

    std::shared_ptr<const std::atomic<quint64>> m_latest;
};

} // namespace vantori
