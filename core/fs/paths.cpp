#include "paths.h"

namespace vantori {

QString PathSeparator()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\\");
#else
    return QStringLiteral("/");
#endif
}

QString JoinPath(const QString &folder, const QString &name)
{
    return folder + PathSeparator() + name;
}

} // namespace vantori
