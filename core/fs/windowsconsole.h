#pragma once

#include <QIODevice>
#include <QStringDecoder>

#include <cstdio>
#include <memory>

class QTextStream;

namespace vantori {

// Text for a Windows console, written as UTF-16 with WriteConsoleW: bytes
// written to a console are read in its code page (850 or 1252 in Western
// Europe; Wine's console keeps its first one whatever the program asks), so
// German and French would come out garbled. Takes the UTF-8 that
// QTextStream writes, in pieces of any size.
class WindowsConsoleDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit WindowsConsoleDevice(void *console, QObject *parent = nullptr);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void *m_console;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// Points `stream` at a WindowsConsoleDevice when `file` (stdout, stderr) is
// a Windows console, leaving it on the file otherwise (a pipe, a file, any
// other system). The device returned lives as long as the stream uses it.
std::unique_ptr<QIODevice> UseConsoleFor(QTextStream &stream, std::FILE *file);

// A window program has no console of its own: this attaches to the one it
// was started from, if any, and points stdout and stderr at it where they
// are not redirected already, so that --help and --version reach it. Does
// nothing on other systems.
void AttachParentConsole();

} // namespace vantori
