// Writes the desktop entry and the AppStream metadata with their German and
// French texts, taken from the programs' own translation files, so that
// the menu, the software centres and the windows speak alike:
//
//   translatedesktop desktop|metainfo TEMPLATE OUTPUT LANGUAGE=TS...
//
// A desktop entry's Name, GenericName, Comment and Keywords get a
// Key[language]= line each; in the metadata every one-line name, summary,
// p, li, caption and keyword element gets a copy with xml:lang. Each such
// text must be in the translation files' DesktopEntry context (lupdate
// takes it from desktoptexts.h): a text that is not fails, so that none is
// ever left English by mistake. One that is not yet translated is left out.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

// The finished translations of one language, by English text; an
// unfinished one maps to an empty text.
using Translations = QHash<QString, QString>;

struct Language
{
    QString code;
    Translations texts;
};

void say(const QString &text)
{
    std::fprintf(stderr, "translatedesktop: %s\n", qPrintable(text));
}

std::optional<Translations> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    Translations texts;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && context == QLatin1String("DesktopEntry")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            texts.insert(source, finished ? text : QString());
        }
    }
    if (xml.hasError()) {
        say(QStringLiteral("%1: %2").arg(path, xml.errorString()));
        return std::nullopt;
    }
    return texts;
}

QString xmlUnescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The translated lines to put after a line whose text is `english`, made
// by `line` from a language and its text; false when a text is no
// translator's.
bool translatedLines(const QString &english, const QList<Language> &languages,
                     const std::function<QString(const QString &, const QString &)> &line, QStringList *out)
{
    for (const Language &language : languages) {
        const auto found = language.texts.constFind(english);
        if (found == language.texts.cend()) {
            say(QStringLiteral("\"%1\" is not among the texts to translate (packaging/desktop/desktoptexts.h)")
                    .arg(english));
            return false;
        }
        if (!found->isEmpty())
            *out << line(language.code, *found);
    }
    return true;
}

bool translate(const QString &kind, const QStringList &lines, const QList<Language> &languages, QStringList *out)
{
    static const QRegularExpression desktopKey(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    static const QRegularExpression metainfoElement(
        QStringLiteral("^(\\s*)<(name|summary|p|li|caption|keyword)>(.*)</\\2>\\s*$"));
    for (const QString &line : lines) {
        *out << line;
        if (kind == QLatin1String("desktop")) {
            const QRegularExpressionMatch match = desktopKey.match(line);
            if (match.hasMatch()
                && !translatedLines(match.captured(2), languages,
                                    [&](const QString &code, const QString &text) {
                                        return QStringLiteral("%1[%2]=%3").arg(match.captured(1), code, text);
                                    },
                                    out))
                return false;
        } else {
            const QRegularExpressionMatch match = metainfoElement.match(line);
            if (match.hasMatch()
                && !translatedLines(xmlUnescaped(match.captured(3)), languages,
                                    [&](const QString &code, const QString &text) {
                                        return QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                                            .arg(match.captured(1), match.captured(2), code, xmlEscaped(text));
                                    },
                                    out))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4
        || (arguments.at(1) != QLatin1String("desktop") && arguments.at(1) != QLatin1String("metainfo"))) {
        say(QStringLiteral("usage: translatedesktop desktop|metainfo TEMPLATE OUTPUT LANGUAGE=TS..."));
        return 2;
    }
    QList<Language> languages;
    for (const QString &argument : arguments.mid(4)) {
        const std::optional<Translations> texts = readTs(argument.section(QLatin1Char('='), 1));
        if (!texts)
            return 1;
        languages.append({argument.section(QLatin1Char('='), 0, 0), *texts});
    }
    QFile in(arguments.at(2));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        say(QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString()));
        return 1;
    }
    QStringList lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList out;
    if (!translate(arguments.at(1), lines, languages, &out)) {
        say(QStringLiteral("in %1").arg(in.fileName()));
        return 1;
    }
    QFile file(arguments.at(3));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 || !file.flush()) {
        say(QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString()));
        return 1;
    }
    return 0;
}
