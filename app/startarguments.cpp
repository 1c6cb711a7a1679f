#include "startarguments.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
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

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The options, as --help lists them. Added by hand: QCommandLineParser's
// own help option also brings --help-all, for Qt's options, which the
// program's windows are not built to take.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, StartArgumentsText::tr("Show the options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               StartArgumentsText::tr("Show the version.")};
};

void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(StartArgumentsText::tr(
        "Installs a bitmap as the crosshair of the game Tribes.\n"
        "\n"
        "With FILE, the main window opens with that bitmap selected, as if it had been dropped there.\n"
        "Exit status: 0 on success, 2 for a usage error."));
    parser.addOptions({options.help, options.version});
    parser.addPositionalArgument(StartArgumentsText::tr("FILE"),
                                 StartArgumentsText::tr("a .bmp file to select in the main window"),
                                 StartArgumentsText::tr("[FILE]"));
}

} // namespace

StartArguments ReadStartArguments(const QStringList &arguments)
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
        read.text = parser.helpText();
    } else if (parser.isSet(options.version)) {
        read.ask = StartArguments::Ask::Version;
    } else if (parser.positionalArguments().size() > 1) {
        read.ask = StartArguments::Ask::UsageError;
        read.text = StartArgumentsText::tr("only one FILE can be given");
    } else if (!parser.positionalArguments().isEmpty()) {
        read.bitmapPath = parser.positionalArguments().first();
    }
    return read;
}

bool AsksOnlyForText(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            return false;
        for (const char *asked : {"-h", "--help", "-v", "--version"}) {
            if (argument == QLatin1String(asked))
                return true;
        }
    }
    return false;
}

int AnswerStartArguments(const StartArguments &arguments, QTextStream &out, QTextStream &err)
{
    switch (arguments.ask) {
    case StartArguments::Ask::Help:
        out << arguments.text;
        return 0;
    case StartArguments::Ask::Version:
        out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return 0;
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
        return StartArgumentsText::tr("Vantori was asked to open %1, which does not exist.").arg(native(path));
    if (info.isDir())
        return StartArgumentsText::tr("Vantori was asked to open %1, which is a folder, not a bitmap.")
            .arg(native(path));
    if (!info.isFile())
        return StartArgumentsText::tr("Vantori was asked to open %1, which is not a regular file.").arg(native(path));
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return StartArgumentsText::tr("Vantori was asked to open %1, which cannot be read: %2")
            .arg(native(path), file.errorString());
    if (info.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        return StartArgumentsText::tr("Vantori was asked to open %1, which is not a .bmp file.").arg(native(path));
    return {};
}

} // namespace vantori
