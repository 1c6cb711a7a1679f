// Any bytes as a launcher's file: Steam's libraryfolders.vdf, a Lutris
// game's YAML, a Heroic game's JSON. Each reader must take them in one pass
// and name nothing the input does not hold; and any text, written into a
// well-formed file the way each launcher writes it, must read back as that
// text.
#include "heroicgameconfig.h"
#include "lutrisgameconfig.h"
#include "steamlibraryfolders.h"

#include <QJsonDocument>
#include <QJsonObject>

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

void checkRoundTrips(const QString &text)
{
    if (text.isEmpty())
        return;
    const QByteArray vdf = "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t" + vdfQuoted(text) + "\n\t}\n}\n";
    if (ReadSteamLibraryFolders(vdf) != QStringList{text})
        fail("a library path written by the vdf rules reads back as other text", text);

    // YAML's single quotes hold any text on one line; a NUL is not text.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && !text.contains(QChar(0))) {
        const QByteArray yml = "game:\n  prefix: " + yamlSingleQuoted(text) + "\nsystem: {}\n";
        if (ReadLutrisGameConfig(yml).prefix != text)
            fail("a single-quoted Lutris prefix reads back as other text", text);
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

    // The input's text as a path, the way a launcher would write it.
    checkRoundTrips(QString::fromUtf8(input));
    return 0;
}
