/*
 * Writes the base folder setting and hands back what a fresh read of the startup file yields,
 * leaving *inEffect untouched when either step fails.
 */
#include "basefolder.h"

#include "startupfile.h"

namespace vantori {

Result SaveBaseFolder(const QString &text, const QString &programFolder, QString *inEffect)
{
    Result written = WriteStartupFile(text, programFolder);
    if (!written.ok)
        return written;
    const StartupRead read = ReadStartupFile(programFolder);
    if (read.failed())
        return Result::failure(read.message);
    *inEffect = read.baseFolder;
    return Result::success();
}

} // namespace vantori
