#pragma once

#include "drives.h"
#include "wineprefix.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace vantori {

class DirListBox;
class DriveListBox;
class MessageSink;

// The drive and folder lists both windows browse with, built and wired the
// same way: Drive1 above Dir1 in a frame, the drive list offering the home
// folder and the Wine prefixes after the drives, Dir1's failures told in a
// warning. The windows keep their own Drive1_Change and Dir1_Change and
// call followDrive() and followFolder() from them.
class FolderBrowser : public QObject
{
    Q_OBJECT

public:
    // `window` is what warnings are told over.
    FolderBrowser(QWidget *window, MessageSink *messages);

    // Makes Drive1 and Dir1 in `frame`, placed in twips.
    void build(QWidget *frame, const QRect &driveTwips, const QRect &dirTwips);
    DriveListBox *drives() const { return m_drives; }
    DirListBox *folders() const { return m_folders; }

    // The home folder and the Wine prefixes found: offered at once, or
    // once the lists are built.
    void setPlaces(const QString &home, const WinePrefixes &prefixes);

    // Drive1_Change: Dir1 moves to the drive picked, or straight to an
    // extra drive's folder. A drive that cannot be read is told, and Drive1
    // steps back to Dir1's drive.
    void followDrive();
    // Dir1_Change: Drive1 names the deepest of its entries holding Dir1's
    // folder.
    void followFolder();

private:
    void offerPlaces();

    QWidget *m_window;
    MessageSink *m_messages;
    QString m_home;
    WinePrefixes m_prefixes;
    DriveListBox *m_drives = nullptr;
    DirListBox *m_folders = nullptr;
};

// The extra drives a drive list offers on Linux: the home folder ("Home
// (~)"), the designer's "Crosshairs" folder `designs` once it exists, then
// each drive of each Wine prefix under its label, its folder as tool tip.
// Nothing for an empty home folder.
QList<ExtraDrive> BrowsePlaces(const QString &home, const WinePrefixes &prefixes, const QString &designs);

} // namespace vantori
