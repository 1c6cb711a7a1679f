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
#include "windowsconsole.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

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
    const auto outConsole = vantori::UseConsoleFor(out, stdout);
    const auto errConsole = vantori::UseConsoleFor(err, stderr);
    return vantori::AnswerStartArguments(arguments, out, err);
}

// The help, the version and usage errors, before a display is looked for.
bool answeredWithoutDisplay(int argc, char *argv[], int *status)
{
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]); // NOLINT(*-pointer-arithmetic): argv is main's C array
    if (!vantori::AnsweredWithoutWindows(raw))
        return false;
    // A window program on Windows: the answer goes to the console it was started from.
    vantori::AttachParentConsole();
    const QCoreApplication app(argc, argv);
    nameTheProgram();
    vantori::InstallTranslations(QLocale::system());
    *status = answer(vantori::ReadStartArguments(QCoreApplication::arguments()));
    return true;
}

// While QApplication is being made: Qt ends the program with a fatal
// message and an abort when its platform plugin cannot start, that is when
// there is no display. That becomes one plain line and exit status 1; Qt's
// own lines meanwhile are held, and given on only when it does start.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> g_held;                 // NOLINT(*-avoid-non-const-global-variables): a message handler has no state
QString g_noDisplay;                       // NOLINT(*-avoid-non-const-global-variables)
QString g_noDisplaySet;                    // NOLINT(*-avoid-non-const-global-variables)
QtMessageHandler g_otherHandler = nullptr; // NOLINT(*-avoid-non-const-global-variables)

void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        g_held.append({type, QByteArray(context.category), text});
        return;
    }
    // Qt's reason is its first platform line ("could not connect to display").
    QString reason = g_noDisplaySet;
    const bool displaySet = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (displaySet || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        reason = g_held.isEmpty() ? text : g_held.first().text;
    const QByteArray line = QStringLiteral("vantori: %1\n").arg(g_noDisplay.arg(reason)).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void giveOnHeldMessages()
{
    qInstallMessageHandler(g_otherHandler);
    for (const HeldMessage &held : std::as_const(g_held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    g_held.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    if (int status = 0; answeredWithoutDisplay(argc, argv, &status))
        return status;

    const QLocale locale = QLocale::system();
    g_noDisplay = vantori::TranslateForLocale(locale, "StartArguments", vantori::NoDisplayText());
    g_noDisplaySet = vantori::TranslateForLocale(locale, "StartArguments", vantori::NoDisplaySetText());
    g_otherHandler = qInstallMessageHandler(holdWhileStarting);
    QApplication app(argc, argv);
    giveOnHeldMessages();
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
    flow.openDesignerAtStart(arguments.designer);
    flow.start(arguments.bitmapPath);
    return QApplication::exec();
}
