// Installs two bitmaps in turn, for ever, until it is killed; the crash test
// kills it at varied moments and then inspects the crosshair file. It says
// "started" before its first install, so that the moments count from there
// and not from a process start that takes long under Wine, and "installed"
// once the first install is complete.
#include "crosshair.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: install_loop SOURCE_FOLDER FIRST SECOND BASE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    const vantori::ProgramFolders folders{args.at(5), QString()};
    std::printf("started\n");
    std::fflush(stdout);
    for (unsigned long round = 0;; ++round) {
        const QString &name = round % 2 == 0 ? args.at(2) : args.at(3);
        const auto result = vantori::InstallThisCrosshair(args.at(1), name, args.at(4), folders);
        if (!result.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(result.message));
            return 1;
        }
        if (round == 0) {
            std::printf("installed\n");
            std::fflush(stdout);
        }
    }
}
