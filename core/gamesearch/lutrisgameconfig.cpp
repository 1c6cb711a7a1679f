#include "lutrisgameconfig.h"

#include <QHash>

#include <yaml.h>

#include <vector>

namespace vantori {

namespace {

// The game section lies two mappings deep; anything nested far deeper is
// no Lutris file, and is not followed.
constexpr std::size_t kMaxDepth = 64;

// A collection open around the current node: for a mapping, whether the
// next node is a key, and the key of the value that follows.
struct Open
{
    bool mapping = false;
    bool atKey = true;
    QByteArray key;
    bool keyIsText = false;
};

// libyaml's event is a C union tagged by its type: read only through these,
// each for the type it is called for.
// NOLINTBEGIN(cppcoreguidelines-pro-type-union-access)
const auto &scalarOf(const yaml_event_t &event)
{
    return event.data.scalar;
}

const unsigned char *aliasAnchorOf(const yaml_event_t &event)
{
    return event.data.alias.anchor;
}
// NOLINTEND(cppcoreguidelines-pro-type-union-access)

QByteArray text(const yaml_event_t &event)
{
    const auto &scalar = scalarOf(event);
    return QByteArray(reinterpret_cast<const char *>(scalar.value), qsizetype(scalar.length));
}

// A plain scalar YAML takes for null names nothing (a quoted one is text).
bool isNull(const yaml_event_t &event)
{
    if (scalarOf(event).style != YAML_PLAIN_SCALAR_STYLE || scalarOf(event).tag)
        return false;
    const QByteArray value = text(event);
    return value.isEmpty() || value == "~" || value == "null" || value == "Null" || value == "NULL";
}

QByteArray anchorOf(const unsigned char *anchor)
{
    return anchor ? QByteArray(reinterpret_cast<const char *>(anchor)) : QByteArray();
}

class Reader
{
public:
    // Takes one event; false once the document is over or no longer worth reading.
    bool take(const yaml_event_t &event);

    LutrisGameConfig config;

private:
    // Where the node that starts now goes: true when it is the value of
    // `key` in the game mapping.
    bool inGame() const
    {
        return m_open.size() == 2 && m_open[0].mapping && m_open[0].keyIsText && m_open[0].key == "game"
               && m_open[1].mapping;
    }
    void scalar(const QByteArray &value, bool isText);
    void collection(bool mapping);
    void close();

    std::vector<Open> m_open;
    QHash<QByteArray, QByteArray> m_anchored; // the scalars an anchor names
};

void Reader::scalar(const QByteArray &value, bool isText)
{
    if (m_open.empty() || !m_open.back().mapping)
        return;
    Open &open = m_open.back();
    if (open.atKey) {
        open.key = value;
        open.keyIsText = isText;
        open.atKey = false;
        return;
    }
    open.atKey = true;
    if (!inGame() || !open.keyIsText)
        return;
    const QString read = isText ? QString::fromUtf8(value) : QString();
    if (open.key == "prefix")
        config.prefix = read;
    else if (open.key == "exe")
        config.exe = read;
}

void Reader::collection(bool mapping)
{
    if (!m_open.empty() && m_open.back().mapping) {
        Open &parent = m_open.back();
        if (parent.atKey) {
            parent.keyIsText = false; // a collection as a key
            parent.atKey = false;
        } else {
            // A value that is no text: a key named before it no longer counts.
            scalar({}, false);
        }
    }
    Open open;
    open.mapping = mapping;
    m_open.push_back(open);
    // A second game section replaces the first, as it does for Lutris.
    if (inGame())
        config = {};
}

void Reader::close()
{
    if (!m_open.empty())
        m_open.pop_back();
}

bool Reader::take(const yaml_event_t &event)
{
    switch (event.type) {
    case YAML_SCALAR_EVENT: {
        const bool null = isNull(event);
        const QByteArray value = null ? QByteArray() : text(event);
        if (scalarOf(event).anchor && !null)
            m_anchored.insert(anchorOf(scalarOf(event).anchor), value);
        scalar(value, !null);
        return true;
    }
    case YAML_ALIAS_EVENT: {
        const auto found = m_anchored.constFind(anchorOf(aliasAnchorOf(event)));
        if (found == m_anchored.cend())
            scalar({}, false);
        else
            scalar(*found, true);
        return true;
    }
    case YAML_MAPPING_START_EVENT:
    case YAML_SEQUENCE_START_EVENT:
        collection(event.type == YAML_MAPPING_START_EVENT);
        return m_open.size() <= kMaxDepth;
    case YAML_MAPPING_END_EVENT:
    case YAML_SEQUENCE_END_EVENT:
        close();
        return true;
    case YAML_DOCUMENT_END_EVENT:
    case YAML_STREAM_END_EVENT:
        return false;
    default:
        return true;
    }
}

// Feeds the events of `yml` to `reader` up to the end of the first document
// or the first error. Where a character YAML does not allow stops it, the
// offset of that character; else -1.
qsizetype readEvents(const QByteArray &yml, Reader &reader)
{
    yaml_parser_t parser;
    if (!yaml_parser_initialize(&parser))
        return -1;
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char *>(yml.constData()),
                                 std::size_t(yml.size()));
    qsizetype badCharacter = -1;
    for (bool more = true; more;) {
        yaml_event_t event;
        if (!yaml_parser_parse(&parser, &event)) {
            if (parser.error == YAML_READER_ERROR)
                badCharacter = qsizetype(parser.problem_offset);
            break;
        }
        more = reader.take(event);
        yaml_event_delete(&event);
    }
    yaml_parser_delete(&parser);
    return badCharacter;
}

} // namespace

LutrisGameConfig ReadLutrisGameConfig(const QByteArray &yml)
{
    Reader reader;
    const qsizetype badCharacter = readEvents(yml, reader);
    // libyaml checks the characters before it reads any of them: what comes
    // before a bad one is read on its own.
    if (badCharacter > 0 && badCharacter < yml.size()) {
        Reader before;
        readEvents(yml.left(badCharacter), before);
        return before.config;
    }
    return reader.config;
}

} // namespace vantori
