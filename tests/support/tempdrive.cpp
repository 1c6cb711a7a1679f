/*
 * Gives a test a spare drive letter and lists the letters in use, from the system or from Wine's
 * prefix. TempDrive picks a letter missing from SystemDriveLetters(), defines it for the folder,
 * and takes it back in remove(), which its destructor also calls. An empty m_letter means nothing
 * is defined, so a second remove() does nothing. Outside Windows both lists are empty and the
 * object only holds an error.
 */
#include "tempdrive.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
QString LastError()
{
    return QStringLiteral("Windows error %1").arg(GetLastError());
}

bool UnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#endif

// Defines the first free letter from the end of the alphabet, where no
// disk or stick is given one, as `target`; the reason when it cannot.
QString DefineFreeLetter(const QString &target, QString *letter)
{
#ifdef Q_OS_WIN
    const QStringList used = SystemDriveLetters();
    // Tries Y: down to E:. With Y: and X: in use it takes W:.
    for (char16_t c = u'Y'; c > u'D' && letter->isEmpty(); --c) {
        const QString candidate = QString(QChar(c)) + QLatin1Char(':');
        if (!used.contains(candidate))
            *letter = candidate;
    }
    if (letter->isEmpty())
        return QStringLiteral("no drive letter is free");
    if (!DefineDosDeviceW(0, reinterpret_cast<const wchar_t *>(letter->utf16()),
                          reinterpret_cast<const wchar_t *>(target.utf16()))) {
        const QString error = QStringLiteral("DefineDosDevice(%1, %2): %3").arg(*letter, target, LastError());
        letter->clear();
        return error;
    }
    return {};
#else
    Q_UNUSED(target);
    Q_UNUSED(letter);
    return QStringLiteral("drive letters are Windows's");
#endif
}

} // namespace

// m_letter and m_target are declared before m_error, so both are constructed when
// DefineFreeLetter() fills the one and reads the other.
TempDrive::TempDrive(const QString &folder)
    : m_target(QDir::toNativeSeparators(folder))
    , m_error(DefineFreeLetter(m_target, &m_letter))
{}

TempDrive::~TempDrive()
{
    remove();
}

void TempDrive::remove()
{
#ifdef Q_OS_WIN
    if (m_letter.isEmpty())
        return;
    // The exact match needs the same target text as the definition, so that only this one is
    // removed.
    DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE,
                     reinterpret_cast<const wchar_t *>(m_letter.utf16()),
                     reinterpret_cast<const wchar_t *>(m_target.utf16()));
    m_letter.clear();
#endif
}

QStringList SystemDriveLetters()
{
    QStringList letters;
#ifdef Q_OS_WIN
    const DWORD mask = GetLogicalDrives();
    // Bit 0 is A:, so a mask of 0xC gives C: and D:.
    for (int bit = 0; bit < 26; ++bit) {
        if (mask & (DWORD(1) << bit))
            letters.append(QString(QChar(u'A' + bit)) + QLatin1Char(':'));
    }
#endif
    return letters;
}

QStringList WinePrefixDriveLetters()
{
    QStringList letters;
#ifdef Q_OS_WIN
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!UnderWine() || prefix.isEmpty())
        return letters;
    // Drive Z: is the Unix root; Wine shows the colon of "c:", which Windows
    // names cannot hold, as U+F03A.
    const QDir devices(QStringLiteral("Z:") + prefix + QStringLiteral("/dosdevices"));
    // QDir::System keeps links whose target is missing in the list.
    const QStringList names = devices.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // Exactly two characters, which passes c: but not the device link c:: or com1.
        const bool drive = name.size() == 2 && name.at(0).isLetter()
                           && (name.at(1) == QLatin1Char(':') || name.at(1) == QChar(0xf03a));
        if (drive)
            letters.append(name.at(0).toUpper() + QLatin1Char(':'));
    }
    letters.sort();
#endif
    return letters;
}
