#pragma once

#include <QString>

#include <utility>

namespace vantori {

// What a core operation tells its caller. The core never shows anything:
// on failure `message` says, in a player's words, what went wrong and names
// the file and the operating system's reason, ready for the window to show.
// A result left at its default is a failure with no message: success is
// only ever said with success(), and a result is never dropped unread.
struct [[nodiscard]] Result
{
    bool ok = false;
    QString message;

    static Result success() { return {true, QString()}; }
    static Result failure(const QString &message) { return {false, message}; }
};

// The same for an operation that gives something back: `value` holds it on
// success and is left at its default on failure.
template<typename T>
struct [[nodiscard]] ResultOf
{
    bool ok = false;
    QString message;
    T value{};

    static ResultOf success(T value) { return {true, QString(), std::move(value)}; }
    static ResultOf failure(const QString &message) { return {false, message, T{}}; }
    // Passes on a failure of a step that gave back nothing.
    static ResultOf failure(const Result &failed) { return failure(failed.message); }
};

} // namespace vantori
