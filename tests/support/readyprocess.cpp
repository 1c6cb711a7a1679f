/*
 * Waits until a started process has said a given line, and starts it again when it fails.
 * WaitUntilReady decides on the tries, while waitForLine watches one start and returns the reason
 * as text, empty for success. Both gather output in the caller's *said, which a restart empties.
 */
#include "readyprocess.h"

#include <QProcess>

namespace {

// Longer than any start, even of a loaded machine under Wine.
constexpr int kStartMs = 60000;

// One start's wait: an empty string once `line` is there, else why not.
QString waitForLine(QProcess &process, const QByteArray &line, QByteArray *said)
{
    if (!process.waitForStarted(kStartMs))
        return process.errorString();
    while (!said->contains(line)) {
        if (!process.waitForReadyRead(kStartMs)) {
            const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(0);
            if (!ended) {
                process.kill();
                process.waitForFinished();
                return QStringLiteral("it did not say \"%1\" within %2 s")
                    .arg(QString::fromLatin1(line))
                    .arg(kStartMs / 1000);
            }
            // Hex of the unsigned value, so that -1073741502 reads c0000142, the usual form of a
            // Windows status.
            return QStringLiteral("it ended before it said \"%1\", with status %2: %3")
                .arg(QString::fromLatin1(line), QString::number(uint(process.exitCode()), 16),
                     QString::fromLocal8Bit(process.readAllStandardError()));
        }
        *said += process.readAllStandardOutput();
    }
    return {};
}

} // namespace

QString WaitUntilReady(QProcess &process, const QByteArray &line, QByteArray *said, int *restarts)
{
    QString why = waitForLine(process, line, said);
    // tries counts the starts already made, the caller's included, so 3 allows two restarts.
    for (int tries = 1; !why.isEmpty() && tries < kReadyTries; ++tries) {
        ++*restarts;
        said->clear();
        process.start();
        why = waitForLine(process, line, said);
    }
    return why;
}
