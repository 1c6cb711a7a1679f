#pragma once

#include "crosshairdesign.h"
#include "result.h"

#include <QString>

namespace vantori {

// A design as a short text a player can paste to another: "VC1-" and 34
// characters of the URL-safe base64 alphabet, holding the code's version,
// every setting and a check value. A version's layout never changes, so an
// old code draws the same bitmap in every later version.
constexpr int kShareCodeVersion = 1;

QString EncodeShareCode(const CrosshairDesign &design);

// The design of a code, or why it is refused: not a crosshair code at all,
// damaged, cut short, made by a newer Vantori, or holding a setting out of
// range. Never a part of a design. Spaces around the code are ignored.
ResultOf<CrosshairDesign> DecodeShareCode(const QString &code);

} // namespace vantori
