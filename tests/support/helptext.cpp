/*
 * Runs a program with --help and picks option or command names out of the text. The section wanted
 * is cut out first, then each line is reduced to its names. Both lists come back sorted, whatever
 * the order in the help.
 */
#include "helptext.h"

#include "printedtext.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace helptext {

namespace {

// The lines of the part that starts with `heading` and ends at a blank line.
QStringList part(const QString &help, const QString &heading)
{
    // Without the heading the first cut is empty, and so is the list.
    return help.section(heading + u'\n', 1).section(QStringLiteral("\n\n"), 0, 0).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

QString of(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Lets a GUI program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {QStringLiteral("--help")});
    // A failure only warns: whatever was printed is still returned.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s --help failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return PrintedText(process.readAllStandardOutput());
}

QStringList options(const QString &help)
{
    // "  -h, --help     Show ...", "  --base <DIR>   Use DIR ...".
    QStringList names;
    for (const QString &line : part(help, QStringLiteral("Options:"))) {
        // The first double space ends the names: "--base <DIR>   Use DIR" leaves "--base <DIR>",
        // which the cut below makes "--base".
        const QString listed = line.trimmed().section(QStringLiteral("  "), 0, 0);
        for (const QString &name : listed.split(QStringLiteral(", ")))
            names << name.section(u' ', 0, 0);
    }
    names.sort();
    return names;
}

QStringList commands(const QString &help)
{
    // Exactly two blanks, then a lower-case letter: continuation lines indented deeper do not
    // match.
    static const QRegularExpression command(QStringLiteral("^  ([a-z][a-z-]*)"));
    QStringList names;
    for (const QString &line : part(help, QStringLiteral("Commands:"))) {
        if (const QRegularExpressionMatch match = command.match(line); match.hasMatch())
            names << match.captured(1);
    }
    names.sort();
    return names;
}

} // namespace helptext
