#include "contentdigest.h"

#include <QtEndian>

#include <algorithm>

namespace vantori {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;
constexpr std::size_t kStripe = 32;

std::uint64_t rotl(std::uint64_t value, int bits)
{
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian, whatever the machine's order, so that a digest written on
// one machine means the same on another (a portable copy moves).
std::uint64_t read64(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint64>(bytes.sliced(at, 8).data());
}

std::uint32_t read32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.sliced(at, 4).data());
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

void ContentDigest::consumeStripe(QByteArrayView stripe)
{
    qsizetype at = 0;
    for (std::uint64_t &lane : m_lanes) {
        lane = round(lane, read64(stripe, at));
        at += 8;
    }
}

void ContentDigest::add(QByteArrayView bytes)
{
    m_total += std::uint64_t(bytes.size());
    if (!m_pending.isEmpty()) {
        const qsizetype take = std::min(bytes.size(), qsizetype(kStripe) - m_pending.size());
        m_pending.append(bytes.first(take));
        bytes = bytes.sliced(take);
        if (m_pending.size() < qsizetype(kStripe))
            return;
        consumeStripe(m_pending);
        m_pending.clear();
    }
    qsizetype at = 0;
    for (; bytes.size() - at >= qsizetype(kStripe); at += qsizetype(kStripe))
        consumeStripe(bytes.sliced(at, qsizetype(kStripe)));
    m_pending = bytes.sliced(at).toByteArray();
}

std::uint64_t ContentDigest::value() const
{
    std::uint64_t hash = 0;
    if (m_total >= kStripe) {
        hash = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes)
            hash = mergeRound(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += m_total;

    const QByteArrayView tail(m_pending);
    qsizetype at = 0;
    for (; tail.size() - at >= 8; at += 8)
        hash = rotl(hash ^ round(0, read64(tail, at)), 27) * kPrime1 + kPrime4;
    if (tail.size() - at >= 4) {
        hash = rotl(hash ^ (std::uint64_t(read32(tail, at)) * kPrime1), 23) * kPrime2 + kPrime3;
        at += 4;
    }
    for (; at < tail.size(); ++at)
        hash = rotl(hash ^ (std::uint64_t(quint8(tail.at(at))) * kPrime5), 11) * kPrime1;

    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

QString ContentDigest::text() const
{
    return QStringLiteral("xxh64:") + QStringLiteral("%1").arg(value(), 16, 16, QLatin1Char('0'));
}

QString DigestOf(QByteArrayView bytes)
{
    ContentDigest digest;
    digest.add(bytes);
    return digest.text();
}

} // namespace vantori
