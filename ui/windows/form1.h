#pragma once

#include "crosshair.h"
#include "foundinstall.h"
#include "foundinstallchooser.h"
#include "programfolders.h"
#include "wineprefix.h"

#include <QFutureWatcher>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vantori {

class CrosshairChanger;
class DirListBox;
class DriveListBox;
class FileListBox;
class FolderBrowser;
class FrameBox;
class MessageSink;
class PreviewBox;
class PreviewPanel;
class RestoreMenu;

// The main window: browse to a bitmap, preview it, install it as the game's
// crosshair or go back to the game's own. It owns the base folder in effect,
// kept in the hidden Text1 once the window has been shown, and as plain text
// before: no control exists until the first show.
//
// Controls carry the names of the window's layout (Command1, Frame2, ...)
// as member and object names; handlers are named control_event. It knows
// no other window: where the player goes next it asks by a signal. What
// the handlers lean on is each a class of its own: the preview
// (PreviewPanel), the drive and folder lists (FolderBrowser, shared with
// Form2), the change of the crosshair off the window's thread
// (CrosshairChanger), the kept copies' menu (RestoreMenu) and the offer of
// the games found (FoundInstallChooser).
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(const ProgramFolders &folders, MessageSink *messages);

    QString BaseFolder() const;
    void setBaseFolder(const QString &baseFolder);
    // The installations the game search found, the likeliest first: offered
    // before an install while no base folder is set.
    void setFoundInstalls(const vantori::FoundInstalls &installs);
    // The home folder and the Wine prefixes found, offered in Drive1 after
    // the drives.
    void setBrowsePlaces(const QString &home, const vantori::WinePrefixes &prefixes);

    // Start-up, before the window is first shown: reads the saved base
    // folder.
    void Form_Load();

    // Moves the drive, folder and file lists to a bitmap and selects it, as
    // if the player had browsed there.
    void browseTo(const QString &bitmapPath);

    // Whether the bitmap at `path` may be installed: yes when the program's
    // own header reader takes it, or when it cannot be read at all (the
    // install then says why); otherwise the player is asked, No being the
    // default. Every way of installing a chosen bitmap asks through it.
    bool confirmInstallable(const QString &path);

    // The first show builds every control.
    void setVisible(bool visible) override;

    // Whether a change of the installed crosshair (an install, its removal,
    // a restore) is under way. It runs off the window's thread; meanwhile
    // no other one starts, and after a moment the window shows that it is
    // busy and disables what would start one.
    bool isChangingCrosshair() const;
    // Whether a picture or the installed crosshair is still being read for
    // the preview.
    bool isPreviewLoading() const;

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // The "Preview" frame's context menu.
    void showInstalledCrosshair();
    void restorePreviousCrosshair();
    void restoreKeptCrosshair(const QString &keptName);
    void openBaseFolder();
    // Also in File1's context menu: asks for the gallery, then tells it
    // File1's folder and selection.
    void showGallery();

    // From the gallery: a tile clicked selects its file in File1, as a
    // click there does; a tile double-clicked is selected and installed,
    // as "Install This Crosshair" installs it.
    void selectFromGallery(const QString &name);
    void installFromGallery(const QString &name);

signals:
    void optionsRequested();
    void exitRequested();
    void galleryRequested();
    // "Make a Crosshair…" in the preview frame's context menu.
    void designerRequested();
    // File1's folder and the bitmaps it lists, each time it is read or
    // emptied to be read again.
    void folderListed(const QString &folder, const QStringList &names);
    // File1's selected name, each time the selection changes.
    void fileSelected(const QString &name);
    // A change of the crosshair has ended and what it had to say was said.
    void crosshairChangeFinished();
    // The window has begun (true) or stopped showing that a change of the
    // crosshair takes long.
    void busyChanged(bool busy);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ensureControls();
    void buildBaseFolderField();
    void buildControls();
    void buildFileSelection();
    void connectEvents();
    void setFocusOrder();
    void nameForScreenReaders();
    void buildPreviewMenu();
    void addGalleryActions();
    void addRestoreMenu();
    // `installed`: the picture is the crosshair in the base folder, and the
    // frame's caption says so until another file is selected. Why a file
    // cannot be shown is said in the frame; `named` (asked for by name
    // rather than browsed to), in a message too.
    void showPreview(const QString &path, bool installed = false, bool named = true);
    // No picture, but `note` in the frame.
    void showNote(const QString &note);
    void showInstalled(const CrosshairState &installed);
    void onFile1Loaded();
    void announceFolder();
    void offerFoundBaseFolder();
    bool checkBaseFolder();
    void selectPendingFile();
    void warn(const QString &message);
    void tell(const QString &message);
    void tellIfAny(const QString &message);
    // Every change of the installed crosshair starts here; false, and
    // nothing started, while one runs. With no `done`, a failure is told.
    bool runCrosshairOperation(const QString &busyText, std::function<ResultOf<CrosshairChange>()> work,
                               std::function<void(const ResultOf<CrosshairChange> &)> done = {});
    // The result of a change: a failure is told; otherwise the frame shows
    // what the game now draws, the crosshair installed under "Preview -
    // installed" or, with none left (`leavesCrosshair` false), that the
    // game uses its own.
    void changed(const QString &baseFolder, bool leavesCrosshair, const ResultOf<CrosshairChange> &result);

    ProgramFolders m_folders;
    MessageSink *m_messages;
    QString m_baseFolder;            // until Text1 exists
    QString m_pendingSelection;      // a dropped bitmap, selected once File1 lists it
    bool m_selectingPending = false; // File1 is being moved to that bitmap
    FoundInstallChooser m_found;
    FolderBrowser *m_browser;
    CrosshairChanger *m_changer = nullptr;
    PreviewPanel *m_preview = nullptr;
    RestoreMenu *m_restoreMenu = nullptr;
    // The Preview menu's entries that change the crosshair.
    QList<QAction *> m_changeActions;
    // The installed crosshair being looked for, for "Show Installed
    // Crosshair".
    QFutureWatcher<CrosshairState> m_installedLookup;
    // Counts the preview's requests; a lookup that finds a newer one when
    // it ends is not shown.
    quint64 m_previewRequests = 0;
    quint64 m_lookupFor = 0;
    bool m_lookingUp = false; // until the lookup's end has been handled

    QLineEdit *Text1 = nullptr;
    QPushButton *Command4 = nullptr;
    QLabel *Picture2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    FrameBox *Frame2 = nullptr;
    PreviewBox *Picture1 = nullptr;
    FrameBox *Frame1 = nullptr;
    DriveListBox *Drive1 = nullptr;
    DirListBox *Dir1 = nullptr;
    FileListBox *File1 = nullptr;
};

} // namespace vantori
