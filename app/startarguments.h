#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace vantori {

// What the windowed program's command line asks, once Qt has taken its own
// options out: to start (with at most one bitmap to show, as the file
// manager's "Open With" gives it), its help or its version, or nothing that
// makes sense. No other argument is read.
struct StartArguments
{
    enum class Ask { Start, Help, Version, UsageError };
    Ask ask = Ask::Start;
    QString bitmapPath;    // Start: the FILE given, as given; empty when none
    bool designer = false; // Start: --designer, the crosshair designer opens with the main window
    QString text;          // Help: the help text; UsageError: what is wrong
};

StartArguments ReadStartArguments(const QStringList &arguments);

// Whether `arguments` (the raw command line, Qt's own options still in it)
// ask for something other than the windows: the help, the version, or
// nothing that makes sense. Those are answered before the program connects
// to a display, so that they work in a terminal without one.
bool AnsweredWithoutWindows(const QStringList &arguments);

// The message when no display can be opened, %1 being why (Qt's own reason,
// or NoDisplaySetText()); untranslated, in the context "StartArguments",
// since it is needed before translators can be installed.
const char *NoDisplayText();
const char *NoDisplaySetText();

// Answers a command line that does not start the windows: the help or the
// version on `out`, a usage error on `err` after "vantori: ". Returns the
// exit status.
int AnswerStartArguments(const StartArguments &arguments, QTextStream &out, QTextStream &err);

// Why the bitmap named on the command line cannot be shown, or an empty
// string when it can: it must be a readable file named *.bmp.
QString StartBitmapProblem(const QString &path);

} // namespace vantori
