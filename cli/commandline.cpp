// Over 400 lines because every command of vantori-cli is parsed and run
// here, each in a short function of its own; the reports it prints are in
// statusreport, findreport and terminaltext, the designer's commands in
// designcommands.
#include "commandline.h"

#include "backup.h"
#include "bmpheader.h"
#include "crosshair.h"
#include "designcommands.h"
#include "designfile.h"
#include "findreport.h"
#include "gamesearch.h"
#include "keptcopies.h"
#include "messagetext.h"
#include "paths.h"
#include "programfolders.h"
#include "sharecode.h"
#include "startupfile.h"
#include "statusreport.h"
#include "terminaltext.h"
#include "usagetext.h"
#include "windowspath.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct CliText
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// What one run works on, once the command line has been understood.
struct Context
{
    QString command;
    QStringList arguments;
    StatusReport base; // the base folder, where it came from, why it cannot be used
    bool json = false;
    // install: a file the game cannot read is installed all the same.
    bool force = false;
    QString code;   // install --code, make CODE
    QString output; // make -o FILE
    bool listPresets = false;
    ProgramFolders folders;
    QTextStream *out = nullptr; // a stream that drops everything under --quiet
    QTextStream *err = nullptr;

    const QString &baseFolder() const { return base.baseFolder; }
};

// Every error the program writes goes through here, so that each one starts
// with the program's name, as a terminal user expects.
void writeError(QTextStream &err, const QString &message)
{
    err << QStringLiteral("vantori-cli: ") << ForTerminal(message) << Qt::endl;
}

// One line of a report; a name in it shows its control characters escaped.
void say(const Context &context, const QString &line)
{
    *context.out << ForTerminal(line) << Qt::endl;
}

void writeJson(const Context &context, const QJsonObject &object)
{
    *context.out << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

int fail(const Context &context, const QString &message)
{
    writeError(*context.err, message);
    return ExitFailed;
}

int usageError(QTextStream &err, const QString &message)
{
    writeError(err, message);
    err << CliText::tr("Run \"vantori-cli --help\" for the commands.") << Qt::endl;
    return ExitUsage;
}

QString description()
{
    return CliText::tr("Installs a Tribes crosshair, removes it, or puts back one replaced earlier; finds\n"
                       "the game and saves its base folder.\n"
                       "\n"
                       "Commands:\n"
                       "  install FILE  install the bitmap FILE as the game's crosshair; one the game\n"
                       "                cannot read only with --force\n"
                       "  default       remove the installed crosshair: the game draws its own\n"
                       "  restore       put back the crosshair last replaced or removed\n"
                       "  restore N     put back number N of the list\n"
                       "  list          list the base folder's kept crosshairs, newest (1) first:\n"
                       "                number, time, and the file each was installed from\n"
                       "  status        show the base folder and the installed crosshair\n"
                       "  find          list the Tribes installations found, the likeliest first:\n"
                       "                the base folder, a tab, and where it was found\n"
                       "  set-base DIR  save DIR as the base folder, as Vantori's Options do\n"
                       "  make CODE     write the bitmap a designer code draws (-o FILE, \"-o -\" for\n"
                       "                the standard output)\n"
                       "  make --list-presets  list the designer's presets and their codes\n"
                       "  code FILE     print the code kept in a bitmap the designer made\n"
                       "  install --code CODE  install the crosshair a designer code draws\n"
                       "\n"
                       "The base folder is the one saved by Vantori unless --base gives one.\n"
                       "Exit status: 0 on success, 1 when the command fails, 2 for a usage error.");
}

// The commands that work on a base folder, and those that look for or
// save one.
bool usesBaseFolder(const QString &command)
{
    return command != QLatin1String("find") && command != QLatin1String("set-base") && command != QLatin1String("make")
           && command != QLatin1String("code");
}

// How many arguments may follow each command.
qsizetype argumentsOf(const QString &command)
{
    const bool takesOne = command == QLatin1String("install") || command == QLatin1String("set-base")
                          || command == QLatin1String("restore") || command == QLatin1String("make")
                          || command == QLatin1String("code");
    return takesOne ? 1 : 0;
}

// N of "restore N": a whole number from 1, else 0.
int keptNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 1 && text.front().isDigit() ? number : 0;
}

