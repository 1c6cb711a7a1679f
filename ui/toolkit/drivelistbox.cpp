#include "drivelistbox.h"

#include "drivecatalog.h"
#include "folderaccess.h"

#include <QDir>
#include <QListView>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>

namespace vantori {

DriveListBox::DriveListBox(QWidget *parent)
    : QComboBox(parent)
    , m_drive(DriveOf(QDir::currentPath()))
    , m_catalog(DriveCatalog::shared())
{
    fill(AvailableDrives());
    // Drives are one line each; the open list need not measure every one.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::onIndexChanged);
    connect(m_catalog.get(), &DriveCatalog::changed, this, [this] { fill(AvailableDrives()); });
}

QString DriveListBox::drive() const
{
    return m_drive;
}

bool DriveListBox::isExtraDrive() const
{
    return currentIndex() >= m_shownDrives.size();
}

void DriveListBox::setDrive(const QString &drive)
{
    // An extra drive is any folder; a drive is named as the system names it.
    QString wanted = CleanFolder(drive);
    if (!m_rowOf.contains(wanted)) {
        wanted = NormalizedDrive(drive);
        if (!m_rowOf.contains(wanted))
            fill(AvailableDrives() << wanted);
    }
    setCurrentIndex(m_rowOf.value(wanted, -1));
}

void DriveListBox::setDriveQuietly(const QString &drive)
{
    m_quiet = true;
    setDrive(drive);
    m_quiet = false;
}

void DriveListBox::setExtraDrives(const QList<ExtraDrive> &extras)
{
    m_extras.clear();
    for (ExtraDrive extra : extras) {
        extra.folder = CleanFolder(extra.folder);
        m_extras.append(extra);
    }
    fill(AvailableDrives());
}

void DriveListBox::followFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    setDriveQuietly(DriveOf(folder));
#else
    QString step = CleanFolder(folder);
    for (;;) {
        const auto row = m_rowOf.constFind(step);
        if (row != m_rowOf.cend()) {
            m_quiet = true;
            setCurrentIndex(*row);
            m_quiet = false;
            return;
        }
        if (step == QLatin1String("/"))
            return;
        const qsizetype slash = step.lastIndexOf(QLatin1Char('/'));
        step = slash <= 0 ? QStringLiteral("/") : step.left(slash);
    }
#endif
}

void DriveListBox::refresh()
{
    fill(AvailableDrives());
    m_catalog->refresh();
}

void DriveListBox::showPopup()
{
    // Drives come and go (a stick plugged in): the list opens at once with
    // the drives as last read and follows when they have been read again.
    refresh();
    QComboBox::showPopup();
}

// Refills the list, keeping the current entry in it and selected, without
// signals: only a change of the current entry is news.
void DriveListBox::fill(QStringList drives)
{
    const bool currentIsExtra = std::any_of(m_extras.cbegin(), m_extras.cend(),
                                            [this](const ExtraDrive &extra) { return extra.folder == m_drive; });
    if (!m_drive.isEmpty() && !currentIsExtra)
        drives.append(m_drive);
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end(), [](const QString &a, const QString &b) {
        const QLatin1String root("/");
        return a == root ? b != root : (b != root && a < b);
    });
    QSet<QString> listed(drives.cbegin(), drives.cend());
    QList<ExtraDrive> extras;
    for (const ExtraDrive &extra : std::as_const(m_extras)) {
        if (!listed.contains(extra.folder)) {
            listed.insert(extra.folder);
            extras.append(extra);
        }
    }
    const QSignalBlocker blocker(this);
    // Refilled only where it changed, so an open list keeps its highlight
    // and extra drives arriving cost nothing for the drives.
    if (drives != m_shownDrives) {
        clear();
        m_rowOf.clear();
        for (const QString &drive : std::as_const(drives)) {
            m_rowOf.insert(drive, count());
            addItem(drive, drive);
        }
        m_shownDrives = drives;
        m_shownExtras.clear();
    }
    if (extras != m_shownExtras) {
        for (const ExtraDrive &extra : std::as_const(m_shownExtras))
            m_rowOf.remove(extra.folder);
        while (count() > m_shownDrives.size())
            removeItem(count() - 1);
        for (const ExtraDrive &extra : std::as_const(extras)) {
            const int row = count();
            m_rowOf.insert(extra.folder, row);
            addItem(extra.label, extra.folder);
            setItemData(row, extra.toolTip, Qt::ToolTipRole);
        }
        m_shownExtras = extras;
    }
    selectCurrent();
}

void DriveListBox::selectCurrent()
{
    setCurrentIndex(m_rowOf.value(m_drive, -1));
    setToolTip(currentData(Qt::ToolTipRole).toString());
}

void DriveListBox::onIndexChanged()
{
    setToolTip(currentData(Qt::ToolTipRole).toString());
    const QString picked = currentData(FolderRole).toString();
    if (picked == m_drive)
        return;
    m_drive = picked;
    if (!m_quiet)
        emit Change();
}

} // namespace vantori
