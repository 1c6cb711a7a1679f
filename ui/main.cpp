// Vantori: installs a bitmap as the crosshair of the game Tribes.
//
// core/ holds everything that needs no window (program folders, the startup
// file, crosshair installation); ui/ holds the three windows and the flow
// between them, which call the core and show what it reports through one
// message sink.
#include "artwork.h"
#include "messagesink.h"
#include "programfolders.h"
#include "vantoriversion.h"
#include "windowflow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantori"));
    QApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(VANTORI_APP_ID));
    QApplication::setWindowIcon(vantori::ProgramIcon());
    // Hiding the last window does not end the program; only "Exit" does.
    QApplication::setQuitOnLastWindowClosed(false);

    vantori::DialogMessageSink messages;
    // An installed copy has no writable ini folder beside it; its setting
    // then lives in the player's own settings folder.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder()};
    vantori::WindowFlow flow(folders, &messages);
    QObject::connect(&flow, &vantori::WindowFlow::ended, &app, [] { QCoreApplication::exit(0); });
    flow.start();
    return QApplication::exec();
}