// Why the positional arguments do not make a command, or an empty string.
QString commandProblem(const QStringList &positional, bool baseGiven, bool forceGiven, const DesignOptionsGiven &design)
{
    if (positional.isEmpty())
        return CliText::tr("no command given");
    const QString &command = positional.first();
    const QStringList known{QStringLiteral("install"),  QStringLiteral("default"), QStringLiteral("restore"),
                            QStringLiteral("list"),     QStringLiteral("status"),  QStringLiteral("find"),
                            QStringLiteral("set-base"), QStringLiteral("make"),    QStringLiteral("code")};
    if (!known.contains(command))
        return CliText::tr("unknown command \"%1\"").arg(command);
    const qsizetype wanted = argumentsOf(command);
    if (QString problem = DesignOptionsProblem(positional, design); !problem.isEmpty())
        return problem;
    if (command == QLatin1String("install") && positional.size() < 2 && !design.code)
        return CliText::tr("install needs the FILE to install");
    if (command == QLatin1String("set-base") && positional.size() < 2)
        return CliText::tr("set-base needs the DIR to save");
    if (command == QLatin1String("restore") && positional.size() == 2 && keptNumber(positional.at(1)) < 1)
        return CliText::tr("restore takes the number of a kept crosshair (1 is the newest), not \"%1\"")
            .arg(positional.at(1));
    if (positional.size() - 1 > wanted)
        return CliText::tr("too many arguments for %1: %2").arg(command, positional.mid(1 + wanted).join(u' '));
    if (baseGiven && !usesBaseFolder(command))
        return CliText::tr("--base does not go with %1").arg(command);
    if (forceGiven && command != QLatin1String("install"))
        return CliText::tr("--force goes only with install");
    return {};
}

// The base folder's fault the core reports, in the command line's words:
// where the folder came from says what to do about it.
QString baseFolderProblem(Fault fault, const QString &folder, StatusReport::From from)
{
    const bool given = from == StatusReport::From::Option;
    // The setting may come from a damaged file: quote it only in part.
    const QString shown = QuoteForMessage(PathForMessage(folder));
    switch (fault) {
    case Fault::BaseFolderNotSet:
        return given ? CliText::tr("--base was given an empty folder")
                     : CliText::tr(
                         "no Tribes base folder is set: give one with --base DIR or save one with set-base DIR");
    // A Windows path is looked for in the Wine prefixes before: one still
    // left names no folder here.
    case Fault::BaseFolderWindowsPath:
    case Fault::BaseFolderMissing:
        return given
                   ? CliText::tr("the Tribes base folder %1 given with --base does not exist").arg(shown)
                   : CliText::tr(
                         "the saved Tribes base folder %1 does not exist: give another with --base DIR or set-base DIR")
                         .arg(shown);
    case Fault::BaseFolderNotAFolder:
        return given ? CliText::tr("the Tribes base folder %1 given with --base is not a folder").arg(shown)
                     : CliText::tr("the saved Tribes base folder %1 is not a folder: give another with --base DIR or "
                                   "set-base DIR")
                           .arg(shown);
    case Fault::None:
        break;
    }
    return {};
}

// Why the saved base folder could not be read.
QString startupReadProblem(const StartupRead &read)
{
    if (read.status != StartupRead::Status::Damaged)
        return read.message;
    return CliText::tr("The saved base folder in %1 is damaged: it holds a NUL character (%2); give the folder "
                       "again with set-base DIR")
        .arg(QDir::toNativeSeparators(read.file), QuoteForMessage(read.record));
}

// A failed operation's message, its fault in the command line's words.
template<typename R>
QString failureText(const Context &context, const R &result)
{
    return result.fault == Fault::None ? result.message
                                       : baseFolderProblem(result.fault, result.subject, context.base.from);
}

