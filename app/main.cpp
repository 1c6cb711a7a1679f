// Vantori: installs a bitmap as the crosshair of the game Tribes.
//
// core/ holds everything that needs no window (program folders, the startup
// file, crosshair installation); ui/ holds the three windows and the flow
// between them, which call the core and show what it reports through one
// message sink.
#include "messagesink.h"
#include "programfolders.h"
#include "startarguments.h"
#include "translations.h"
#include "vantoriversion.h"
#include "windowflow.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Vantori"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
}

// Answers the command line in the terminal, without any window.
int answer(const vantori::StartArguments &arguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantori::AnswerStartArguments(arguments, out, err);
}

// --help and --version, before a display is looked for.
bool answeredWithoutDisplay(int argc, char *argv[], int *status)
{
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]); // NOLINT(*-pointer-arithmetic): argv is main's C array
    if (!vantori::AsksOnlyForText(raw))
        return false;
    const QCoreApplication app(argc, argv);
    nameTheProgram();
    vantori::InstallTranslations(QLocale::system());
    *status = answer(vantori::ReadStartArguments(QCoreApplication::arguments()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (int status = 0; answeredWithoutDisplay(argc, argv, &status))
        return status;

    QApplication app(argc, argv);
    nameTheProgram();
    // Before the first window is made: each takes its texts once.
    vantori::InstallTranslations(QLocale::system());
    // Lets a Wayland desktop match the windows to the installed desktop entry.
    QApplication::setDesktopFileName(QStringLiteral(VANTORI_APP_ID));
    // Hiding the last window does not end the program; only "Exit" does.
    QApplication::setQuitOnLastWindowClosed(false);
    // Read once Qt has taken its own options (-platform, -style, ...) out.
    const vantori::StartArguments arguments = vantori::ReadStartArguments(QApplication::arguments());
    if (arguments.ask != vantori::StartArguments::Ask::Start)
        return answer(arguments);

    vantori::DialogMessageSink messages;
    // An installed copy has no writable ini folder beside it; its setting
    // then lives in the player's own settings folder, its kept crosshairs
    // in the player's data folder.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder(),
                                          vantori::UserDataFolder()};
    vantori::WindowFlow flow(folders, &messages);
    QObject::connect(&flow, &vantori::WindowFlow::ended, &app, [] { QCoreApplication::exit(0); });
    flow.start(arguments.bitmapPath);
    return QApplication::exec();
}
