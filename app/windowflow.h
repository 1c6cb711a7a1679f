#pragma once

#include "gamesearch.h"
#include "programfolders.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace vantori {

class Form1;
class Form2;
class frmSplash;
class DesignerWindow;
class GalleryWindow;
class MessageSink;

// The program is three windows and an event loop. The flow creates each
// window on first use, centred on the screen, and gives it what it works
// with (the program's folders, the message sink, a game found on the
// disks). It moves between the windows as their signals ask, and never
// destroys one before the program ends, so whatever a hidden window holds
// is there again when it is shown. The windows know only their own
// signals, never each other. After start-up exactly one of the three is
// visible.
//
// The gallery is a fourth window, asked for by the main window and standing
// beside it; it goes away while the main window is hidden and comes back
// with it. The main window and the gallery too meet only through the flow.
// So does the crosshair designer, asked for by the main window or the
// gallery, and hidden with the main window in the same way.
class WindowFlow : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowFlow)

public:
    WindowFlow(const ProgramFolders &folders, MessageSink *messages, QObject *parent = nullptr);
    ~WindowFlow() override;

    // Creates the main window, raises its Form_Load, and hands over to the
    // splash window. A bitmap named on the command line is browsed to and
    // selected when "Proceed" shows the main window, as a drop would; one
    // that cannot be is said once the splash window is up.
    void start(const QString &bitmapPath = QString());

    Form1 *mainWindow();
    Form2 *optionsWindow();
    frmSplash *splashWindow();
    GalleryWindow *galleryWindow();
    DesignerWindow *designerWindow();
    // The crosshair designer opens beside the main window when "Proceed"
    // first shows it (vantori --designer).
    void openDesignerAtStart(bool open) { m_startDesigner = open; }

    // Hides every window and ends the program: no confirmation. Both
    // "Exit" buttons come here; a test may take the end over.
    virtual void endProgram();
    bool hasEnded() const { return m_ended; }

    // Looks for the game off the user-interface thread at start-up, in the
    // given places (the usual ones unless set). The installations found are
    // handed to both windows, which offer them where a base folder is chosen,
    // and so are the Wine prefixes the search came upon, which both windows'
    // drive lists offer with the places' home folder.
    void setSearchPlaces(const GameSearchPlaces &places) { m_places = places; }
    // What the search found; false before it has reported.
    bool hasLookedForGame() const { return m_lookedForGame; }
    const FoundInstalls &foundInstalls() const { return m_found; }

signals:
    void ended();
    // The search has ended; `installs` may be empty.
    void gameFound(const vantori::FoundInstalls &installs);

private:
    void connectTransitions(frmSplash *splash);
    void connectTransitions(Form1 *main);
    void connectTransitions(Form2 *options);
    void connectGallery(Form1 *main, GalleryWindow *gallery);
    void placeBesideMainWindow(QWidget *window);
    void showDesigner();
    void lookForGame();
    void resolveWindowsBaseFolder();
    void takeStartBitmap(const QString &bitmapPath);
    void useProgramIconAfter(QWidget *window);
    void show(QWidget *window);
    void hide(QWidget *window);

    ProgramFolders m_folders;
    MessageSink *m_messages;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    std::unique_ptr<frmSplash> m_splash;
    std::unique_ptr<GalleryWindow> m_gallery;
    std::unique_ptr<DesignerWindow> m_designer;
    bool m_designerPlaced = false;
    bool m_designerWasOpen = false;
    bool m_startDesigner = false;
    bool m_galleryPlaced = false;
    bool m_galleryWasOpen = false; // when the main window was hidden
    bool m_ended = false;
    bool m_iconSet = false;
    GameSearchPlaces m_places = DefaultGameSearchPlaces();
    GameSearch m_gameSearch;
    FoundInstalls m_found;
    WinePrefixes m_prefixes;
    bool m_lookedForGame = false;
    bool m_prefixesKnown = false; // the search has reported the prefixes
    QString m_startBitmap;        // the command line's, until the main window shows it
};

} // namespace vantori
