#include "namefilter.h"

#include <QFile>

namespace vantori {

namespace {

// "*" followed by plain ASCII: no other wildcard, no character class.
bool isSuffixPattern(const QString &pattern)
{
    if (!pattern.startsWith(QLatin1Char('*')))
        return false;
    for (const QChar c : QStringView(pattern).mid(1)) {
        if (c.unicode() >= 0x80 || c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')
            || c == QLatin1Char(']') || c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

NameFilter::NameFilter(const QStringList &patterns)
    : m_patterns(patterns)
{
    for (const QString &pattern : patterns) {
        m_expressions.append(QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive));
        if (pattern == QLatin1String("*"))
            m_matchesAll = true;
        else if (isSuffixPattern(pattern))
            m_suffixes.append(pattern.mid(1).toLatin1().toLower());
        else
            m_onlySuffixes = false;
    }
}

bool NameFilter::isEmpty() const
{
    return m_patterns.isEmpty();
}

QStringList NameFilter::patterns() const
{
    return m_patterns;
}

// Decides on the bytes alone when the name's tail is ASCII: an ASCII byte in
// UTF-8 is always a character of its own, and ASCII letters fold only to
// each other. Leaves *decided false when the tail holds other bytes.
bool NameFilter::matchesSuffix(QByteArrayView name, bool *decided) const
{
    *decided = true;
    for (const QByteArray &suffix : m_suffixes) {
        if (name.size() < suffix.size())
            continue;
        const QByteArrayView tail = name.last(suffix.size());
        bool same = true;
        for (qsizetype i = 0; i < tail.size() && same; ++i) {
            if (static_cast<unsigned char>(tail[i]) >= 0x80) {
                *decided = false;
                return false;
            }
            same = asciiLower(tail[i]) == suffix[i];
        }
        if (same)
            return true;
    }
    return false;
}

bool NameFilter::matchesNative(QByteArrayView name) const
{
    if (m_matchesAll)
        return true;
    bool decided = true;
    if (matchesSuffix(name, &decided))
        return true;
    if (decided && m_onlySuffixes)
        return false;
    return matches(QFile::decodeName(name.toByteArray()));
}

bool NameFilter::matches(const QString &name) const
{
    if (m_matchesAll)
        return true;
    for (const QRegularExpression &expression : m_expressions) {
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

} // namespace vantori
