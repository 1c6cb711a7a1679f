#include "commandline.h"
#include "programfolders.h"
#include "vantoriversion.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    // The same folders as the windowed program: the ini folder beside the
    // executable, or the player's own settings folder when that ini folder
    // cannot be written.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder()};
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantori::RunCommandLine(app.arguments(), folders, out, err);
}
