#include "fixture.h"
#include "gamesearch.h"
#include "windowsgameplaces.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace vantori;

namespace {

const QString kSteamKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam");
const QString kSteamPath = QStringLiteral("SteamPath");

// An installation of the game in `folder`: its Tribes.exe and its base folder.
void makeTribes(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/base")));
    fixture::writeFile(folder + QStringLiteral("/Tribes.exe"), "MZ");
}

bool foundBase(const FoundInstalls &installs, const QString &base, FoundInstall::Origin origin)
{
    for (const FoundInstall &install : installs) {
        if (install.origin == origin
            && QDir::cleanPath(QDir::fromNativeSeparators(install.baseFolder))
                       .compare(QDir::cleanPath(base), Qt::CaseInsensitive)
                   == 0)
            return true;
    }
    return false;
}

// The first drive letter that names no drive, or none.
QString freeDriveLetter()
{
    const DWORD used = GetLogicalDrives();
    for (int i = 25; i >= 3; --i) {
        if ((used & (DWORD{1} << i)) == 0)
            return QString(QChar(u'A' + i)) + QStringLiteral(":");
    }
    return {};
}

const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// Wine's own functions, present only when the test runs under Wine.
using WineGetUnixFileName = char *(__cdecl *)(const wchar_t *);
WineGetUnixFileName wineUnixFileName()
{
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") == nullptr)
        return nullptr;
    return reinterpret_cast<WineGetUnixFileName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
}

QString unixFileName(WineGetUnixFileName toUnix, const QString &path)
{
    char *name = toUnix(wide(QDir::toNativeSeparators(path)));
    if (name == nullptr)
        return {};
    const QString unix = QString::fromLocal8Bit(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// Starts the unix program `program` (under Wine, through drive Z:); Wine
// gives no handle that tells when it ends, so callers wait for its effect.
bool startUnix(const QString &program, const QStringList &arguments)
{
    const QString application = QDir::toNativeSeparators(QStringLiteral("Z:") + program);
    QString commandLine = program;
    for (const QString &argument : arguments)
        commandLine += QStringLiteral(" \"%1\"").arg(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(wide(application), reinterpret_cast<wchar_t *>(commandLine.data()), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

} // namespace

// The game search's Windows places: the fixed drives and the Steam
// libraries Steam's folder in the registry leads to. They change the
// user's registry and drive letters for the test's run, and put both back.
class TestWindowsGameSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void steamFromRegistry_data();
    void steamFromRegistry();
    void substitutedDriveSearched();

private:
    QTemporaryDir m_dir;
    QVariant m_oldSteamPath;
    QString m_drive;
    QString m_wineDriveLink;
};

void TestWindowsGameSearch::init()
{
    QVERIFY(m_dir.isValid());
    m_oldSteamPath = QSettings(kSteamKey, QSettings::NativeFormat).value(kSteamPath);
}

void TestWindowsGameSearch::cleanup()
{
    QSettings registry(kSteamKey, QSettings::NativeFormat);
    if (m_oldSteamPath.isValid())
        registry.setValue(kSteamPath, m_oldSteamPath);
    else
        registry.remove(kSteamPath);
    if (!m_wineDriveLink.isEmpty()) {
        startUnix(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("rm -f '%1'").arg(m_wineDriveLink)});
        QTRY_VERIFY(!FixedDriveRoots().contains(m_drive));
    } else if (!m_drive.isEmpty())
        DefineDosDeviceW(DDD_REMOVE_DEFINITION, wide(m_drive), nullptr);
    m_drive.clear();
    m_wineDriveLink.clear();
}

void TestWindowsGameSearch::steamFromRegistry_data()
{
    QTest::addColumn<bool>("asSteamWritesIt");
    // Steam itself writes "c:/program files (x86)/steam".
    QTest::newRow("lower case, forward slashes") << true;
    QTest::newRow("native") << false;
}

// Steam's folder from the registry, then a second library its
// libraryfolders.vdf names, with the game in the second one.
void TestWindowsGameSearch::steamFromRegistry()
{
    QFETCH(bool, asSteamWritesIt);
    const QString steam = m_dir.filePath(QStringLiteral("Steam"));
    const QString library = m_dir.filePath(QStringLiteral("SteamLibrary"));
    QVERIFY(QDir().mkpath(steam + QStringLiteral("/steamapps")));
    QString escaped = QDir::toNativeSeparators(library);
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    fixture::writeFile(
        steam + QStringLiteral("/steamapps/libraryfolders.vdf"),
        QStringLiteral("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"%1\"\n\t}\n}\n").arg(escaped).toUtf8());
    const QString game = library + QStringLiteral("/steamapps/common/Tribes");
    makeTribes(game);

    const QString recorded = asSteamWritesIt ? steam.toLower() : QDir::toNativeSeparators(steam);
    QSettings(kSteamKey, QSettings::NativeFormat).setValue(kSteamPath, recorded);

    const QStringList folders = SteamFoldersFromRegistry();
    QVERIFY2(folders.contains(QDir::toNativeSeparators(steam), Qt::CaseInsensitive), qPrintable(folders.join(u',')));
    const GameSearchPlaces places = DefaultGameSearchPlaces();
    QVERIFY(places.steamFolders.contains(QDir::toNativeSeparators(steam), Qt::CaseInsensitive));
    const FoundInstalls installs = FindTribesInstalls(places);
    QVERIFY2(foundBase(installs, game + QStringLiteral("/base"), FoundInstall::Origin::Steam),
             qPrintable(QStringLiteral("%1 installs found, none in %2").arg(installs.size()).arg(game)));
}

// A folder given a drive letter of its own is a fixed drive, searched at
// its root: X:\Dynamix\Tribes. Windows gives it one as subst does; Wine
// takes its drives from the links in the prefix's dosdevices folder only
// (DefineDosDevice's are not drives there), so there the test adds a link,
// as winecfg would.
void TestWindowsGameSearch::substitutedDriveSearched()
{
    const QString letter = freeDriveLetter();
    if (letter.isEmpty())
        QSKIP("every drive letter is taken");
    const QString root = m_dir.filePath(QStringLiteral("drive"));
    makeTribes(root + QStringLiteral("/Dynamix/Tribes"));
    if (const WineGetUnixFileName toUnix = wineUnixFileName()) {
        // "C:\" is dosdevices/c: of the prefix, as Wine names it.
        const QString dosDevices = QFileInfo(QDir::cleanPath(unixFileName(toUnix, QStringLiteral("C:\\")))).path();
        const QString target = unixFileName(toUnix, root);
        QVERIFY2(dosDevices.endsWith(QStringLiteral("/dosdevices")) && !target.isEmpty(), qPrintable(dosDevices));
        m_wineDriveLink = dosDevices + QLatin1Char('/') + letter.toLower();
        QVERIFY2(startUnix(QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("ln -s '%1' '%2'").arg(target, m_wineDriveLink)}),
                 "could not run sh through drive Z: to add the drive");
    } else if (!DefineDosDeviceW(0, wide(letter), wide(QDir::toNativeSeparators(root)))) {
        QFAIL(qPrintable(QStringLiteral("DefineDosDevice %1 failed: error %2").arg(letter).arg(GetLastError())));
    }
    m_drive = letter;

    QTRY_VERIFY2(FixedDriveRoots().contains(letter), qPrintable(FixedDriveRoots().join(u',')));
    const QStringList drives = FixedDriveRoots();
    QVERIFY(!drives.contains(QStringLiteral("A:")));
    const FoundInstalls installs = FindTribesInstalls(DefaultGameSearchPlaces());
    QVERIFY2(foundBase(installs, letter + QStringLiteral("/Dynamix/Tribes/base"), FoundInstall::Origin::Drive),
             qPrintable(QStringLiteral("%1 installs found, none on %2").arg(installs.size()).arg(letter)));
}

QTEST_GUILESS_MAIN(TestWindowsGameSearch)
#include "tst_windowsgamesearch.moc"
