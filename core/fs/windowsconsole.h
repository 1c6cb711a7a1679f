#pragma once

namespace vantori {

// A Windows console shows what the programs write in its own code page
// (850 or 1252 in Western Europe), not in the UTF-8 they write: this switches
// the console to UTF-8 while it lives and puts the code page back after, so
// that German and French come out whole. Does nothing where stdout is not a
// console, and on other systems.
class Utf8ConsoleOutput
{
public:
    Utf8ConsoleOutput();
    ~Utf8ConsoleOutput();
    Utf8ConsoleOutput(const Utf8ConsoleOutput &) = delete;
    Utf8ConsoleOutput &operator=(const Utf8ConsoleOutput &) = delete;

private:
    unsigned m_oldCodePage = 0;
};

// A window program has no console of its own: this attaches to the one it
// was started from, if any, and points stdout and stderr at it where they
// are not redirected already, so that --help and --version reach it. True
// when there is one. Does nothing (false) on other systems.
bool AttachParentConsole();

} // namespace vantori
