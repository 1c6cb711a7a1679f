#pragma once

#include <QStringList>

class QTextStream;

namespace vantori {

// What vantori-cli exits with.
enum ExitCode { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// Runs the command in `arguments` (the program's name first): install FILE,
// default, restore or status, each with an optional --base DIR used in
// place of the saved base folder; or --help, --version. Reports go to
// `out`, failures and usage errors to `err`.
int RunCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The program folder whose ini folder holds the startup file and the kept
// crosshairs: the executable's, as for the windowed program. The
// environment variable VANTORI_PROGRAM_FOLDER replaces it; it exists only
// so that tests can run the built program on a temporary folder.
QString CliProgramFolder();

} // namespace vantori
