#include "startarguments.h"

#include "paths.h"
#include "usagetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct StartArgumentsText
{
    Q_DECLARE_TR_FUNCTIONS(StartArguments)
};

// The options, as --help lists them. Added by hand: QCommandLineParser's
// own help option also brings --help-all, for Qt's options, which the
// program's windows are not built to take.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, StartArgumentsText::tr("Show the options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               StartArgumentsText::tr("Show the version.")};
    QCommandLineOption designer{QStringLiteral("designer"),
                                StartArgumentsText::tr("Open the crosshair designer beside the main window.")};
};

// Qt's own options, with a value or without, which QApplication takes out
// of the command line. They are known here too, so that the command line
// can be read before QApplication exists: before the platform plugin is
// loaded, which needs a display.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "style", "stylesheet", "display", "name", "title", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    for (const char *name : {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    return options;
}

void setUp(QCommandLineParser &parser, const Options &options)
{
    // "-platform xcb" is one option, as Qt reads it, not seven letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(qtOptions());
    parser.setApplicationDescription(StartArgumentsText::tr(
        "Installs a bitmap as the crosshair of the game Tribes.\n"
        "\n"
        "With FILE, the main window opens with that bitmap selected, as if it had been dropped there.\n"
        "Exit status: 0 on success, 1 when no display can be opened, 2 for a usage error."));
    parser.addOptions({options.help, options.version, options.designer});
    parser.addPositionalArgument(StartArgumentsText::tr("FILE"),
                                 StartArgumentsText::tr("a .bmp file to select in the main window"),
                                 StartArgumentsText::tr("[FILE]"));
}

// The self-contained archive carries a step, beside the program, that adds
// it to the user's own menu; --help names it there.
QString menuEntryStep()
{
    if (!QCoreApplication::instance())
        return {};
    const QString step = QCoreApplication::applicationDirPath() + QStringLiteral("/install-menu-entry");
    if (!QFileInfo(step).isExecutable())
        return {};
    return QLatin1Char('\n')
           + StartArgumentsText::tr("To add Vantori to your applications menu, run %1.").arg(PathForMessage(step))
           + QLatin1Char('\n');
}

// What the command line asks; the help text only with `withHelp`, which
// needs the application to exist.
StartArguments readArguments(const QStringList &arguments, bool withHelp)
{
    QCommandLineParser parser;
    const Options options;
    setUp(parser, options);
    StartArguments read;
    if (!parser.parse(arguments)) {
        read.ask = StartArguments::Ask::UsageError;
        read.text = parser.errorText();
    } else if (parser.isSet(options.help)) {
        read.ask = StartArguments::Ask::Help;
        if (withHelp)
            read.text = HelpNamingTheProgram(parser) + menuEntryStep();
    } else if (parser.isSet(options.version)) {
        read.ask = StartArguments::Ask::Version;
    } else if (parser.positionalArguments().size() > 1) {
        read.ask = StartArguments::Ask::UsageError;
        read.text = StartArgumentsText::tr("only one FILE can be given");
    } else if (!parser.positionalArguments().isEmpty()) {
        read.bitmapPath = parser.positionalArguments().first();
    }
    read.designer = read.ask == StartArguments::Ask::Start && parser.isSet(options.designer);
    return read;
}

// 0, or 1 after a message when what was written to `out` did not arrive
// (a full disk, a closed pipe), as coreutils do.
int finishOutput(QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return 0;
    const QString reason = out.device() != nullptr ? out.device()->errorString() : QString();
    err << QStringLiteral("vantori: ") << StartArgumentsText::tr("write error: %1").arg(reason) << Qt::endl;
    return 1;
}

} // namespace

StartArguments ReadStartArguments(const QStringList &arguments)
{
    return readArguments(arguments, true);
}

bool AnsweredWithoutWindows(const QStringList &arguments)
{
    return readArguments(arguments, false).ask != StartArguments::Ask::Start;
}

const char *NoDisplayText()
{
    return QT_TRANSLATE_NOOP("StartArguments",
                             "no display to show the windows on: %1. Start Vantori in a desktop session; "
                             "vantori-cli does the same work in a terminal.");
}

const char *NoDisplaySetText()
{
    return QT_TRANSLATE_NOOP("StartArguments", "neither DISPLAY nor WAYLAND_DISPLAY is set");
}

int AnswerStartArguments(const StartArguments &arguments, QTextStream &out, QTextStream &err)
{
    switch (arguments.ask) {
    case StartArguments::Ask::Help:
        out << arguments.text;
        return finishOutput(out, err);
    case StartArguments::Ask::Version:
        out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return finishOutput(out, err);
    case StartArguments::Ask::UsageError:
    case StartArguments::Ask::Start:
        break;
    }
    err << QStringLiteral("vantori: ") << arguments.text << Qt::endl
        << StartArgumentsText::tr("Run \"vantori --help\" for the options.") << Qt::endl;
    return 2;
}

QString StartBitmapProblem(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return StartArgumentsText::tr("Vantori was asked to open %1, which does not exist.").arg(PathForMessage(path));
    if (info.isDir())
        return StartArgumentsText::tr("Vantori was asked to open %1, which is a folder, not a bitmap.")
            .arg(PathForMessage(path));
    if (!info.isFile())
        return StartArgumentsText::tr("Vantori was asked to open %1, which is not a regular file.")
            .arg(PathForMessage(path));
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return StartArgumentsText::tr("Vantori was asked to open %1, which cannot be read: %2")
            .arg(PathForMessage(path), file.errorString());
    if (info.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        return StartArgumentsText::tr("Vantori was asked to open %1, which is not a .bmp file.")
            .arg(PathForMessage(path));
    return {};
}

} // namespace vantori
