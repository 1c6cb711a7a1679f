#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

namespace vantori {

// The startup file holds the program's one setting, the game's base folder,
// as a single record: a double quote, the text unchanged, a double quote,
// CR LF, in the system's 8-bit encoding. Every call opens and closes the
// file itself; nothing stays open between calls.

struct StartupRead
{
    enum class Status {
        Saved,       // the file held a record; baseFolder is its text
        NotSavedYet, // no ini folder, no file, or an empty file
        Failed,      // the file exists but could not be read; see message
    };

    Status status = Status::NotSavedYet;
    QString baseFolder;
    QString message;

    bool failed() const { return status == Status::Failed; }
};

// Reads the record from the startup file of the running executable, or of
// the given program folder: the file StartupFileForReading() names, with
// StartupFallbackFolder() as the configuration folder unless one is given.
StartupRead ReadStartupFile();
StartupRead ReadStartupFile(const QString &programFolder);
StartupRead ReadStartupFile(const QString &programFolder, const QString &configFolder);

// Replaces the record in the file StartupFileForWriting() names (with the
// configuration folder chosen as for reading) with `text`. The old file
// stays whole if the write fails; a missing ini or configuration folder is
// created. Text that the record cannot give back unchanged (a double quote,
// CR, LF, or characters outside the system's 8-bit encoding) is refused.
Result WriteStartupFile(const QString &text);
Result WriteStartupFile(const QString &text, const QString &programFolder);
Result WriteStartupFile(const QString &text, const QString &programFolder, const QString &configFolder);

// The first field of a startup file's content: blanks before it skipped; a
// quoted field runs to the next quote (or, unclosed, to the end of its line); an
// unquoted one to the first comma, CR or LF, with trailing blanks dropped.
// Everything after the first field is ignored.
QString ParseStartupField(const QByteArray &content);

// The bytes WriteStartupFile stores for `text`.
QByteArray FormatStartupRecord(const QString &text);

// Why `text` cannot be stored, or an empty string when it can.
QString StartupTextProblem(const QString &text);

} // namespace vantori
