#include "folderreader.h"

#include "folderaccess.h"
#include "folderscan.h"
#include "threadcheck.h"

#include <QMutexLocker>
#include <QThread>

#include <algorithm>

namespace vantori {

namespace {

// Tickets are unique in the process, so one never reaches the wrong list.
quint64 nextTicket()
{
    static std::atomic<quint64> last{0};
    // Counts from 1, so 0 is free to mean that no request is current.
    return ++last;
}

HiddenFolders unionOf(HiddenFolders a, const HiddenFolders &b)
{
    a.all = a.all || b.all;
    for (const QString &name : b.names) {
        if (!a.names.contains(name))
            a.names.append(name);
    }
    return a;
}

QStringList shownOf(const QStringList &subfolders, const HiddenFolders &hidden)
{
    QStringList shown;
    for (const QString &name : subfolders) {
        if (hidden.takes(name))
            shown.append(name);
    }
    return shown;
}

} // namespace

bool FolderReader::Pending::isCurrent() const
{
    return latest->load(std::memory_order_relaxed) == ticket;
}

std::shared_ptr<FolderReader> FolderReader::shared()
{
    // Lists are made and destroyed on the window's thread only.
    AssertWindowThread("FolderReader::shared");
    static std::weak_ptr<FolderReader> current;
    std::shared_ptr<FolderReader> reader = current.lock();
    if (!reader) {
        reader.reset(new FolderReader);
        current = reader;
    }
    return reader;
}

FolderReader::FolderReader()
{
    qRegisterMetaType<FolderContents>();
    m_thread = QThread::create([this] { run(); });
    m_thread->setObjectName(QStringLiteral("Vantori folder reader"));
    m_thread->start();
}

FolderReader::~FolderReader()
{
    {
        // Set under the mutex so that run() cannot test the flag, miss this wake-up and then sleep
        // for good. A scan under way sees the flag through `voided`.
        const QMutexLocker lock(&m_mutex);
        m_stopping = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    delete m_thread;
}

quint64 FolderReader::read(const FolderRequest &request, const Latest &latest)
{
    const quint64 ticket = nextTicket();
    latest->store(ticket);
    // Only the first request of a turn posts flush(); later ones join m_pending before it runs.
    // That list has no lock, so read() must be called in the thread this object lives in.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(this, &FolderReader::flush, Qt::QueuedConnection);
    m_pending.append({request, latest, ticket});
    return ticket;
}

// Hands this turn's requests to the reader's thread, a folder's together.
void FolderReader::flush()
{
    QList<QList<Pending>> groups;
    for (const Pending &pending : std::as_const(m_pending)) {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const QList<Pending> &group) {
            return group.first().request.folder == pending.request.folder;
        });
        if (same == groups.end())
            groups.append({pending});
        else
            same->append(pending);
    }
    m_pending.clear();
    const QMutexLocker lock(&m_mutex);
    m_queue.append(groups);
    m_wake.wakeAll();
}

void FolderReader::release(QStringList names)
{
    if (names.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    m_released.append(std::move(names));
    m_wake.wakeAll();
}

void FolderReader::run()
{
    for (;;) {
        QList<Pending> group;
        QList<QStringList> released;
        {
            QMutexLocker lock(&m_mutex);
            while (m_queue.isEmpty() && m_released.isEmpty() && !m_stopping)
                m_wake.wait(&m_mutex);
            if (m_stopping)
                return;
            // A read waiting goes first; the names to free go when none does.
            if (!m_queue.isEmpty())
                group = m_queue.takeFirst();
            else
                released.swap(m_released);
        }
        if (!group.isEmpty())
            serve(group);
        // released goes out of scope here, on this thread, outside the lock.
    }
}

void FolderReader::serve(const QList<Pending> &group)
{
    QList<Pending> live;
    for (const Pending &pending : group) {
        if (pending.isCurrent())
            live.append(pending);
    }
    if (live.isEmpty())
        return;
    const auto voided = [&] {
        return m_stopping || std::none_of(live.cbegin(), live.cend(), [](const Pending &p) { return p.isCurrent(); });
    };
    const QString &folder = live.first().request.folder;
    QString reason;
    if (!CanListFolder(folder, &reason)) {
        for (const Pending &pending : std::as_const(live)) {
            if (pending.isCurrent())
                emit finished(pending.ticket, {reason, {}, {}});
        }
        return;
    }

    // One filter for each set of patterns asked for, one pass for all; the
    // hidden sub-folders any list wants, each list then given its own.
    bool subfolders = false;
    HiddenFolders hidden;
    QList<NameFilter> filters;
    QList<qsizetype> filterOf;
    for (const Pending &pending : std::as_const(live)) {
        subfolders = subfolders || pending.request.subfolders;
        if (pending.request.subfolders)
            hidden = unionOf(hidden, pending.request.hidden);
        qsizetype index = -1;
        if (!pending.request.patterns.isEmpty()) {
            const auto same = std::find_if(filters.cbegin(), filters.cend(), [&](const NameFilter &filter) {
                return filter.patterns() == pending.request.patterns;
            });
            index = same - filters.cbegin();
            if (same == filters.cend())
                filters.append(NameFilter(pending.request.patterns));
        }
        filterOf.append(index);
    }
    FolderEntries entries = ScanFolder(folder, subfolders, filters, voided, -1, hidden);
    if (!entries.complete)
        return;
    SortNames(entries.subfolders);
    for (QStringList &files : entries.files)
        SortNames(files);

    for (qsizetype i = 0; i < live.size(); ++i) {
        const Pending &pending = live.at(i);
        if (!pending.isCurrent())
            continue;
        FolderContents listing;
        if (pending.request.subfolders)
            listing.subfolders = pending.request.hidden == hidden ? entries.subfolders
                                                                  : shownOf(entries.subfolders, pending.request.hidden);
        if (filterOf.at(i) >= 0)
            listing.files = entries.files.at(filterOf.at(i));
        emit finished(pending.ticket, listing);
    }
}

} // namespace vantori
