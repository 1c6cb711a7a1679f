/*
 * Reads game names from two Steam formats. The text manifest goes through the shared key-value
 * reader, whose callback picks out the name. The binary shortcuts are read in one loop: it takes a
 * type byte, handles map ends itself and leaves other fields to a helper, which moves the shared
 * cursor, depth and current entry along. An entry joins the list only when its map closes, so one
 * cut short is dropped.
 */
#include "steamappnames.h"

#include "steamkeyvalues.h"

#include <optional>

namespace vantori {

QString ReadSteamAppManifestName(const QByteArray &acf)
{
    QString name;
    ReadSteamKeyValues(acf, [&](int depth, const QByteArray &key, const QByteArray &value) {
        // The first name that is not blank wins; one at another depth is ignored.
        if (name.isEmpty() && depth == 1 && key.compare("name", Qt::CaseInsensitive) == 0)
            name = QString::fromUtf8(value).trimmed();
    });
    return name;
}

namespace {

// The type bytes of Steam's binary key-values.
enum : char {
    kMap = 0x00,
    kText = 0x01,
    kNumber = 0x02,
    kFloat = 0x03,
    kPointer = 0x04,
    kColour = 0x06,
    kUnsigned64 = 0x07,
    kEnd = 0x08,
    kSigned64 = 0x0a,
    kOtherEnd = 0x0b,
};

// Where reading has got to; every read checks the input's end.
class BinaryCursor
{
public:
    explicit BinaryCursor(const QByteArray &input)
        : m_input(input)
    {}

    bool atEnd() const { return m_pos >= m_input.size(); }
    // Does not check the end itself: call it only while atEnd() is false.
    char byte() { return m_input.at(m_pos++); }

    // A NUL-ended text; none when the input ends first.
    std::optional<QByteArray> text()
    {
        const qsizetype end = m_input.indexOf('\0', m_pos);
        if (end < 0)
            return std::nullopt;
        QByteArray text = m_input.mid(m_pos, end - m_pos);
        m_pos = end + 1;
        return text;
    }

    bool skip(qsizetype bytes)
    {
        // Compares with what is left, so a failed skip leaves the position unchanged.
        if (m_input.size() - m_pos < bytes)
            return false;
        m_pos += bytes;
        return true;
    }

    std::optional<quint32> number()
    {
        if (m_input.size() - m_pos < 4)
            return std::nullopt;
        quint32 value = 0;
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513. The quint8 cast keeps bytes from
        // 0x80 up from being sign-extended.
        for (int i = 0; i < 4; ++i)
            value |= quint32(quint8(m_input.at(m_pos + i))) << (8 * i);
        m_pos += 4;
        return value;
    }

private:
    // A reference, so the input must outlive the cursor.
    const QByteArray &m_input;
    qsizetype m_pos = 0;
};

qsizetype fixedSize(char type)
{
    switch (type) {
    case kFloat:
    case kPointer:
    case kColour:
        return 4;
    case kUnsigned64:
    case kSigned64:
        return 8;
    default:
        // An unknown type has no known length to skip, so readField fails and reading ends.
        return -1;
    }
}

// The fields of the entry being read (maps two deep: shortcuts, entry).
struct Entry
{
    std::optional<quint32> appId;
    QString name;
};

constexpr int kEntryDepth = 2;

// Takes one field of type `type` at `depth`; false when the input is not
// the format.
bool readField(BinaryCursor &cursor, char type, int &depth, Entry &entry)
{
    const std::optional<QByteArray> key = cursor.text();
    if (!key)
        return false;
    const bool inEntry = depth == kEntryDepth;
    if (type == kMap) {
        ++depth;
        // Starts each entry empty, so that it cannot inherit an id or name from the one before.
        if (depth == kEntryDepth)
            entry = {};
        return true;
    }
    if (type == kText) {
        const std::optional<QByteArray> value = cursor.text();
        if (!value)
            return false;
        if (inEntry && key->compare("AppName", Qt::CaseInsensitive) == 0)
            entry.name = QString::fromUtf8(*value).trimmed();
        return true;
    }
    if (type == kNumber) {
        const std::optional<quint32> value = cursor.number();
        if (!value)
            return false;
        if (inEntry && key->compare("appid", Qt::CaseInsensitive) == 0)
            entry.appId = value;
        return true;
    }
    const qsizetype size = fixedSize(type);
    return size > 0 && cursor.skip(size);
}

} // namespace

QList<SteamShortcut> ReadSteamShortcuts(const QByteArray &vdf)
{
    QList<SteamShortcut> shortcuts;
    BinaryCursor cursor(vdf);
    int depth = 0;
    Entry entry;
    while (!cursor.atEnd()) {
        const char type = cursor.byte();
        if (type == kEnd || type == kOtherEnd) {
            if (depth == 0)
                break;
            // The depth still counts the map being closed here. An app id of 0 passes, since only
            // its presence is tested.
            if (depth == kEntryDepth && entry.appId && !entry.name.isEmpty())
                shortcuts << SteamShortcut{*entry.appId, entry.name};
            --depth;
        } else if (!readField(cursor, type, depth, entry)) {
            break;
        }
    }
    return shortcuts;
}

} // namespace vantori
