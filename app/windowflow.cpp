#include "windowflow.h"

#include "artwork.h"
#include "designerwindow.h"
#include "fallbackfont.h"
#include "form1.h"
#include "form2.h"
#include "frmsplash.h"
#include "gallerywindow.h"
#include "messagesink.h"
#include "startarguments.h"
#include "windowevents.h"
#include "windowsetup.h"
#include "windowspath.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace vantori {

WindowFlow::WindowFlow(const ProgramFolders &folders, MessageSink *messages, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_messages(messages)
{
    // Before any window takes the font.
    UseInstalledApplicationFont();
    connect(&m_gameSearch, &GameSearch::prefixesFound, this, [this](const WinePrefixes &prefixes) {
        m_prefixes = prefixes;
        m_prefixesKnown = true;
        if (m_form1) {
            m_form1->setBrowsePlaces(m_places.home, m_prefixes);
            resolveWindowsBaseFolder();
        }
        if (m_form2)
            m_form2->setBrowsePlaces(m_places.home, m_prefixes);
    });
    connect(&m_gameSearch, &GameSearch::finished, this, [this](const FoundInstalls &found) {
        m_found = found;
        m_lookedForGame = true;
        emit gameFound(m_found);
    });
}

WindowFlow::~WindowFlow() = default;

void WindowFlow::lookForGame()
{
    m_gameSearch.start(m_places);
}

// Start-up: Form_Load reads the saved base folder while the main window is
// still hidden; then the splash window comes up. The game is looked for
// meanwhile, even with a base folder saved: the options window offers every
// installation found, to move to another one.
void WindowFlow::start(const QString &bitmapPath)
{
    Form1 *main = mainWindow();
    main->Form_Load();
    lookForGame();
    hide(main);
    show(splashWindow());
    if (!bitmapPath.isEmpty())
        takeStartBitmap(bitmapPath);
}

// The icon is looked up in the icon theme and decoded (some 30 M
// instructions, most of them reading the theme's index) once the first
// window the player sees is on screen: the splash, which shows no icon, or
// the main window when Proceed comes before the splash's first frame.
void WindowFlow::useProgramIconAfter(QWidget *window)
{
    if (m_iconSet)
        return;
    OnFirstFrame(window, [this, window] {
        if (m_iconSet || !window->isVisible())
            return;
        m_iconSet = true;
        UseProgramIcon();
    });
}

// The bitmap waits for the main window; the controls it needs are built on
// its first show, not behind the splash.
void WindowFlow::takeStartBitmap(const QString &bitmapPath)
{
    const QString problem = StartBitmapProblem(bitmapPath);
    if (problem.isEmpty()) {
        m_startBitmap = QFileInfo(bitmapPath).absoluteFilePath();
        return;
    }
    // Said once the splash is on screen, not before the loop runs.
    QTimer::singleShot(0, this, [this, problem] {
        m_messages->show(splashWindow(), MessageSink::Kind::Warning, problem);
        // The box was the active window; once it is gone the window manager
        // may give the keyboard to no window, and the splash would then
        // answer no key until clicked.
        if (m_splash && m_splash->isVisible()) {
            m_splash->raise();
            m_splash->activateWindow();
        }
    });
}

// The moves between the windows, one line a button (window, button,
// caption, what follows). A request to close a window counts as its
// "Exit" or "Close".
//
//   frmSplash  Command1  "Proceed"            show Form1, hide frmSplash;
//                                             Form1 browses to the bitmap
//                                             the command line named
//   frmSplash  Command2  "Exit"               end the program
//   Form1      Command1  "Exit"               end the program
//   Form1      Command4  "Options"            show Form2, hide Form1
//   Form1      "Show Gallery" (menus)          show the gallery beside Form1
//   Form1      "Make a Crosshair…" (menu)      show the designer beside Form1
//   gallery    "Make a Crosshair…"             the same
//   Form2      Command1  "Use this Location"  (saved) Form1 takes the base
//                                             folder; hide Form2, show Form1
//   Form2      Command2  "Close"              hide Form2, show Form1
void WindowFlow::connectTransitions(frmSplash *splash)
{
    connect(splash, &frmSplash::proceedRequested, this, [this] {
        show(mainWindow());
        hide(splashWindow());
        if (!m_startBitmap.isEmpty())
            mainWindow()->browseTo(std::exchange(m_startBitmap, QString()));
        if (std::exchange(m_startDesigner, false))
            showDesigner();
    });
    connect(splash, &frmSplash::exitRequested, this, &WindowFlow::endProgram);
}

void WindowFlow::connectTransitions(Form1 *main)
{
    connect(main, &Form1::exitRequested, this, &WindowFlow::endProgram);
    connect(main, &Form1::optionsRequested, this, [this] {
        show(optionsWindow());
        hide(mainWindow());
    });
    connect(main, &Form1::galleryRequested, this, [this] { show(galleryWindow()); });
    connect(main, &Form1::designerRequested, this, &WindowFlow::showDesigner);
}

// The gallery follows File1 and acts on it as the player would.
void WindowFlow::connectGallery(Form1 *main, GalleryWindow *gallery)
{
    connect(main, &Form1::folderListed, gallery, &GalleryWindow::showFolder);
    connect(main, &Form1::fileSelected, gallery, &GalleryWindow::setCurrentName);
    connect(gallery, &GalleryWindow::tileClicked, main, &Form1::selectFromGallery);
    connect(gallery, &GalleryWindow::tileActivated, main, &Form1::installFromGallery);
    connect(gallery, &GalleryWindow::designerRequested, this, &WindowFlow::showDesigner);
    // A double click there starts nothing while a change runs; the pointer
    // says so there too.
    connect(main, &Form1::busyChanged, gallery, [gallery](bool busy) {
        if (busy)
            gallery->setCursor(Qt::BusyCursor);
        else
            gallery->unsetCursor();
    });
}

void WindowFlow::connectTransitions(Form2 *options)
{
    connect(options, &Form2::saved, this, [this](const QString &baseFolder) {
        mainWindow()->setBaseFolder(baseFolder);
        hide(optionsWindow());
        show(mainWindow());
    });
    connect(options, &Form2::closed, this, [this] {
        hide(optionsWindow());
        show(mainWindow());
    });
}

// Each window is centred as it is created, before it has a frame on
// screen: the move then places the frame's top-left corner.
Form1 *WindowFlow::mainWindow()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>(m_folders, m_messages);
        m_form1->setBrowsePlaces(m_places.home, m_prefixes);
        if (m_lookedForGame)
            m_form1->setFoundInstalls(m_found);
        connect(this, &WindowFlow::gameFound, m_form1.get(), &Form1::setFoundInstalls);
        connectTransitions(m_form1.get());
        CentreOnScreen(m_form1.get());
        if (m_prefixesKnown)
            QTimer::singleShot(0, this, [this] { resolveWindowsBaseFolder(); });
    }
    return m_form1.get();
}

