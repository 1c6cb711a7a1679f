#include "commandline.h"

#include "backup.h"
#include "bmpheader.h"
#include "crosshair.h"
#include "gamesearch.h"
#include "programfolders.h"
#include "startupfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vantori {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Cli", text);
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// What one run works on, once the command line has been understood.
struct Context
{
    QString command;
    QStringList arguments;
    QString baseFolder;
    ProgramFolders folders;
    QTextStream *out = nullptr;
    QTextStream *err = nullptr;
};

int fail(const Context &context, const QString &message)
{
    *context.err << message << Qt::endl;
    return ExitFailed;
}

int usageError(QTextStream &err, const QString &message)
{
    err << QStringLiteral("vantori-cli: ") << message << Qt::endl
        << tr("Run \"vantori-cli --help\" for the commands.") << Qt::endl;
    return ExitUsage;
}

QString description()
{
    return tr("Installs a Tribes crosshair, removes it, or puts back one replaced earlier; finds\n"
              "the game and saves its base folder.\n"
              "\n"
              "Commands:\n"
              "  install FILE  install the bitmap FILE as the game's crosshair\n"
              "  default       remove the installed crosshair: the game draws its own\n"
              "  restore       put back the crosshair last replaced or removed\n"
              "  status        show the base folder and the installed crosshair\n"
              "  find          list the Tribes installations found, the likeliest first:\n"
              "                the base folder, a tab, and where it was found\n"
              "  set-base DIR  save DIR as the base folder, as Vantori's Options do\n"
              "\n"
              "The base folder is the one saved by Vantori unless --base gives one.");
}

// The commands that work on a base folder, and those that look for or
// save one.
bool usesBaseFolder(const QString &command)
{
    return command != QLatin1String("find") && command != QLatin1String("set-base");
}

// How many arguments follow each command.
qsizetype argumentsOf(const QString &command)
{
    return command == QLatin1String("install") || command == QLatin1String("set-base") ? 1 : 0;
}

// Why the positional arguments do not make a command, or an empty string.
QString commandProblem(const QStringList &positional, bool baseGiven)
{
    if (positional.isEmpty())
        return tr("no command given");
    const QString &command = positional.first();
    const QStringList known{QStringLiteral("install"), QStringLiteral("default"), QStringLiteral("restore"),
                            QStringLiteral("status"),  QStringLiteral("find"),    QStringLiteral("set-base")};
    if (!known.contains(command))
        return tr("unknown command \"%1\"").arg(command);
    const qsizetype wanted = argumentsOf(command);
    if (command == QLatin1String("install") && positional.size() < 2)
        return tr("install needs the FILE to install");
    if (command == QLatin1String("set-base") && positional.size() < 2)
        return tr("set-base needs the DIR to save");
    if (positional.size() - 1 > wanted)
        return tr("too many arguments for %1: %2").arg(command, positional.mid(1 + wanted).join(u' '));
    if (baseGiven && !usesBaseFolder(command))
        return tr("--base does not go with %1").arg(command);
    return {};
}

// The saved base folder, or why there is none to use.
ResultOf<QString> savedBaseFolder(const ProgramFolders &folders)
{
    const StartupRead read = ReadStartupFile(folders);
    if (read.failed())
        return ResultOf<QString>::failure(read.message);
    if (read.baseFolder.isEmpty())
        return ResultOf<QString>::failure(tr("No Tribes base folder is set: choose it in Vantori's Options, "
                                             "or give one with --base DIR"));
    return ResultOf<QString>::success(read.baseFolder);
}

// Tells where the crosshair just replaced was kept, when a copy was made.
void reportKept(const Context &context, const CrosshairChange &change)
{
    if (!change.keptCopy.isEmpty())
        *context.out << tr("The crosshair it replaced is kept as %1.").arg(native(change.keptCopy)) << Qt::endl;
}

int install(const Context &context)
{
    const QFileInfo file(context.arguments.first());
    // A folder (or a path ending in a separator) names no bitmap at all.
    if (file.isDir() || file.fileName().isEmpty())
        return fail(context, tr("%1 is a folder, not a bitmap: name the bitmap file to install")
                                 .arg(native(context.arguments.first())));
    const ResultOf<CrosshairChange> result = InstallThisCrosshair(native(file.path()), file.fileName(),
                                                                  context.baseFolder, context.folders);
    if (!result.ok)
        return fail(context, result.message);
    *context.out
        << tr("Installed %1 as %2.").arg(native(context.arguments.first()), native(CrosshairFile(context.baseFolder)))
        << Qt::endl;
    reportKept(context, result.value);
    return ExitOk;
}

int installDefault(const Context &context)
{
    const ResultOf<CrosshairChange> result = InstallDefaultCrosshair(context.baseFolder, context.folders);
    if (!result.ok)
        return fail(context, result.message);
    if (result.value.removed)
        *context.out << tr("Removed %1: Tribes draws its own crosshair.").arg(native(CrosshairFile(context.baseFolder)))
                     << Qt::endl;
    else
        *context.out << tr("No crosshair of your own is installed in %1: Tribes already draws its own.")
                            .arg(native(context.baseFolder))
                     << Qt::endl;
    reportKept(context, result.value);
    return ExitOk;
}

