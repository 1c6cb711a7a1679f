#include "commandline.h"
#include "programfolders.h"
#include "translations.h"
#include "vantoriversion.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The help, the reports and the errors speak the terminal's language.
    vantori::InstallTranslations(QLocale::system());
    QCoreApplication::setApplicationName(QStringLiteral("vantori-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTORI_VERSION));
    // The same folders as the windowed program: the ini folder beside the
    // executable, or the player's own settings and data folders when that
    // ini folder cannot be written.
    const vantori::ProgramFolders folders{vantori::ProgramFolder(), vantori::UserSettingsFolder(),
                                          vantori::UserDataFolder()};
    QTextStream out(stdout);
    QTextStream err(stderr);
    return vantori::FinishOutput(vantori::RunCommandLine(app.arguments(), folders, out, err), out, err);
}