// A base folder written as a Windows path ("C:\Dynamix\Tribes\base") is
// looked for in the Wine prefixes: it names a folder of theirs, never one
// under the current folder. Returns the folder, or empty with *message
// saying why not; *message says how it was taken otherwise.
QString resolveWindowsPath(const QString &path, QString *message)
{
    const WindowsPathResolution resolved = ResolveWindowsPath(path, FindWinePrefixes(DefaultGameSearchPlaces()));
    *message = resolved.message;
    return resolved.folder;
}

// The base folder to work on: the one given with --base, else the saved one;
// where it came from, and why it cannot be used.
StatusReport findBaseFolder(const QCommandLineParser &parser, const QCommandLineOption &base,
                            const ProgramFolders &folders)
{
    StatusReport report;
    report.startupFile = StartupFileForReading(folders);
    if (parser.isSet(base)) {
        report.from = StatusReport::From::Option;
        report.baseFolder = parser.value(base);
    } else {
        const StartupRead read = ReadStartupFile(folders);
        if (read.failed()) {
            report.baseProblem = startupReadProblem(read);
            return report;
        }
        report.baseFolder = read.baseFolder;
        if (!read.baseFolder.isEmpty())
            report.from = StatusReport::From::StartupFile;
    }
    if (IsWindowsPath(report.baseFolder)) {
        QString message;
        const QString folder = resolveWindowsPath(report.baseFolder, &message);
        if (folder.isEmpty()) {
            report.baseProblem = message;
            return report;
        }
        report.baseFolder = folder;
        report.baseNote = message;
    }
    if (const Result usable = CheckBaseFolder(report.baseFolder); !usable.ok)
        report.baseProblem = baseFolderProblem(usable.fault, usable.subject, report.from);
    return report;
}

// Tells where the crosshair just replaced was kept, when a copy was made;
// with several crosshair files (names in other letter cases), each one.
void reportKept(const Context &context, const CrosshairChange &change)
{
    if (change.files.size() < 2) {
        if (!change.keptCopy.isEmpty())
            say(context, CliText::tr("The crosshair it replaced is kept as %1.").arg(PathForMessage(change.keptCopy)));
        return;
    }
    say(context, CrosshairChangeNote(change));
    for (const CrosshairFileChange &file : change.files) {
        if (!file.keptCopy.isEmpty())
            say(context,
                CliText::tr("%1 is kept as %2.").arg(PathForMessage(file.path), PathForMessage(file.keptCopy)));
    }
}

// Why FILE is refused without --force: the program's own header reader
// does not take it. A file that cannot be read at all goes on to the
// install, which says why.
QString unreadableBitmap(const Context &context)
{
    if (context.force)
        return {};
    const BmpHeader header = ReadBmpHeader(context.arguments.first());
    if (header.ok || header.reason.isEmpty())
        return {};
    return CliText::tr("%1 is not a bitmap the game can read: %2; give --force to install it anyway")
        .arg(PathForMessage(context.arguments.first()), header.reason);
}

// install --code: the design is saved in the designer's folder under its
// code's name, then installed from there like any file.
int installCode(const Context &context)
{
    const ResultOf<CrosshairDesign> design = DecodeShareCode(context.code);
    if (!design.ok)
        return fail(context, design.message);
    const QString folder = DesignsFolder();
    const QString name = DesignFileName(design.value);
    const ResultOf<CrosshairChange> result = InstallDesign(design.value, folder, name, context.baseFolder(),
                                                           context.folders);
    if (!result.ok)
        return fail(context, failureText(context, result));
    say(context, CliText::tr("Installed %1 as %2.")
                     .arg(PathForMessage(JoinPath(folder, name)), PathForMessage(CrosshairFile(context.baseFolder()))));
    reportKept(context, result.value);
    return ExitOk;
}

