#pragma once

#include <QString>

namespace vantori {

// How the splash window says to reach the program's makers. The addresses
// use a domain reserved for testing, so they belong to nobody.
inline QString WebAddress()
{
    return QStringLiteral("www.vantori.test");
}

inline QString ContactAddress()
{
    return QStringLiteral("hi@vantori.test");
}

} // namespace vantori
