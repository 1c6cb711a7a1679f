#pragma once

#include <QString>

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

} // namespace vantori
