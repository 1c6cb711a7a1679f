#include "windowsconsole.h"

#include <QTextStream>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace vantori {

WindowsConsoleDevice::WindowsConsoleDevice(void *console, QObject *parent)
    : QIODevice(parent)
    , m_console(console)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 WindowsConsoleDevice::readData(char * /*data*/, qint64 /*maxSize*/)
{
    return -1;
}

qint64 WindowsConsoleDevice::writeData(const char *data, qint64 size)
{
#ifdef Q_OS_WIN
    // A character cut between two writes is held by the decoder until its end comes.
    const QString text = m_decoder.decode(QByteArrayView(data, size));
    qsizetype done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min<qsizetype>(text.size() - done, 8192));
        if (WriteConsoleW(m_console, text.utf16() + done, piece, &written, nullptr) == 0 || written == 0) {
            setErrorString(qt_error_string(static_cast<int>(GetLastError())));
            return -1;
        }
        done += written;
    }
    return size;
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
    return -1;
#endif
}

#ifdef Q_OS_WIN
namespace {

HANDLE consoleOf(std::FILE *file)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) == 0)
        return nullptr;
    return handle;
}

// A handle the parent redirected (a file, a pipe) is kept as it is.
bool isRedirected(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

std::unique_ptr<QIODevice> UseConsoleFor(QTextStream &stream, std::FILE *file)
{
    const HANDLE console = consoleOf(file);
    if (console == nullptr)
        return nullptr;
    std::fflush(file);
    auto device = std::make_unique<WindowsConsoleDevice>(console);
    stream.setDevice(device.get());
    return device;
}

void AttachParentConsole()
{
    const bool outRedirected = isRedirected(STD_OUTPUT_HANDLE);
    const bool errRedirected = isRedirected(STD_ERROR_HANDLE);
    if ((outRedirected && errRedirected) || AttachConsole(ATTACH_PARENT_PROCESS) == 0)
        return;
    // NOLINTBEGIN(cert-err33-c): a console that cannot be opened leaves the stream as it was
    if (!outRedirected)
        static_cast<void>(std::freopen("CONOUT$", "w", stdout));
    if (!errRedirected)
        static_cast<void>(std::freopen("CONOUT$", "w", stderr));
    // NOLINTEND(cert-err33-c)
}
#else
std::unique_ptr<QIODevice> UseConsoleFor(QTextStream & /*stream*/, std::FILE * /*file*/)
{
    return nullptr;
}

void AttachParentConsole()
{}
#endif

} // namespace vantori
