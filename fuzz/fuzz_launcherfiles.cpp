// Any bytes as a launcher's file: Steam's libraryfolders.vdf, an app
// manifest and the binary shortcuts.vdf, a Lutris game's YAML, a Heroic
// game's JSON. Each reader must take them in one pass
// and name nothing the input does not hold; and any text, written into a
// well-formed file the way each launcher writes it, must read back as that
// text.
#include "heroicgameconfig.h"
#include "lutrisgameconfig.h"
#include "steamappnames.h"
#include "steamlibraryfolders.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace vantori;

namespace {

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "launcher file property broken: %s\n  text: \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// Nothing read is empty, or longer than the input's own text (an invalid
// byte may become a replacement character of three).
void checkBounded(const QStringList &texts, qsizetype inputSize, const char *what)
{
    for (const QString &text : texts) {
        if (text.isEmpty() || text.toUtf8().size() > inputSize * 3)
            fail(what, text);
    }
}

QByteArray vdfQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray yamlSingleQuoted(const QString &text)
{
    QByteArray quoted = text.toUtf8();
    quoted.replace('\'', "''");
    return '\'' + quoted + '\'';
}

// The characters a YAML file may hold as they are, a line break being none.
bool yamlPrintable(uint c)
{
    return c == 0x09 || (c >= 0x20 && c <= 0x7e) || (c >= 0xa0 && c <= 0xd7ff)
           || (c >= 0xe000 && c <= 0xfffd && c != 0xfeff && c != 0x2028 && c != 0x2029) || c >= 0x10000;
}

bool yamlPrintableOnOneLine(const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(), yamlPrintable);
}

// Any text in double quotes, with escapes for what cannot stand as it is,
// the way PyYAML writes it.
QByteArray yamlDoubleQuoted(const QString &text)
{
    QByteArray quoted("\"");
    for (const uint c : text.toUcs4()) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (yamlPrintable(c)) {
            const auto character = char32_t(c);
            quoted += QString::fromUcs4(&character, 1).toUtf8();
        } else if (c < 0x100) {
            quoted += "\\x" + QByteArray::number(uint(c), 16).rightJustified(2, '0');
        } else if (c < 0x10000) {
            quoted += "\\u" + QByteArray::number(uint(c), 16).rightJustified(4, '0');
        } else {
            quoted += "\\U" + QByteArray::number(uint(c), 16).rightJustified(8, '0');
        }
    }
    return quoted + '"';
}

// A shortcuts.vdf of one game added to Steam, named `name`.
QByteArray shortcutsWith(const QByteArray &name)
{
    QByteArray vdf("\0shortcuts\0\0"
                   "0\0\x02"
                   "appid\0\x10\x20\x30\xc0\x01"
                   "AppName\0",
                   34);
    vdf += name;
    vdf += QByteArray("\0\x01"
                      "Exe\0\"run.exe\"\0\0tags\0\x08\x08\x08\x08",
                      26);
    return vdf;
}

void checkRoundTrips(const QString &text)
{
    if (text.isEmpty())
        return;
    const QByteArray vdf = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t" + vdfQuoted(text) + "\n\t}\n}\n";
    if (ReadSteamLibraryFolders(vdf) != QStringList{text})
        fail("a library path written by the vdf rules reads back as other text", text);
    const QByteArray acf = "\"AppState\"\n{\n\t\"appid\"\t\t\"5\"\n\t\"name\"\t\t" + vdfQuoted(text) + "\n}\n";
    if (ReadSteamAppManifestName(acf) != text.trimmed())
        fail("an app's name written by the vdf rules reads back as other text", text);
    if (!text.contains(QChar(0))) {
        const QList<SteamShortcut> shortcuts = ReadSteamShortcuts(shortcutsWith(text.toUtf8()));
        const QString name = text.trimmed();
        const bool same = name.isEmpty() ? shortcuts.isEmpty()
                                         : shortcuts.size() == 1 && shortcuts.first().appId == 0xc0302010u
                                               && shortcuts.first().name == name;
        if (!same)
            fail("a game added to Steam reads back under another name or id", text);
    }

    // YAML's single quotes hold any printable text on one line, its double
    // quotes any text at all with escapes; a NUL is not text.
    if (!text.contains(QChar(0))) {
        if (yamlPrintableOnOneLine(text)) {
            const QByteArray yml = "game:\n  prefix: " + yamlSingleQuoted(text) + "\nsystem: {}\n";
            if (ReadLutrisGameConfig(yml).prefix != text)
                fail("a single-quoted Lutris prefix reads back as other text", text);
        }
        const QByteArray flow = "game: {exe: " + yamlDoubleQuoted(text) + ", prefix: /p}\n";
        const LutrisGameConfig game = ReadLutrisGameConfig(flow);
        if (game.exe != text || game.prefix != QStringLiteral("/p"))
            fail("a double-quoted Lutris program in a flow mapping reads back as other text", text);
    }

    QJsonObject game;
    game.insert(QStringLiteral("winePrefix"), text);
    QJsonObject file;
    file.insert(QStringLiteral("game"), game);
    if (ReadHeroicWinePrefixes(QJsonDocument(file).toJson()) != QStringList{text})
        fail("a Heroic prefix written as JSON reads back as other text", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Launcher files are read only up to 1 MiB.
    if (size > (1u << 20))
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    checkBounded(ReadSteamLibraryFolders(input), input.size(), "a library the vdf does not hold");
    const LutrisGameConfig lutris = ReadLutrisGameConfig(input);
    for (const QString &text : {lutris.prefix, lutris.exe}) {
        if (!text.isEmpty())
            checkBounded({text}, input.size(), "a Lutris value the file does not hold");
    }
    checkBounded(ReadHeroicWinePrefixes(input), input.size(), "a Heroic prefix the file does not hold");
    const QString appName = ReadSteamAppManifestName(input);
    if (!appName.isEmpty())
        checkBounded({appName}, input.size(), "an app's name the manifest does not hold");
    QStringList shortcutNames;
    for (const SteamShortcut &shortcut : ReadSteamShortcuts(input))
        shortcutNames << shortcut.name;
    checkBounded(shortcutNames, input.size(), "a shortcut's name the file does not hold");

    // The input's text as a path, the way a launcher would write it.
    checkRoundTrips(QString::fromUtf8(input));
    return 0;
}
