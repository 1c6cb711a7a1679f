// Runs vantori-cli's commands one after another, each when told to: it says
// "ready" once started, then reads one command a line from its standard
// input (the arguments, separated by tabs), runs it as vantori-cli does and
// answers "done STATUS MESSAGE", MESSAGE being what vantori-cli would have
// written to its standard error, on one line. The race test keeps several
// of these waiting and hands each its command at one instant, so that the
// operations, not the process starts (slow and uneven under Wine), race.
#include "commandline.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The folders vantori-cli takes: this copy's own, and the player's.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder(),
                                          vantori::UserDataFolder()};
    std::printf("ready\n");
    std::fflush(stdout);
    std::vector<char> buffer(size_t(64) * 1024);
    while (std::fgets(buffer.data(), int(buffer.size()), stdin) != nullptr) {
        const QByteArray line = QByteArray(buffer.data()).trimmed();
        if (line.isEmpty())
            break;
        QString said;
        QString failures;
        QTextStream out(&said);
        QTextStream err(&failures);
        const QStringList arguments = QStringList{QCoreApplication::applicationFilePath()}
                                      + QString::fromUtf8(line).split(QLatin1Char('\t'));
        const int status = vantori::FinishOutput(vantori::RunCommandLine(arguments, folders, out, err), out, err);
        err.flush();
        std::printf("done %d %s\n", status, failures.simplified().toUtf8().constData());
        std::fflush(stdout);
    }
    return 0;
}
