/*
 * Takes the parser's help text and, on Windows, swaps the program's path in it for the bare name.
 */
#include "usagetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace vantori {

QString HelpNamingTheProgram(const QCommandLineParser &parser)
{
    QString help = parser.helpText();
#ifdef Q_OS_WIN
    const QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty()) {
        const QString given = arguments.constFirst();
        // Only the first occurrence is replaced; completeBaseName() drops just the last suffix, so
        // "a.b.exe" becomes "a.b".
        const qsizetype at = help.indexOf(given);
        if (at >= 0)
            help.replace(at, given.size(), QFileInfo(given).completeBaseName());
    }
#endif
    return help;
}

} // namespace vantori