// A base folder saved as a Windows path ("C:\Dynamix\Tribes\base", as on
// a Windows install) is taken as the one folder of the Wine prefixes found
// that it names, and the player is told so; the startup file keeps what it
// holds. With none or several the player is told why it cannot be used.
void WindowFlow::resolveWindowsBaseFolder()
{
    const QString saved = m_form1->BaseFolder();
    if (!IsWindowsPath(saved))
        return;
    const WindowsPathResolution resolved = ResolveWindowsPath(saved, m_prefixes);
    if (resolved.folder.isEmpty()) {
        m_messages->warn(m_form1.get(), resolved.message);
        return;
    }
    m_form1->setBaseFolder(resolved.folder);
    m_messages->tell(m_form1.get(), resolved.message);
}

Form2 *WindowFlow::optionsWindow()
{
    if (!m_form2) {
        m_form2 = std::make_unique<Form2>(m_folders, m_messages);
        m_form2->setBrowsePlaces(m_places.home, m_prefixes);
        if (m_lookedForGame)
            m_form2->setFoundInstalls(m_found);
        connect(this, &WindowFlow::gameFound, m_form2.get(), &Form2::setFoundInstalls);
        connectTransitions(m_form2.get());
        CentreOnScreen(m_form2.get());
    }
    return m_form2.get();
}

