#include "commandline.h"
#include "programfolders.h"
#include "safefile.h"
#include "translations.h"
#include "vantoriversion.h"
#include "windowsconsole.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

namespace {

// The arguments as the system gave them. On Linux they are bytes, which
// need not be UTF-8 (a file name copied from an old disk in Latin-1):
// QCoreApplication::arguments() turns such a byte into U+FFFD, naming
// another file, so each goes through the program's own lossless decoding
// of names. Elsewhere the system's own text is used.
// Read before QCoreApplication, which may take its own options out of argv.
QStringList commandLine(int argc, char *argv[])
{
    QStringList arguments;
#ifndef Q_OS_WIN
    for (int i = 0; i < argc; ++i)
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): argv is the system's array of argc names
        arguments << vantori::DecodeFileName(QByteArray(argv[i]));
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList given = commandLine(argc, argv);
    QCoreApplication app(argc, argv);
    // The help, the reports and the errors speak the terminal's language.
    vantori::InstallTranslations(QLocale::system());
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    // The same folders as the windowed program: the ini folder beside the
    // executable, or the player's own settings and data folders when that
    // ini folder cannot be written.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder(),
                                          vantori::UserDataFolder()};
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto outConsole = vantori::UseConsoleFor(out, stdout);
    const auto errConsole = vantori::UseConsoleFor(err, stderr);
    return vantori::FinishOutput(vantori::RunCommandLine(given.isEmpty() ? QCoreApplication::arguments() : given,
                                                         folders, out, err),
                                 out, err);
}
