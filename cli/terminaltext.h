#pragma once

#include <QString>

namespace vantori {

// `text` as a terminal may show it: every control character (C0, DEL, C1,
// the line and paragraph separators and the bidirectional overrides) is
// written as an escape, "\n", "\t", "\r" or "\xHH" / "\uHHHH", so that a
// file name can neither move the cursor, recolour the screen nor split a
// line. A byte of a name that is not UTF-8 shows as "\xHH" too. Everything
// else is left as it is, backslashes included (they separate Windows paths).
QString ForTerminal(const QString &text);

} // namespace vantori