frmSplash *WindowFlow::splashWindow()
{
    if (!m_splash) {
        m_splash = std::make_unique<frmSplash>();
        connectTransitions(m_splash.get());
        CentreOnScreen(m_splash.get());
    }
    return m_splash.get();
}

GalleryWindow *WindowFlow::galleryWindow()
{
    if (!m_gallery) {
        m_gallery = std::make_unique<GalleryWindow>();
        connectGallery(mainWindow(), m_gallery.get());
    }
    return m_gallery.get();
}

// Its installs work on the base folder the main window shows at the time.
DesignerWindow *WindowFlow::designerWindow()
{
    if (!m_designer) {
        m_designer = std::make_unique<DesignerWindow>(m_folders, m_messages);
        m_designer->setBaseFolderSource([this] { return mainWindow()->BaseFolder(); });
    }
    return m_designer.get();
}

void WindowFlow::showDesigner()
{
    DesignerWindow *designer = designerWindow();
    if (!m_designerPlaced) {
        m_designerPlaced = true;
        designer->ensurePolished();
        designer->adjustSize();
        placeBesideMainWindow(designer);
    }
    show(designer);
}

void WindowFlow::show(QWidget *window)
{
    if (m_ended)
        return;
    const bool gallery = window == m_gallery.get();
    // Placed when first shown, once the main window is where it stays.
    if (gallery && !m_galleryPlaced) {
        m_galleryPlaced = true;
        window->ensurePolished();
        placeBesideMainWindow(window);
    }
    useProgramIconAfter(window);
    window->show();
    window->activateWindow();
    if (window == m_form1.get() && m_galleryWasOpen) {
        m_galleryWasOpen = false;
        m_gallery->show();
    }
    if (window == m_form1.get() && m_designerWasOpen) {
        m_designerWasOpen = false;
        m_designer->show();
    }
}

void WindowFlow::hide(QWidget *window)
{
    // The gallery acts on the main window's file list: it is not left up
    // without it.
    if (window == m_form1.get() && m_gallery && m_gallery->isVisible()) {
        m_galleryWasOpen = true;
        m_gallery->hide();
    }
    if (window == m_form1.get() && m_designer && m_designer->isVisible()) {
        m_designerWasOpen = true;
        m_designer->hide();
    }
    window->hide();
}

// Beside the main window, on the side with more room, narrowed to fit
// there (down to its least width) and never past the screen's edges. The
// window manager's frame is not known before the gallery is first shown:
// it is taken to be the one the main window has. The move places the
// frame's top-left corner.
void WindowFlow::placeBesideMainWindow(QWidget *window)
{
    Form1 *main = mainWindow();
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect mainFrame = main->frameGeometry();
    const QRect mainClient = main->geometry();
    const int frameWidth = mainFrame.width() - mainClient.width();
    const int frameHeight = mainFrame.height() - mainClient.height();
    const int roomRight = available.right() - mainFrame.right();
    const int roomLeft = mainFrame.left() - available.left();
    const bool onRight = roomRight >= roomLeft;
    const int room = qMax(roomRight, roomLeft) - frameWidth;

    const int width = qBound(window->minimumWidth(), qMin(window->width(), room), available.width() - frameWidth);
    const int height = qMin(qMax(window->height(), mainClient.height()), available.height() - frameHeight);
    window->resize(width, height);

    QRect frame(0, 0, width + frameWidth, height + frameHeight);
    frame.moveTopLeft(QPoint(onRight ? mainFrame.right() + 1 : mainFrame.left() - frame.width(), mainFrame.top()));
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    frame.moveLeft(qMax(frame.left(), available.left()));
    frame.moveTop(qMax(frame.top(), available.top()));
    window->move(frame.topLeft());
}

void WindowFlow::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    for (QWidget *window : {static_cast<QWidget *>(m_splash.get()), static_cast<QWidget *>(m_form2.get()),
                            static_cast<QWidget *>(m_gallery.get()), static_cast<QWidget *>(m_designer.get()),
                            static_cast<QWidget *>(m_form1.get())}) {
        if (window)
            window->hide();
    }
    emit ended();
}

} // namespace vantori
