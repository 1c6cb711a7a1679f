#pragma once

#include <QString>

class QCommandLineParser;

namespace vantori {

// The parser's --help text, its usage line naming the program as a player
// types it. Qt names it by the first argument, which on Windows is the
// full path of the .exe (Wine and QProcess both give that), never what was
// typed: there it is the file's name without ".exe", as a console finds
// it. Elsewhere the first argument is what was typed, and stays.
QString HelpNamingTheProgram(const QCommandLineParser &parser);

} // namespace vantori
