#pragma once

#include <QString>

namespace vantori {

// How many characters of a name a message quotes.
constexpr int kMostQuotedCharacters = 200;

// `text` as a message may quote it: at most kMostQuotedCharacters of it,
// then "..." when there was more; control characters (NUL, line breaks,
// escape) shown as \0, \n, \r, \t or \xHH, so that a damaged setting can
// neither flood a message box nor break its lines.
QString QuoteForMessage(const QString &text);

} // namespace vantori
