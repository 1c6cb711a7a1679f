#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small file helpers shared by the tests, the benchmarks and the fuzz seeds;
// a write that fails aborts the program.
namespace fixture {

void writeFile(const QString &path, const QByteArray &content);
QByteArray readFile(const QString &path);
// Distinct, recognisable content of a given size.
QByteArray pattern(char tag, qsizetype size);
// Names in a folder, hidden ones included, sorted.
QStringList entries(const QString &folder);
// How many descriptors of this process are open on a file that was at
// `path` (absolute) and has lost its last name; 0 where /proc is missing.
int heldDeletedFiles(const QString &path);
bool isRoot();
// Removes `path` and all it holds, each entry by its name's own bytes:
// QTemporaryDir removes by decoded names and leaves behind those that are
// not in the file name encoding (a Latin-1 "caf\xe9" on a UTF-8 system).
void removeTree(const QString &path);

} // namespace fixture
