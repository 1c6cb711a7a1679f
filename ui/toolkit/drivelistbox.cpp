#include "drivelistbox.h"

#include "drivecatalog.h"
#include "drives.h"

#include <QDir>
#include <QListView>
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

void DriveListBox::setDrive(const QString &drive)
{
    const QString wanted = NormalizedDrive(drive);
    if (findText(wanted) < 0)
        fill(AvailableDrives() << wanted);
    setCurrentIndex(findText(wanted));
}

void DriveListBox::setDriveQuietly(const QString &drive)
{
    m_quiet = true;
    setDrive(drive);
    m_quiet = false;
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

// Refills the list, keeping the current drive in it and selected, without
// signals: only a change of the current drive is news.
void DriveListBox::fill(QStringList drives)
{
    if (!m_drive.isEmpty())
        drives.append(m_drive);
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end(), [](const QString &a, const QString &b) {
        const QLatin1String root("/");
        return a == root ? b != root : (b != root && a < b);
    });
    const QSignalBlocker blocker(this);
    // Refilled only when it changed, so an open list keeps its highlight.
    if (drives != shownDrives()) {
        clear();
        addItems(drives);
    }
    setCurrentIndex(findText(m_drive));
}

QStringList DriveListBox::shownDrives() const
{
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown.append(itemText(i));
    return shown;
}

void DriveListBox::onIndexChanged()
{
    const QString picked = currentText();
    if (picked == m_drive)
        return;
    m_drive = picked;
    if (!m_quiet)
        emit Change();
}

} // namespace vantori
