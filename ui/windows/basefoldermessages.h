#pragma once

#include "result.h"
#include "startupfile.h"

#include <QString>

namespace vantori {

// What the windows tell the player of a base folder they cannot use, which
// the core reports as a fault: what is wrong, and that the folder is chosen
// in Options. Names quoted only in part: the setting may come from a
// damaged file.
QString BaseFolderMessage(Fault fault, const QString &folder);

// A result's message as a window shows it: its fault in the windows' words,
// else the core's own message.
template<typename R>
QString WindowMessage(const R &result)
{
    return result.fault == Fault::None ? result.message : BaseFolderMessage(result.fault, result.subject);
}

// Why the saved base folder could not be read, in the windows' words.
QString StartupReadMessage(const StartupRead &read);

} // namespace vantori
