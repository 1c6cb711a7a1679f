#include "windowsconsole.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <cstdio>
#endif

namespace vantori {

#ifdef Q_OS_WIN
namespace {

bool isConsole(DWORD which)
{
    DWORD mode = 0;
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

// A handle the parent redirected (a file, a pipe) is kept as it is.
bool isRedirected(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

Utf8ConsoleOutput::Utf8ConsoleOutput()
{
    if (!isConsole(STD_OUTPUT_HANDLE) && !isConsole(STD_ERROR_HANDLE))
        return;
    m_oldCodePage = GetConsoleOutputCP();
    if (m_oldCodePage == CP_UTF8 || SetConsoleOutputCP(CP_UTF8) == 0)
        m_oldCodePage = 0;
}

Utf8ConsoleOutput::~Utf8ConsoleOutput()
{
    if (m_oldCodePage != 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(m_oldCodePage);
    }
}

bool AttachParentConsole()
{
    const bool outRedirected = isRedirected(STD_OUTPUT_HANDLE);
    const bool errRedirected = isRedirected(STD_ERROR_HANDLE);
    if (outRedirected && errRedirected)
        return true;
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0)
        return outRedirected || errRedirected;
    // NOLINTBEGIN(cert-err33-c): a console that cannot be reopened leaves the stream as it was
    if (!outRedirected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errRedirected)
        std::freopen("CONOUT$", "w", stderr);
    // NOLINTEND(cert-err33-c)
    return true;
}
#else
Utf8ConsoleOutput::Utf8ConsoleOutput() = default;
Utf8ConsoleOutput::~Utf8ConsoleOutput() = default;

bool AttachParentConsole()
{
    return false;
}
#endif

} // namespace vantori
