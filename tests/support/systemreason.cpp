#include "systemreason.h"

#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace systemreason {

QString missingFile()
{
    const QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("missing")));
    if (file.open(QIODevice::ReadOnly))
        qFatal("systemreason: a file that should not exist opened");
    return file.errorString();
}

QString fileExists()
{
#ifdef Q_OS_WIN
    // The program gives a copy its name with a move that never replaces,
    // refused there with this code, which QFile's words do not match.
    return qt_error_string(ERROR_ALREADY_EXISTS);
#else
    const QTemporaryDir dir;
    QFile taken(dir.filePath(QStringLiteral("taken")));
    if (!taken.open(QIODevice::WriteOnly))
        qFatal("systemreason: could not make a file in %s", qPrintable(dir.path()));
    taken.close();
    QFile again(taken.fileName());
    if (again.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        qFatal("systemreason: a taken name was opened as a new file");
    return again.errorString();
#endif
}

} // namespace systemreason
