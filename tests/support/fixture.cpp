/*
 * Writes, reads and lists test files; a failed write ends the program, a failed open for reading
 * gives empty bytes.
 */
#include "fixture.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace fixture {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray pattern(char tag, qsizetype size)
{
    QByteArray bytes(size, tag);
    // Every 251st byte holds its block's index: with 600 bytes, positions 0, 251 and 502 hold 0, 1
    // and 2, the rest `tag`.
    for (qsizetype i = 0; i < size; i += 251)
        bytes[i] = static_cast<char>(i / 251);
    return bytes;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool isRoot()
{
#ifdef Q_OS_UNIX
    // The effective user counts, since permission checks go by it.
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace fixture
