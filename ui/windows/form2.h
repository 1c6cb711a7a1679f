#pragma once

#include "foundinstall.h"
#include "programfolders.h"
#include "result.h"
#include "wineprefix.h"

#include <QFutureWatcher>
#include <QWidget>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace vantori {

class DirListBox;
class DriveListBox;
class FolderBrowser;
class FrameBox;
class MessageSink;

// The options window: browse to or type the game's base folder and save it.
// The text field holds only a candidate; it becomes the base folder in
// effect through the save sequence (write, then read back). It knows no
// other window: the base folder saved and the way back go out as signals.
class Form2 : public QWidget
{
    Q_OBJECT

public:
    Form2(const ProgramFolders &folders, MessageSink *messages);
    // A save under way is finished first: it is never cut off.
    ~Form2() override;
    Form2(const Form2 &) = delete;
    Form2 &operator=(const Form2 &) = delete;

    // The installations the game search found, the likeliest first. The
    // first one is suggested instead of the usual folder if known before
    // the window is first shown; all of them are offered on Text1's context
    // menu.
    void setFoundInstalls(const vantori::FoundInstalls &installs);
    // The home folder and the Wine prefixes found, offered in Drive1 after
    // the drives.
    void setBrowsePlaces(const QString &home, const vantori::WinePrefixes &prefixes);

    // Whether "Use this Location" is still writing the startup file. The
    // save runs off the window's thread, one at a time: one asked for while
    // another runs follows it, and only the last one's outcome is told.
    bool isSaving() const { return m_saving; }

public slots:
    void Drive1_Change();
    void Dir1_Change();
    void Command1_Click();
    void Command2_Click();
    // Text1's context menu: the installations found, then the usual edit
    // actions.
    void Text1_ContextMenu(const QPoint &position);

signals:
    // The base folder in effect, as read back after it was written.
    void saved(const QString &baseFolder);
    void closed();

private:
    void buildControls();
    void connectEvents();
    void setFocusOrder();
    void nameForScreenReaders();
    void showLocation(const QString &path);
    void updateText1ToolTip();
    void firstShown();
    void warn(const QString &message);
    void addFoundInstallations(QMenu *menu);
    void startSave(const QString &candidate);
    void saveDone();

    ProgramFolders m_folders;
    MessageSink *m_messages;
    FoundInstalls m_found;
    bool m_searched = false; // whether the search has reported yet
    WinePrefixes m_prefixes; // where a Windows path typed in Text1 is looked for
    FolderBrowser *m_browser;
    QFutureWatcher<ResultOf<QString>> m_save;
    bool m_saving = false; // until the save's end has been handled
    QString m_nextSave;    // asked for while one ran
    bool m_saveAgain = false;

    QLabel *Picture1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    QLineEdit *Text1 = nullptr;
    FrameBox *Frame1 = nullptr;
    DirListBox *Dir1 = nullptr;
    DriveListBox *Drive1 = nullptr;
};

} // namespace vantori
