#include "windowsgameplaces.h"

#include <QDir>

#include <windows.h>

namespace vantori {

QStringList FixedDriveRoots()
{
    // Every letter is asked rather than those GetLogicalDrives gives: under
    // Wine that list is the one of the session's start, and a drive added
    // since (winecfg, a link in dosdevices) would be missed. A letter with
    // no drive answers DRIVE_NO_ROOT_DIR.
    QStringList roots;
    for (int i = 0; i < 26; ++i) {
        const QString root = QString(QChar(u'A' + i)) + QStringLiteral(":");
        const QString withSlash = root + QStringLiteral("\\");
        if (GetDriveTypeW(reinterpret_cast<const wchar_t *>(withSlash.utf16())) == DRIVE_FIXED)
            roots << root;
    }
    return roots;
}

namespace {

// A string value of the registry, read only: QSettings would create the
// key it was given when it is missing, leaving an empty Valve key behind
// on every machine without Steam.
QString registryString(HKEY root, const wchar_t *key, const wchar_t *name)
{
    DWORD bytes = 0;
    if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS || bytes == 0)
        return {};
    QString value(static_cast<qsizetype>(bytes / sizeof(wchar_t)), Qt::Uninitialized);
    if (RegGetValueW(root, key, name, RRF_RT_REG_SZ, nullptr, value.data(), &bytes) != ERROR_SUCCESS)
        return {};
    // The size counts the terminating null.
    value.truncate(static_cast<qsizetype>(bytes / sizeof(wchar_t)));
    while (value.endsWith(QChar(u'\0')))
        value.chop(1);
    return value;
}

} // namespace

QStringList SteamFoldersFromRegistry()
{
    QStringList folders;
    const auto add = [&folders](HKEY root, const wchar_t *key, const wchar_t *name) {
        // Steam writes it in lower case with forward slashes ("c:/program files (x86)/steam").
        const QString recorded = registryString(root, key, name);
        if (recorded.isEmpty())
            return;
        const QString folder = QDir::toNativeSeparators(QDir::cleanPath(recorded));
        if (QDir::isAbsolutePath(folder) && !folders.contains(folder, Qt::CaseInsensitive))
            folders << folder;
    };
    add(HKEY_CURRENT_USER, L"Software\\Valve\\Steam", L"SteamPath");
    add(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Valve\\Steam", L"InstallPath");
    add(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", L"InstallPath");
    return folders;
}

} // namespace vantori
