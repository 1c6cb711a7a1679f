#pragma once

#include "programfolders.h"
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
        Damaged,     // its record holds a NUL, which no folder name does:
                     // `file` is the startup file, `record` what it holds,
                     // for each program to word; no message
    };

    Status status = Status::NotSavedYet;
    QString baseFolder;
    QString message;
    QString file;
    QString record;

    bool failed() const { return status == Status::Failed || status == Status::Damaged; }
};

// Reads the record from the file StartupFileForReading(folders) names.
// Anything but a regular file there (a pipe, a device, a link that leads
// nowhere or in a loop) is a failure that says what it is; a record
// holding a NUL is a damaged one.
StartupRead ReadStartupFile(const ProgramFolders &folders);

// Replaces the record in the file StartupFileForWriting(folders) names with
// `text`. The old file stays whole if the write fails; a missing settings
// folder is created. Text that the record cannot give back unchanged (a
// double quote, CR, LF, NUL, or characters outside the system's 8-bit
// encoding) is refused.
Result WriteStartupFile(const QString &text, const ProgramFolders &folders);

// A base folder as typed, made to mean the same wherever the program is
// started from: "~" and "~/..." are taken from the home folder, and any
// other relative path from the current folder, cleaned and in the
// platform's separators. An absolute path, or one of blanks only, is kept
// exactly as typed, blanks included.
QString AbsoluteBaseFolder(const QString &typed);

// Saves a new base folder: writes it to the startup file, then reads it
// back. The value read back, not the one given, is the one to use; it is
// the result's value.
ResultOf<QString> SaveBaseFolder(const QString &text, const ProgramFolders &folders);

// The first field of a startup file's content: a UTF-8 byte order mark and
// blanks before it skipped; a quoted field runs to the next quote (or,
// unclosed, to the end of its line); an unquoted one to the first comma, CR
// or LF, with trailing blanks dropped. Bytes that are not UTF-8 are kept as
// DecodeFileName (safefile.h) keeps them.
// Everything after the first field is ignored.
QString ParseStartupField(const QByteArray &content);

// The bytes WriteStartupFile stores for `text`.
QByteArray FormatStartupRecord(const QString &text);

// Why `text` cannot be stored, or an empty string when it can.
QString StartupTextProblem(const QString &text);

} // namespace vantori
