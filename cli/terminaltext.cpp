/*
 * Rewrites characters that could steer a terminal or mislead its reader as visible escapes.
 * ForTerminal finds the characters with needsEscape and replaces each through escape, leaving the
 * others as they are.
 */
#include "terminaltext.h"

namespace vantori {

namespace {

// Where the core puts a name's bytes that are not UTF-8 (see safefile.h).
constexpr char16_t kRawByteFirst = 0xDC80;
constexpr char16_t kRawByteLast = 0xDCFF;

// These characters change the direction in which text is shown, so a name could appear in another
// order than it is stored.
bool isBidiControl(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || isBidiControl(c)
           || (c >= kRawByteFirst && c <= kRawByteLast);
}

QString hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString escape(char16_t c)
{
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    // Gives back the original byte: 0xDCE9 minus 0xDC80 plus 0x80 is 0xE9, shown as \xe9.
    if (c >= kRawByteFirst && c <= kRawByteLast)
        return QStringLiteral("\\x") + hex(c - kRawByteFirst + 0x80, 2);
    if (c <= 0x7F)
        return QStringLiteral("\\x") + hex(c, 2);
    return QStringLiteral("\\u") + hex(c, 4);
}

} // namespace

QString ForTerminal(const QString &text)
{
    // Text with nothing to escape is returned as it came, without building a copy character by
    // character.
    qsizetype first = 0;
    while (first < text.size() && !needsEscape(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;
    QString shown = text.left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (needsEscape(c))
            shown += escape(c);
        else
            shown += text.at(i);
    }
    return shown;
}

} // namespace vantori
