#include "steamkeyvalues.h"

namespace vantori {

namespace {

// One token of the file: a brace, or a key or value (quoted or bare).
struct Token
{
    enum class Kind { End, Open, Close, Text };
    Kind kind = Kind::End;
    QByteArray text;
};

// Where reading has got to in the file.
struct Cursor
{
    const QByteArray &input;
    qsizetype pos = 0;

    bool atEnd() const { return pos >= input.size(); }
    char peek() const { return input.at(pos); }
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

void skipBlanksAndComments(Cursor &cursor)
{
    while (!cursor.atEnd()) {
        if (isBlank(cursor.peek())) {
            ++cursor.pos;
        } else if (cursor.input.mid(cursor.pos, 2) == "//") {
            const qsizetype end = cursor.input.indexOf('\n', cursor.pos);
            cursor.pos = end < 0 ? cursor.input.size() : end + 1;
        } else {
            return;
        }
    }
}

// A quoted text; one left open runs to the end of the input.
QByteArray quoted(Cursor &cursor)
{
    QByteArray text;
    ++cursor.pos;
    while (!cursor.atEnd()) {
        const char c = cursor.input.at(cursor.pos++);
        if (c == '"')
            break;
        if (c == '\\' && !cursor.atEnd()) {
            const char escaped = cursor.input.at(cursor.pos++);
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else {
            text += c;
        }
    }
    return text;
}

QByteArray bare(Cursor &cursor)
{
    const qsizetype start = cursor.pos;
    while (!cursor.atEnd()) {
        const char c = cursor.peek();
        if (isBlank(c) || c == '{' || c == '}' || c == '"')
            break;
        ++cursor.pos;
    }
    return cursor.input.mid(start, cursor.pos - start);
}

Token nextToken(Cursor &cursor)
{
    skipBlanksAndComments(cursor);
    if (cursor.atEnd())
        return {};
    const char c = cursor.peek();
    if (c == '{' || c == '}') {
        ++cursor.pos;
        return {c == '{' ? Token::Kind::Open : Token::Kind::Close, {}};
    }
    if (c == '"')
        return {Token::Kind::Text, quoted(cursor)};
    return {Token::Kind::Text, bare(cursor)};
}

// A platform condition after a value ("[$WIN32]") belongs to that value.
bool isCondition(const QByteArray &text)
{
    return text.startsWith('[') && text.endsWith(']');
}

} // namespace

void ReadSteamKeyValues(const QByteArray &text,
                        const std::function<void(int depth, const QByteArray &key, const QByteArray &value)> &take)
{
    Cursor cursor{text};
    int depth = 0;
    QByteArray key;
    bool haveKey = false;
    for (Token token = nextToken(cursor); token.kind != Token::Kind::End; token = nextToken(cursor)) {
        if (token.kind == Token::Kind::Open) {
            ++depth;
            haveKey = false;
        } else if (token.kind == Token::Kind::Close) {
            // A stray closing brace is junk; there is no level to leave.
            if (depth > 0)
                --depth;
            haveKey = false;
        } else if (!haveKey) {
            if (isCondition(token.text))
                continue;
            key = token.text;
            haveKey = true;
        } else {
            haveKey = false;
            take(depth, key, token.text);
        }
    }
}

} // namespace vantori
