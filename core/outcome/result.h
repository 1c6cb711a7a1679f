#pragma once

#include <QString>

#include <utility>

namespace vantori {

// What a core operation tells its caller. The core never shows anything:
// on failure `message` says, in a player's words, what went wrong and names
// the file and the operating system's reason, ready for the window to show.
struct Result
{
    bool ok = true;
    QString message;

    static Result success() { return {}; }
    static Result failure(const QString &message) { return {false, message}; }
};

// The same for an operation that gives something back: `value` holds it on
// success and is left at its default on failure.
template<typename T>
struct ResultOf
{
    bool ok = true;
    QString message;
    T value{};

    static ResultOf success(T value) { return {true, QString(), std::move(value)}; }
    static ResultOf failure(const QString &message) { return {false, message, T{}}; }
    // Passes on a failure of a step that gave back nothing.
    static ResultOf failure(const Result &failed) { return failure(failed.message); }
};

} // namespace vantori
