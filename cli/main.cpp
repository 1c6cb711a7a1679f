#include "commandline.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    // The same setting as the windowed program: the config folder when no
    // writable ini folder is beside the executable.
    vantori::SetStartupFallbackFolder(vantori::UserConfigFolder());
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantori::RunCommandLine(app.arguments(), out, err);
}
