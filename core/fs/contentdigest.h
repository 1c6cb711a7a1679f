#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

namespace vantori {

// A digest of a file's bytes, kept with each kept copy so that "is this the
// same crosshair?" is answered from the two sizes and digests instead of by
// reading both files whole. XXH64 (seed 0), from the xxHash library: it runs
// at memory speed, so it can be taken while a file is copied at no cost the
// player notices. It is no cryptographic hash; it only ever decides whether
// one more copy of a crosshair is worth keeping.
class ContentDigest
{
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest &) = delete;
    ContentDigest &operator=(const ContentDigest &) = delete;

    // Feeds the next bytes of the content, in any pieces.
    void add(QByteArrayView bytes);

    // The digest of everything added so far, as "xxh64:" and 16 hex digits;
    // more may be added afterwards.
    QString text() const;
    std::uint64_t value() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The digest of `bytes` as ContentDigest::text() gives it.
QString DigestOf(QByteArrayView bytes);

} // namespace vantori