int install(const Context &context)
{
    if (!context.code.isEmpty())
        return installCode(context);
    const QFileInfo file(context.arguments.first());
    // A folder (or a path ending in a separator) names no bitmap at all.
    if (file.isDir() || file.fileName().isEmpty())
        return fail(context, CliText::tr("%1 is a folder, not a bitmap: name the bitmap file to install")
                                 .arg(PathForMessage(context.arguments.first())));
    if (const QString refused = unreadableBitmap(context); !refused.isEmpty())
        return fail(context, refused);
    const ResultOf<CrosshairChange> result = InstallThisCrosshair(QDir::toNativeSeparators(file.path()),
                                                                  file.fileName(), context.baseFolder(),
                                                                  context.folders);
    if (!result.ok)
        return fail(context, failureText(context, result));
    say(context,
        CliText::tr("Installed %1 as %2.")
            .arg(PathForMessage(context.arguments.first()), PathForMessage(CrosshairFile(context.baseFolder()))));
    reportKept(context, result.value);
    return ExitOk;
}

int installDefault(const Context &context)
{
    const ResultOf<CrosshairChange> result = InstallDefaultCrosshair(context.baseFolder(), context.folders);
    if (!result.ok)
        return fail(context, failureText(context, result));
    const QList<CrosshairFileChange> &files = result.value.files;
    if (result.value.removed && files.size() > 1)
        say(context, CliText::tr("Removed %n crosshair files from %1: Tribes draws its own crosshair.", nullptr,
                                 int(files.size()))
                         .arg(PathForMessage(context.baseFolder())));
    else if (result.value.removed)
        say(context,
            CliText::tr("Removed %1: Tribes draws its own crosshair.").arg(PathForMessage(files.first().path)));
    else
        say(context, CliText::tr("No crosshair of your own is installed in %1: Tribes already draws its own.")
                         .arg(PathForMessage(context.baseFolder())));
    reportKept(context, result.value);
    return ExitOk;
}

