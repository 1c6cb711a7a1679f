#pragma once

#include "programfolders.h"

#include <QStringList>

class QTextStream;

namespace vantori {

// What vantori-cli exits with.
enum ExitCode { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// Runs the command in `arguments` (the program's name first): install FILE,
// default, restore or status, each with an optional --base DIR used in
// place of the saved base folder; find, which lists the installations the
// game search finds in this machine's places; set-base DIR, which saves a
// base folder; or --help, --version. Every command takes --quiet; status,
// list and find also --json. The startup file and the kept crosshairs are those of
// `folders`. Reports go to `out`, failures and usage errors to `err`, each
// after "vantori-cli: ".
int RunCommandLine(const QStringList &arguments, const ProgramFolders &folders, QTextStream &out, QTextStream &err);

// Flushes `out` and returns `status`, or 1 after a message on `err` when
// anything written to `out` was lost (a full disk, a closed pipe): as
// coreutils do, output that did not arrive is a failure.
int FinishOutput(int status, QTextStream &out, QTextStream &err);

} // namespace vantori
