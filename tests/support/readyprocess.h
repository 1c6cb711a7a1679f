#pragma once

#include <QByteArray>
#include <QString>

class QProcess;

// The helper programs of the crash and race tests print a line once they
// have started and before they touch any file, so that a test can tell a
// process that never got going from one that did something.
//
// Under Debian 12's Wine 8.0 (64-bit), which comes without Wine's
// preloader, a process now and then dies before it runs any of its own
// code, whether it starts alone or with others: 3 of 1 900 starts of
// `wine vantori-cli.exe --version` here, one at a time or six at once,
// ended with status 1 and no output (none of 900 with the address space
// laid out without randomisation, `setarch -R`). Started by a Windows
// program, such a process gives "Process failed to start: Internal error."
// (Wine printed "failed to map the shared user data: c0000018"), or ends
// with status 0xC0000142 after "ws2_32.dll failed to initialize". It has
// done nothing, so it is started again.
constexpr int kReadyTries = 3;

// Waits until `process`, started already, has printed `line`; when it fails
// to start or ends before that, starts it again with the same program and
// arguments, up to kReadyTries starts in all. An empty string, or why it
// never got there. What it printed is added to *said; each start after the
// first adds one to *restarts.
QString WaitUntilReady(QProcess &process, const QByteArray &line, QByteArray *said, int *restarts);
