#pragma once

#include <QString>
#include <QStringList>

// What a program's --help lists, read back from its text as
// QCommandLineParser lays it out.
namespace helptext {

// The --help text of `program`, run with nothing else.
QString of(const QString &program);
// The option names of the "Options:" part, short and long: "-h", "--help".
QStringList options(const QString &help);
// The first word of each line of the "Commands:" part.
QStringList commands(const QString &help);

} // namespace helptext
