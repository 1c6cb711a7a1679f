/*
 * Handles paths as text alone: nothing here asks the file system whether a path exists.
 */
#include "paths.h"

#include <QDir>
#include <QRegularExpression>

namespace vantori {

QString PathSeparator()
{
    return QStringLiteral("/");
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder + PathSeparator() + name;
}

bool IsWindowsPath(const QString &text)
{
#ifdef Q_OS_WIN
    Q_UNUSED(text);
    return false;
#else
    // After the colon must come a slash, a backslash or the end: "C:" and "C:/x" match, "C:x" does
    // not.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:([\\\\/]|$)"));
    return drive.match(text).hasMatch();
#endif
}

QString PathForMessage(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace vantori
