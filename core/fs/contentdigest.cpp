#include "contentdigest.h"

// The state's layout, to hold it by value; on Windows the whole library is
// taken in its header-only form (see CMakeLists.txt).
#define XXH_STATIC_LINKING_ONLY
#include <xxhash.h>

namespace vantori {

struct ContentDigest::State
{
    XXH64_state_t xxh{};
};

ContentDigest::ContentDigest()
    : m_state(std::make_unique<State>())
{
    XXH64_reset(&m_state->xxh, 0);
}

ContentDigest::~ContentDigest() = default;

void ContentDigest::add(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        XXH64_update(&m_state->xxh, bytes.data(), std::size_t(bytes.size()));
}

std::uint64_t ContentDigest::value() const
{
    return XXH64_digest(&m_state->xxh);
}

QString ContentDigest::text() const
{
    return QStringLiteral("xxh64:") + QStringLiteral("%1").arg(value(), 16, 16, QLatin1Char('0'));
}

QString DigestOf(QByteArrayView bytes)
{
    return QStringLiteral("xxh64:")
           + QStringLiteral("%1").arg(XXH64(bytes.data(), std::size_t(bytes.size()), 0), 16, 16, QLatin1Char('0'));
}

} // namespace vantori
