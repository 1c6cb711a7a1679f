#pragma once

#include "folderscan.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <memory>

class QThread;

namespace vantori {

// What a list asks of the reader.
struct FolderRequest
{
    QString folder; // Qt's form
    bool subfolders = false;
    // Files matching any of these wildcards without regard to case; with
    // none, no files are listed.
    QStringList patterns;
    // The hidden sub-folders listed with the others.
    HiddenFolders hidden;
};

// What the list gets back, names sorted for display.
struct FolderContents
{
    QString reason; // empty when the folder was read, else why it was not
    QStringList subfolders;
    QStringList files;
};

// Reads folders for the lists away from the window's thread; one reader
// serves every list. Requests for the same folder made in one turn of the
// event loop, as the folder list's and then the file list's that follows
// it, are served by one pass over the folder. Each request has a ticket: a
// list's newer request voids its older ones, and a pass whose requests are
// all void stops within a few entries, so a newer folder never waits long
// behind an older one.
class FolderReader : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FolderReader)

public:
    // Holds a list's newest ticket; storing 0 voids them all.
    using Latest = std::shared_ptr<std::atomic<quint64>>;

    // The reader of every list alive; the last list to go ends it.
    static std::shared_ptr<FolderReader> shared();
    ~FolderReader() override;

    // Queues the request and stores its ticket in *latest; finished()
    // carries the ticket back unless the request was voided first.
    quint64 read(const FolderRequest &request, const Latest &latest);

    // Lets go of a list's old names on the reader's thread once the queued
    // reads are served: freeing a million names would hold the window's
    // thread up for tens of milliseconds, and they were made here anyway.
    void release(QStringList names);

signals:
    // Emitted in the reader's thread, so a list receives it in its own.
    void finished(quint64 ticket, const vantori::FolderContents &listing);

private:
    struct Pending
    {
        FolderRequest request;
        Latest latest;
        quint64 ticket = 0;

        bool isCurrent() const;
    };

    FolderReader();
    void flush();
    void run();
    void serve(const QList<Pending> &group);

    QList<Pending> m_pending; // made in this turn of the window's event loop
    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<QList<Pending>> m_queue; // each a folder's requests; under m_mutex
    QList<QStringList> m_released; // under m_mutex
    std::atomic<bool> m_stopping{false};
    QThread *m_thread = nullptr;
};

} // namespace vantori

Q_DECLARE_METATYPE(vantori::FolderContents)
