#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

namespace vantori {

// A digest of a file's bytes, kept with each kept copy so that "is this the
// same crosshair?" is answered from the two sizes and digests instead of by
// reading both files whole. XXH64 (seed 0): it runs at memory speed, so it
// can be taken while a file is copied at no cost the player notices. It is
// no cryptographic hash; it only ever decides whether one more copy of a
// crosshair is worth keeping.
class ContentDigest
{
public:
    ContentDigest();

    // Feeds the next bytes of the content, in any pieces.
    void add(QByteArrayView bytes);

    // The digest of everything added so far, as "xxh64:" and 16 hex digits;
    // more may be added afterwards.
    QString text() const;
    std::uint64_t value() const;

private:
    // Feeds one stripe of 32 bytes into the four lanes.
    void consumeStripe(QByteArrayView stripe);

    std::array<std::uint64_t, 4> m_lanes{};
    QByteArray m_pending; // the start of a stripe not yet whole
    std::uint64_t m_total = 0;
};

// The digest of `bytes` as ContentDigest::text() gives it.
QString DigestOf(QByteArrayView bytes);

} // namespace vantori
