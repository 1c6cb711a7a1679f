#pragma once

#include <QString>

#include <utility>

namespace vantori {

// What went wrong where each program says it in words of its own: a window
// sends the player to Options, the command line to --base. The result then
// carries the code and the facts, and no message.
enum class Fault {
    None,
    BaseFolderNotSet,      // no base folder is set
    BaseFolderWindowsPath, // `subject`, written as a Windows path, names no folder here
    BaseFolderMissing,     // `subject` does not exist
    BaseFolderNotAFolder,  // `subject` is there, but not a folder
};

// What a core operation tells its caller. The core never shows anything:
// on failure `message` says, in a player's words, what went wrong and names
// the file and the operating system's reason, ready to be shown; or, for a
// `fault`, the code and the path it is about (`subject`), for the program
// to word. A result left at its default is a failure with no message:
// success is only ever said with success(), and a result is never dropped
// unread.
struct [[nodiscard]] Result
{
    bool ok = false;
    QString message;
    Fault fault = Fault::None;
    QString subject;

    static Result success() { return {true, QString(), Fault::None, QString()}; }
    static Result failure(const QString &message) { return {false, message, Fault::None, QString()}; }
    static Result failure(Fault fault, const QString &subject) { return {false, QString(), fault, subject}; }
};

// The same for an operation that gives something back: `value` holds it on
// success and is left at its default on failure.
template<typename T>
struct [[nodiscard]] ResultOf
{
    bool ok = false;
    QString message;
    Fault fault = Fault::None;
    QString subject;
    T value{};

    static ResultOf success(T value) { return {true, QString(), Fault::None, QString(), std::move(value)}; }
    static ResultOf failure(const QString &message) { return {false, message, Fault::None, QString(), T{}}; }
    // Passes on a failure of a step that gave back nothing.
    static ResultOf failure(const Result &failed) { return {false, failed.message, failed.fault, failed.subject, T{}}; }
};

} // namespace vantori
