#include "lutrisgameconfig.h"

#include <QList>

namespace vantori {

namespace {

qsizetype indentOf(const QByteArray &line)
{
    qsizetype indent = 0;
    while (indent < line.size() && (line.at(indent) == ' ' || line.at(indent) == '\t'))
        ++indent;
    return indent;
}

bool isBlankOrComment(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    return text.isEmpty() || text.startsWith('#');
}

// The text of a single-quoted scalar, where '' stands for one quote.
QByteArray singleQuoted(const QByteArray &text)
{
    QByteArray value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text.at(i) != '\'') {
            value += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == '\'') {
            value += '\'';
            ++i;
        } else {
            return value;
        }
    }
    return {}; // never closed
}

QByteArray doubleQuoted(const QByteArray &text)
{
    QByteArray value;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '"')
            return value;
        if (c != '\\' || i + 1 >= text.size()) {
            value += c;
            continue;
        }
        const char escaped = text.at(++i);
        switch (escaped) {
        case 'n':
            value += '\n';
            break;
        case 't':
            value += '\t';
            break;
        case '\n': // an escaped line break joins the lines
            break;
        default:
            value += escaped;
        }
    }
    return {}; // never closed
}

// A plain scalar ends at a comment; YAML's null is no value.
QByteArray plain(const QByteArray &text)
{
    QByteArray value = text;
    const qsizetype comment = value.indexOf(" #");
    if (comment >= 0)
        value.truncate(comment);
    value = value.trimmed();
    if (value == "~" || value == "null" || value == "Null" || value == "NULL")
        return {};
    // Other constructs this reader does not follow: a block scalar, an
    // alias, an anchor, a tag, a flow collection.
    if (value.startsWith('|') || value.startsWith('>') || value.startsWith('*') || value.startsWith('&')
        || value.startsWith('!') || value.startsWith('{') || value.startsWith('['))
        return {};
    // Nor a nested mapping or a list in the key's place.
    if (value.contains(": ") || value.startsWith("- ") || value == "-")
        return {};
    return value;
}

// The scalar given as `first` (the text after the key's colon) and the
// lines folded under it.
QString scalar(const QByteArray &first, const QList<QByteArray> &folded)
{
    QByteArray text = first.trimmed();
    const bool doubleQuote = text.startsWith('"');
    for (const QByteArray &line : folded) {
        // In double quotes a backslash at the end of a line joins it to
        // the next one without a space.
        if (doubleQuote && text.endsWith('\\'))
            text += '\n' + line.trimmed();
        else
            text += ' ' + line.trimmed();
    }
    if (text.startsWith('\''))
        return QString::fromUtf8(singleQuoted(text));
    if (doubleQuote)
        return QString::fromUtf8(doubleQuoted(text));
    return QString::fromUtf8(plain(text));
}

// `line` as "key: rest" with the key at its indentation; false for
// anything else.
bool splitKey(const QByteArray &line, QByteArray *key, QByteArray *rest)
{
    const QByteArray text = line.trimmed();
    const qsizetype colon = text.indexOf(':');
    if (colon <= 0 || (colon + 1 < text.size() && text.at(colon + 1) != ' ' && text.at(colon + 1) != '\t'))
        return false;
    *key = text.left(colon);
    *rest = text.mid(colon + 1);
    return true;
}

} // namespace

LutrisGameConfig ReadLutrisGameConfig(const QByteArray &yml)
{
    LutrisGameConfig config;
    QList<QByteArray> lines = yml.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    bool inGame = false;
    qsizetype childIndent = -1; // the indentation of the game section's keys
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (isBlankOrComment(line))
            continue;
        const qsizetype indent = indentOf(line);
        QByteArray key;
        QByteArray rest;
        const bool isKey = splitKey(line, &key, &rest);
        if (indent == 0) {
            inGame = isKey && key == "game" && rest.trimmed().isEmpty();
            childIndent = -1;
            continue;
        }
        if (!inGame || !isKey)
            continue;
        if (childIndent < 0)
            childIndent = indent;
        if (indent != childIndent)
            continue;
        // The lines below, indented more deeply, continue the value.
        QList<QByteArray> folded;
        while (i + 1 < lines.size() && !isBlankOrComment(lines.at(i + 1)) && indentOf(lines.at(i + 1)) > indent)
            folded << lines.at(++i);
        if (key == "prefix")
            config.prefix = scalar(rest, folded);
        else if (key == "exe")
            config.exe = scalar(rest, folded);
    }
    return config;
}

} // namespace vantori
