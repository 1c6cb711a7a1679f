#pragma once

#include <QString>
#include <QStringList>

namespace vantori {

// Whether the folder can be listed now. When not, *reason (if given) says
// why in words a player can read: it does not exist, it is no folder, or
// the system's own reason such as "Permission denied".
bool CanListFolder(const QString &path, QString *reason = nullptr);

// "Cannot open the folder <native path>: <reason>."
QString FolderErrorMessage(const QString &path, const QString &reason);

// Sorts names the way the lists show them: without regard to case, names
// differing only in case in a fixed order.
void SortNames(QStringList &names);

// Qt's form of a folder: absolute, cleaned, '/' separators, no trailing
// separator except on a root.
QString CleanFolder(const QString &path);

} // namespace vantori