QString localTime(const QDateTime &when)
{
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString keptTime(const QString &backup)
{
    return localTime(CrosshairBackupTime(backup));
}

int restore(const Context &context)
{
    const ResultOf<CrosshairChange> result = context.arguments.isEmpty()
                                                 ? RestorePreviousCrosshair(context.baseFolder(), context.folders)
                                                 : RestoreKeptCrosshair(context.baseFolder(),
                                                                        keptNumber(context.arguments.first()),
                                                                        context.folders);
    if (!result.ok)
        return fail(context, failureText(context, result));
    say(context, CliText::tr("Restored the crosshair kept on %1 as %2.")
                     .arg(keptTime(result.value.restoredFrom), PathForMessage(CrosshairFile(context.baseFolder()))));
    reportKept(context, result.value);
    return ExitOk;
}

// One line of the list: the number, the time it was installed (or kept,
// when that is all that is known) and the file it was installed from.
QString listLine(int number, const KeptCrosshair &kept)
{
    const QString from = kept.record.source.isEmpty() ? CliText::tr("(not known: kept as %1)").arg(CrosshairFileName())
                                                      : kept.record.source;
    return QStringLiteral("%1  %2  %3").arg(number, 2).arg(localTime(KeptCrosshairTime(kept)), from);
}

int listJson(const Context &context)
{
    StatusReport report = context.base;
    if (report.baseUsable())
        GatherKeptCopies(report, context.folders);
    writeJson(context, KeptCopiesJson(report));
    // As with status: the object says why the base folder cannot be used,
    // and so does the error.
    return report.baseUsable() ? ExitOk : fail(context, report.baseProblem);
}

int list(const Context &context)
{
    if (context.json)
        return listJson(context);
    const QList<KeptCrosshair> kept = KeptCrosshairs(context.baseFolder(), context.folders);
    if (kept.isEmpty()) {
        say(context, CliText::tr("No crosshair of %1 has been kept.").arg(PathForMessage(context.baseFolder())));
        return ExitOk;
    }
    for (int i = 0; i < kept.size(); ++i)
        say(context, listLine(i + 1, kept.at(i)));
    return ExitOk;
}

int status(const Context &context)
{
    StatusReport report = context.base;
    GatherCrosshairStatus(report, context.folders);
    if (context.json)
        writeJson(context, StatusJson(report));
    else if (report.baseUsable())
        WriteStatusText(report, *context.out);
    // The object tells why the base folder cannot be used; the error says it too.
    if (!report.baseUsable())
        return fail(context, report.baseProblem);
    return ExitOk;
}

int find(const Context &context)
{
    const FoundInstalls installs = FindTribesInstalls(DefaultGameSearchPlaces());
    if (context.json)
        writeJson(context, FoundInstallsJson(installs));
    if (installs.isEmpty())
        return fail(context, CliText::tr("Tribes was not found in the usual places: save its base folder with "
                                         "\"vantori-cli set-base DIR\""));
    if (context.json)
        return ExitOk;
    // The tab stays the one separator: each field shows its own escaped.
    for (const FoundInstall &install : installs)
        *context.out << ForTerminal(PathForMessage(install.baseFolder)) << u'\t' << ForTerminal(install.label)
                     << Qt::endl;
    return ExitOk;
}

// Saves the folder as "Use this Location" does: written, then read back;
// the value read back is the one reported. A relative DIR is taken from the
// current folder, as a FILE to install is.
int setBase(const Context &context)
{
    QString given = context.arguments.first();
    if (IsWindowsPath(given)) {
        QString message;
        given = resolveWindowsPath(given, &message);
        if (given.isEmpty())
            return fail(context, message);
        *context.out << message << Qt::endl;
    }
    const QString folder = given.isEmpty() ? given
                                           : QDir::toNativeSeparators(QDir::cleanPath(AbsoluteBaseFolder(given)));
    const ResultOf<QString> saved = SaveBaseFolder(folder, context.folders);
    if (!saved.ok)
        return fail(context, saved.message);
    if (saved.value.isEmpty()) {
        say(context, CliText::tr("Saved an empty base folder: none is set now."));
        return ExitOk;
    }
    say(context, CliText::tr("Saved the base folder: %1").arg(PathForMessage(saved.value)));
    // By the name's own bytes, which need not be UTF-8.
    if (InspectBaseFolder(saved.value) != BaseFolderState::Usable)
        say(context, CliText::tr("Note: %1 is not a folder that exists now.").arg(PathForMessage(saved.value)));
    return ExitOk;
}

int runCommand(const Context &context)
{
    // The commands on a base folder need one they can use; status tells why not.
    const bool reportsItsBase = context.command == QLatin1String("status")
                                || (context.json && context.command == QLatin1String("list"));
    if (usesBaseFolder(context.command) && !reportsItsBase && !context.base.baseUsable())
        return fail(context, context.base.baseProblem);
    if (context.command == QLatin1String("install"))
        return install(context);
    if (context.command == QLatin1String("default"))
        return installDefault(context);
    if (context.command == QLatin1String("restore"))
        return restore(context);
    if (context.command == QLatin1String("list"))
        return list(context);
    if (context.command == QLatin1String("find"))
        return find(context);
    if (context.command == QLatin1String("set-base"))
        return setBase(context);
    if (context.command == QLatin1String("make"))
        return context.listPresets ? ListPresets(*context.out)
                                   : MakeFromCode(context.code, context.output, *context.out, *context.err);
    if (context.command == QLatin1String("code"))
        return PrintCodeOfBitmap(context.arguments.first(), *context.out, *context.err);
    return status(context);
}

// The options, as --help lists them. --help and --version are added by hand:
// QCommandLineParser's own help option also brings --help-all, which is
// about options of a windowed Qt program that this one does not have.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            CliText::tr("Show the commands and options.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, CliText::tr("Show the version.")};
    QCommandLineOption base{QStringLiteral("base"),
                            CliText::tr("Use DIR as the Tribes base folder, not the saved one."), CliText::tr("DIR")};
    QCommandLineOption force{QStringLiteral("force"),
                             CliText::tr("install: install FILE even when the game cannot read it.")};
    QCommandLineOption json{QStringLiteral("json"),
                            CliText::tr("status, list, find: print a JSON object in place of the text.")};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")},
                             CliText::tr("Print nothing but errors: the exit status tells the outcome.")};
    QCommandLineOption code{QStringLiteral("code"), CliText::tr("install: install the crosshair CODE draws."),
                            CliText::tr("CODE")};
    QCommandLineOption output{QStringLiteral("o"), CliText::tr("make: write to FILE; - is the standard output."),
                              CliText::tr("FILE")};
    QCommandLineOption listPresets{QStringLiteral("list-presets"),
                                   CliText::tr("make: list the designer's presets and their codes.")};
};

