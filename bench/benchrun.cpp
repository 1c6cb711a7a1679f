/*
 * Lays out the folders under `work`, which must be set first, and keeps their paths for later
 * runs.
 */
#include "benchrun.h"

#include "benchdata.h"

#include <QDir>
#include <QFile>

namespace bench {

void Bench::prepareProgram()
{
    program = work + QStringLiteral("/program");
    base = work + QStringLiteral("/Tribes/base");
    start = work + QStringLiteral("/start");
    QDir().mkpath(program + QStringLiteral("/ini"));
    QDir().mkpath(base);
    QDir().mkpath(start);
    // Needs `base` set and the ini folder made, since writeFile() makes no folders.
    writeFile(program + QStringLiteral("/ini/startup.vtr"), '"' + QFile::encodeName(base) + "\"\r\n");
    for (const char *name : {"red.bmp", "green.bmp", "notes.txt"})
        writeFile(start + QLatin1Char('/') + QLatin1String(name), {});
}

} // namespace bench
