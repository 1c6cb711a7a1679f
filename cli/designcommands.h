#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

namespace vantori {

// The designer's commands, which need no base folder: make --list-presets
// prints each preset's id, a tab and its code; make CODE writes the
// bitmap the code draws to `output` ("-": the standard output, empty: the
// code's own file name in the current folder); code FILE prints the share
// code kept in a bitmap the designer made. Each returns the exit status.
// Which of the designer's options the command line holds.
struct DesignOptionsGiven
{
    bool code = false;        // --code CODE
    bool output = false;      // -o FILE
    bool listPresets = false; // --list-presets
};

// Why the designer's commands and options do not go together on this
// command line (the command first), or an empty string.
QString DesignOptionsProblem(const QStringList &positional, const DesignOptionsGiven &given);

int ListPresets(QTextStream &out);
int MakeFromCode(const QString &code, const QString &output, QTextStream &out, QTextStream &err);
int PrintCodeOfBitmap(const QString &path, QTextStream &out, QTextStream &err);

} // namespace vantori