void setUp(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(description());
    parser.addOptions({options.help, options.version, options.base, options.force, options.json, options.quiet,
                       options.code, options.output, options.listPresets});
    parser.addPositionalArgument(CliText::tr("command"),
                                 CliText::tr("install FILE, default, restore [N], list, status, find, set-base DIR, "
                                             "make CODE or code FILE"),
                                 CliText::tr("command [FILE | DIR | N | CODE]"));
}

// Why the output options do not go with the command, or an empty string.
QString outputProblem(const QCommandLineParser &parser, const Options &options, const QString &command)
{
    const QStringList reporting{QStringLiteral("status"), QStringLiteral("list"), QStringLiteral("find")};
    if (parser.isSet(options.json) && !reporting.contains(command))
        return CliText::tr("--json goes only with status, list and find");
    if (parser.isSet(options.json) && parser.isSet(options.quiet))
        return CliText::tr("--json and --quiet cannot be used together");
    return {};
}

} // namespace

int RunCommandLine(const QStringList &arguments, const ProgramFolders &folders, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    const Options options;
    setUp(parser, options);
    if (!parser.parse(arguments))
        return usageError(err, parser.errorText());
    if (parser.isSet(options.help)) {
        out << HelpNamingTheProgram(parser);
        return ExitOk;
    }
    if (parser.isSet(options.version)) {
        out << QCoreApplication::applicationName() << u' ' << QCoreApplication::applicationVersion() << Qt::endl;
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    const DesignOptionsGiven design{parser.isSet(options.code), parser.isSet(options.output),
                                    parser.isSet(options.listPresets)};
    if (const QString problem = commandProblem(positional, parser.isSet(options.base), parser.isSet(options.force),
                                               design);
        !problem.isEmpty())
        return usageError(err, problem);
    if (const QString problem = outputProblem(parser, options, positional.first()); !problem.isEmpty())
        return usageError(err, problem);

    QString dropped;
    QTextStream silent(&dropped);
    Context context;
    context.command = positional.first();
    context.arguments = positional.mid(1);
    if (usesBaseFolder(context.command))
        context.base = findBaseFolder(parser, options.base, folders);
    context.json = parser.isSet(options.json);
    context.force = parser.isSet(options.force);
    context.code = context.command == QLatin1String("make") && !context.arguments.isEmpty()
                       ? context.arguments.first()
                       : parser.value(options.code);
    context.output = parser.value(options.output);
    context.listPresets = parser.isSet(options.listPresets);
    context.folders = folders;
    context.out = parser.isSet(options.quiet) ? &silent : &out;
    context.err = &err;
    if (!context.base.baseNote.isEmpty())
        writeError(err, context.base.baseNote);
    return runCommand(context);
}

int FinishOutput(int status, QTextStream &out, QTextStream &err)
{
    out.flush();
    if (out.status() == QTextStream::Ok)
        return status;
    const QString reason = out.device() != nullptr ? out.device()->errorString() : QString();
    writeError(err, CliText::tr("write error: %1").arg(reason));
    return status == ExitOk ? ExitFailed : status;
}

} // namespace vantori
