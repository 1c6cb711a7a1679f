/*
 * Computes the 64-bit XXH64 digest, with seed zero, of bytes that may arrive in pieces of any
 * size. Whole 32-byte stripes are folded into four lanes as they come, and the remainder waits in
 * a buffer. The final mixing works on a local hash, so a digest can be read midway and more bytes
 * added after it.
 */
#include "contentdigest.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace vantori {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;
constexpr std::size_t kStripe = 32;

// `bits` must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian, whatever the machine's order, so that a digest written on
// one machine means the same on another (a portable copy moves).
std::uint64_t read64(const unsigned char *p)
{
    return qFromLittleEndian<quint64>(p);
}

std::uint32_t read32(const unsigned char *p)
{
    return qFromLittleEndian<quint32>(p);
}

std::uint64_t round(std::uint64_t lane, std::uint64_t input)
{
    lane += input * kPrime2;
    lane = rotl(lane, 31);
    return lane * kPrime1;
}

std::uint64_t mergeRound(std::uint64_t hash, std::uint64_t lane)
{
    hash ^= round(0, lane);
    return hash * kPrime1 + kPrime4;
}

} // namespace

ContentDigest::ContentDigest()
    : m_lanes{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1}
{}

void ContentDigest::consumeStripe(const unsigned char *stripe)
{
    for (std::size_t i = 0; i < m_lanes.size(); ++i)
        m_lanes[i] = round(m_lanes[i], read64(stripe + 8 * i));
}

void ContentDigest::add(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t size = std::size_t(bytes.size());
    m_total += size;
    // With 20 bytes waiting, adding 50 takes 12 to complete a stripe, consumes 32 of the other 38
    // directly and leaves 6 buffered.
    if (m_buffered > 0) {
        const std::size_t take = std::min(size, kStripe - m_buffered);
        std::memcpy(m_buffer.data() + m_buffered, data, take);
        m_buffered += take;
        data += take;
        size -= take;
        if (m_buffered < kStripe)
            return;
        consumeStripe(m_buffer.data());
        m_buffered = 0;
    }
    for (; size >= kStripe; data += kStripe, size -= kStripe)
        consumeStripe(data);
    std::memcpy(m_buffer.data(), data, size);
    m_buffered = size;
}

std::uint64_t ContentDigest::value() const
{
    std::uint64_t hash = 0;
    // Under 32 bytes no stripe was consumed, so the lanes hold only their starting values and are
    // left out.
    if (m_total >= kStripe) {
        hash = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes)
            hash = mergeRound(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += m_total;

    const unsigned char *p = m_buffer.data();
    // At most 31 bytes remain; 15 are mixed as one group of 8, one of 4 and three single bytes.
    std::size_t left = m_buffered;
    for (; left >= 8; p += 8, left -= 8)
        hash = rotl(hash ^ round(0, read64(p)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = rotl(hash ^ (std::uint64_t(read32(p)) * kPrime1), 23) * kPrime2 + kPrime3;
        p += 4;
        left -= 4;
    }
    for (; left > 0; ++p, --left)
        hash = rotl(hash ^ (*p * kPrime5), 11) * kPrime1;

    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

QString ContentDigest::text() const
{
    // Zero-padded to 16 digits, so a value of 0x1a gives fourteen zeros, then "1a".
    return QStringLiteral("xxh64:") + QStringLiteral("%1").arg(value(), 16, 16, QLatin1Char('0'));
}

// Empty input still gives a full digest text, distinct from the empty string that stands for an
// unknown digest.
QString DigestOf(QByteArrayView bytes)
{
    ContentDigest digest;
    digest.add(bytes);
    return digest.text();
}

} // namespace vantori
