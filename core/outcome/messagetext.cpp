/*
 * Makes text fit for a message: the length limit is applied first, to the source characters, and
 * the control characters among those kept are then spelled out, so the result can be longer than
 * the limit.
 */
#include "messagetext.h"

namespace vantori {

namespace {

QString escaped(QChar c)
{
    switch (c.unicode()) {
    case 0:
        return QStringLiteral("\\0");
    case '\n':
        return QStringLiteral("\\n");
    case '\r':
        return QStringLiteral("\\r");
    case '\t':
        return QStringLiteral("\\t");
    default:
        // Two digits always suffice, since control characters end at U+009F: escape, 27, gives
        // \x1b.
        return QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
}

} // namespace

QString QuoteForMessage(const QString &text)
{
    QString quoted;
    const qsizetype shown = qMin<qsizetype>(text.size(), kMostQuotedCharacters);
    quoted.reserve(shown + 3);
    for (qsizetype i = 0; i < shown; ++i) {
        const QChar c = text.at(i);
        if (c.category() == QChar::Other_Control)
            quoted += escaped(c);
        else
            quoted += c;
    }
    if (text.size() > shown)
        quoted += QStringLiteral("...");
    return quoted;
}

} // namespace vantori
