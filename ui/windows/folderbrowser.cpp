/*
 * Keeps a drive list and a folder list in step. followDrive() moves the folder list to the chosen
 * drive, and followFolder() makes the drive list name the folder list's path. Extra entries for
 * the home folder, saved designs and Wine drives come from BrowsePlaces(). build() must run before
 * either follow method, as both use the lists directly.
 */
#include "folderbrowser.h"

#include "designfile.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "gamesearch.h"
#include "messagesink.h"
#include "twipslayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace vantori {

FolderBrowser::FolderBrowser(QWidget *window, MessageSink *messages)
    : QObject(window)
    , m_window(window)
    , m_messages(messages)
{}

void FolderBrowser::build(QWidget *frame, const QRect &driveTwips, const QRect &dirTwips)
{
    m_drives = new DriveListBox(frame);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    PlaceInTwips(m_drives, driveTwips.x(), driveTwips.y(), driveTwips.width(), driveTwips.height());
    m_folders = new DirListBox(frame);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    PlaceInTwips(m_folders, dirTwips.x(), dirTwips.y(), dirTwips.width(), dirTwips.height());
    connect(m_folders, &DirListBox::OpenFailed, this,
            [this](const QString &message) { m_messages->warn(m_window, message); });
    offerPlaces();
}

void FolderBrowser::setPlaces(const QString &home, const WinePrefixes &prefixes)
{
    m_home = home;
    m_prefixes = prefixes;
    // Before build() the values are only stored; build() offers them itself at its end.
    if (m_drives)
        offerPlaces();
}

// The drive list then names the entry the folder list is on; the folder
// list shows the home folder's hidden prefix roots (.wine, ...) while
// hidden folders are not shown.
void FolderBrowser::offerPlaces()
{
    m_drives->setExtraDrives(BrowsePlaces(m_home, m_prefixes, DesignsFolder()));
    if (!m_home.isEmpty())
        m_folders->setHiddenShownIn(m_home, HiddenPrefixRoots(m_home, m_prefixes));
    // Comes last, so the selection is worked out against the new entries.
    followFolder();
}

void FolderBrowser::followDrive()
{
    QString error;
    // An extra entry stands for a folder and is opened as a path; the others are opened as drives.
    const bool moved = m_drives->isExtraDrive() ? m_folders->setPath(m_drives->drive(), &error)
                                                : m_folders->setDrive(m_drives->drive(), &error);
    if (moved)
        return;
    // The folder list could not open the choice, so after the warning the drive list is set back
    // to match the folder list's path.
    m_messages->warn(m_window, error);
    followFolder();
}

void FolderBrowser::followFolder()
{
    m_drives->followFolder(m_folders->path());
}

QList<ExtraDrive> BrowsePlaces(const QString &home, const WinePrefixes &prefixes, const QString &designs)
{
    QList<ExtraDrive> places;
    // Without a home folder nothing is offered, neither the designs folder nor the Wine drives.
    if (home.isEmpty())
        return places;
    // Cleaning drops a trailing slash and redundant parts: "/home/user/" becomes "/home/user".
    const QString homeFolder = QDir::toNativeSeparators(QDir::cleanPath(home));
    places.append({QCoreApplication::translate("DriveList", "Home (~)"), homeFolder, homeFolder});
    // Made by the designer's first save; offered from then on, so a saved
    // crosshair is two clicks away.
    if (!designs.isEmpty() && QFileInfo(designs).isDir()) {
        const QString folder = QDir::toNativeSeparators(designs);
        places.append({QCoreApplication::translate("DriveList", "Crosshairs"), folder, folder});
    }
    for (const WinePrefix &prefix : prefixes) {
        // These follow home and designs, in the order of the prefixes and of the drives within
        // each; a folder reachable by two drives is listed twice.
        for (const WineDrive &drive : prefix.drives)
            places.append({drive.label, drive.folder, QDir::toNativeSeparators(drive.folder)});
    }
    return places;
}

} // namespace vantori
