/*
 * Points the user's registry folders elsewhere and puts them back at the end. move() reads the old
 * value, writes the new one and only then adds the old to m_saved, which the destructor goes
 * through. A failed move() therefore leaves nothing to undo.
 */
#include "usershellfolders.h"

#include <QDir>

#include <windows.h>

namespace {

const wchar_t *const kKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

} // namespace

bool UserShellFolders::move(const QString &name, const QString &folder)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    Saved saved;
    saved.name = name;
    DWORD bytes = 0;
    // The first query has no buffer and gives type and size; the second reads the data. A missing
    // value leaves existed false and is deleted at the end.
    if (RegQueryValueExW(key, wide(name), nullptr, &saved.type, nullptr, &bytes) == ERROR_SUCCESS) {
        saved.data.resize(bytes);
        saved.existed = RegQueryValueExW(key, wide(name), nullptr, &saved.type,
                                         reinterpret_cast<BYTE *>(saved.data.data()), &bytes)
                        == ERROR_SUCCESS;
    }
    const QString native = QDir::toNativeSeparators(folder);
    // The length is in bytes and counts the closing null.
    const bool written = RegSetValueExW(key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE *>(native.utf16()),
                                        DWORD((native.size() + 1) * sizeof(wchar_t)))
                         == ERROR_SUCCESS;
    // Newest first: after moves from A to B to C, the destructor writes B, then A.
    if (written)
        m_saved.prepend(saved);
    RegCloseKey(key);
    return written;
}

UserShellFolders::~UserShellFolders()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    for (const Saved &saved : std::as_const(m_saved)) {
        if (saved.existed)
            RegSetValueExW(key, wide(saved.name), 0, saved.type, reinterpret_cast<const BYTE *>(saved.data.constData()),
                           DWORD(saved.data.size()));
        else
            RegDeleteValueW(key, wide(saved.name));
    }
    RegCloseKey(key);
}