QString keptTime(const QString &backup)
{
    return CrosshairBackupTime(backup).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

int restore(const Context &context)
{
    const ResultOf<CrosshairChange> result = RestorePreviousCrosshair(context.baseFolder, context.folders);
    if (!result.ok)
        return fail(context, result.message);
    *context.out << tr("Restored the crosshair kept on %1 as %2.")
                        .arg(keptTime(result.value.restoredFrom), native(CrosshairFile(context.baseFolder)))
                 << Qt::endl;
    reportKept(context, result.value);
    return ExitOk;
}

QString pictureLine(const QString &crosshair)
{
    const BmpHeader header = ReadBmpHeader(crosshair);
    if (!header.ok)
        return header.message;
    QString line = tr("%1 x %2 pixels, %3 bits per pixel").arg(header.width).arg(header.height).arg(header.bitDepth);
    if (header.topDown)
        line += tr(", top row first");
    if (header.compression != BmpHeader::Rgb)
        line += tr(", %1 compression").arg(BmpCompressionName(header.compression));
    return line;
}

int status(const Context &context)
{
    if (Result base = CheckBaseFolder(context.baseFolder); !base.ok)
        return fail(context, base.message);
    QTextStream &out = *context.out;
    out << tr("Base folder: %1").arg(native(context.baseFolder)) << Qt::endl;

    const CrosshairState installed = InstalledCrosshair(context.baseFolder);
    if (!installed.present) {
        out << tr("Crosshair: the game's own (no %1)").arg(CrosshairFileName()) << Qt::endl;
    } else if (installed.isFolder) {
        out << tr("Crosshair: %1 is a folder, not a crosshair file").arg(native(installed.path)) << Qt::endl;
    } else if (!installed.special.isEmpty()) {
        out << tr("Crosshair: %1 is %2, not a crosshair file").arg(native(installed.path), installed.special)
            << Qt::endl;
    } else {
        out << tr("Crosshair: your own, %1").arg(native(installed.path)) << Qt::endl;
        // A link that leads nowhere has no size to tell.
        if (const QFileInfo file(installed.path); file.exists())
            out << tr("Size: %1 bytes").arg(file.size()) << Qt::endl;
        out << tr("Picture: %1").arg(pictureLine(installed.path)) << Qt::endl;
    }

    const QStringList backups = CrosshairBackups(context.folders);
    if (backups.isEmpty())
        out << tr("Kept crosshairs: none") << Qt::endl;
    else
        out << tr("Kept crosshairs: %1, the newest from %2").arg(backups.size()).arg(keptTime(backups.first()))
            << Qt::endl;
    return ExitOk;
}

int find(const Context &context)
{
    const FoundInstalls installs = FindTribesInstalls(DefaultGameSearchPlaces());
    if (installs.isEmpty())
        return fail(context, tr("Tribes was not found in the usual places: save its base folder with "
                                "\"vantori-cli set-base DIR\""));
    for (const FoundInstall &install : installs)
        *context.out << native(install.baseFolder) << u'\t' << install.label << Qt::endl;
    return ExitOk;
}

// Saves the folder as "Use this Location" does: written, then read back;
// the value read back is the one reported. A relative DIR is taken from the
// current folder, as a FILE to install is.
int setBase(const Context &context)
{
    const QString given = context.arguments.first();
    const QString folder = given.isEmpty() ? given : native(QDir::cleanPath(QFileInfo(given).absoluteFilePath()));
    const ResultOf<QString> saved = SaveBaseFolder(folder, context.folders);
    if (!saved.ok)
        return fail(context, saved.message);
    if (saved.value.isEmpty()) {
        *context.out << tr("Saved an empty base folder: none is set now.") << Qt::endl;
        return ExitOk;
    }
    *context.out << tr("Saved the base folder: %1").arg(native(saved.value)) << Qt::endl;
    if (!QFileInfo(saved.value).isDir())
        *context.out << tr("Note: %1 is not a folder that exists now.").arg(native(saved.value)) << Qt::endl;
    return ExitOk;
}

int runCommand(const Context &context)
{
    if (context.command == QLatin1String("install"))
        return install(context);
    if (context.command == QLatin1String("default"))
        return installDefault(context);
    if (context.command == QLatin1String("restore"))
        return restore(context);
    if (context.command == QLatin1String("find"))
        return find(context);
    if (context.command == QLatin1String("set-base"))
        return setBase(context);
    return status(context);
}

} // namespace

int RunCommandLine(const QStringList &arguments, const ProgramFolders &folders, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption base(QStringLiteral("base"), tr("Use DIR as the Tribes base folder, not the saved one."),
                                  tr("DIR"));
    parser.addOption(base);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 tr("install FILE, default, restore, status, find or set-base DIR"),
                                 QStringLiteral("command [FILE | DIR]"));

    if (!parser.parse(arguments))
        return usageError(err, parser.errorText());
    if (parser.isSet(help)) {
        out << parser.helpText();
        return ExitOk;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (const QString problem = commandProblem(positional, parser.isSet(base)); !problem.isEmpty())
        return usageError(err, problem);

    Context context;
    context.command = positional.first();
    context.arguments = positional.mid(1);
    context.folders = folders;
    context.out = &out;
    context.err = &err;
    if (parser.isSet(base)) {
        context.baseFolder = parser.value(base);
    } else if (usesBaseFolder(context.command)) {
        const ResultOf<QString> saved = savedBaseFolder(folders);
        if (!saved.ok)
            return fail(context, saved.message);
        context.baseFolder = saved.value;
    }
    return runCommand(context);
}

} // namespace vantori
