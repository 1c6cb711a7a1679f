#pragma once

#include <QString>

// The system's own words for a failure, as Qt hands them on to the program:
// "No such file or directory" on Linux, "File not found." on Windows. Tests
// expect these, not one platform's text.
namespace systemreason {

// What opening a file that does not exist gives.
QString missingFile();

// What creating a new file under a name that is taken gives, as the
// program does it.
QString fileExists();

} // namespace systemreason
