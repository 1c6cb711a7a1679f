#include "commandline.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantori::RunCommandLine(app.arguments(), out, err);
}
