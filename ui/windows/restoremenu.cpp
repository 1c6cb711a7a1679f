/*
 * Fills the menu in two steps: the entries go in at once as plain text, then one background task
 * makes their pictures and a watcher brings them back to the window's thread. Pictures and entries
 * are matched by position, so both follow the order of the same list.
 */
#include "restoremenu.h"

#include "keptcopies.h"
#include "keptcopyicon.h"
#include "threadcheck.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantori {

RestoreMenu::RestoreMenu(const ProgramFolders &folders, BaseFolder baseFolder, QWidget *parent)
    : QMenu(tr("Restore"), parent)
    , m_folders(folders)
    , m_baseFolder(std::move(baseFolder))
{
    setObjectName(QStringLiteral("restoreMenu"));
    connect(this, &QMenu::aboutToShow, this, &RestoreMenu::fill);
}

void RestoreMenu::fill()
{
    AssertWindowThread("RestoreMenu::fill");
    clear();
    // Counted even when the listing turns out empty, so a task begun as listing 1 finds 2 here and
    // sets no icons.
    const quint64 filling = ++m_filled;
    const QString base = m_baseFolder();
    const QList<KeptCrosshair> kept = base.isEmpty() ? QList<KeptCrosshair>() : KeptCrosshairs(base, m_folders);
    if (kept.isEmpty()) {
        addAction(tr("No crosshair has been kept"))->setEnabled(false);
        return;
    }
    QList<QPointer<QAction>> items;
    for (const KeptCrosshair &copy : kept) {
        QAction *item = addAction(DescribeKeptCrosshair(copy));
        const QString name = QFileInfo(copy.path).fileName();
        connect(item, &QAction::triggered, this, [this, name] { emit restoreRequested(name); });
        items.append(item);
    }
    auto *watcher = new QFutureWatcher<QList<QImage>>(this);
    // Connected before the future is set, so that even a task ending at once is noticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, items, filling] {
        // Deferred, because this runs inside the watcher's own signal and its result is read
        // below.
        watcher->deleteLater();
        // The menu listed again meanwhile: these entries are gone.
        if (filling != m_filled)
            return;
        const QList<QImage> pictures = watcher->result();
        for (qsizetype i = 0; i < items.size() && i < pictures.size(); ++i) {
            if (items.at(i))
                items.at(i)->setIcon(KeptCopyIcon(pictures.at(i)));
        }
        emit iconsSet();
    });
    // The task holds its own copy of the list and touches no widget; icons are made in the handler
    // above.
    watcher->setFuture(QtConcurrent::run([kept] {
        QList<QImage> pictures;
        for (const KeptCrosshair &copy : kept)
            pictures.append(KeptCopyPicture(copy.path, copy.isLink));
        return pictures;
    }));
}

} // namespace vantori
