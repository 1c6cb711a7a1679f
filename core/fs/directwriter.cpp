#include "directwriter.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vantori {

namespace {

// What every disk and file system in use accepts for writes past the cache:
// offsets, lengths and memory in whole 4 KiB blocks.
constexpr qsizetype kBlockBytes = 4096;

} // namespace

DirectWriter::DirectWriter(int fd)
    : m_fd(fd)
{}

DirectWriter::~DirectWriter()
{
    QString ignored;
    finish(&ignored);
}

bool DirectWriter::begin()
{
#ifdef Q_OS_LINUX
    for (Piece &piece : m_pieces) {
        piece.data.reset(static_cast<char *>(std::aligned_alloc(kBlockBytes, kPieceBytes)));
        if (!piece.data)
            return false;
    }
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags | O_DIRECT) != 0)
        return false;
    m_direct = true;
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &) {
        stopDirect();
        return false;
    }
    return true;
#else
    return false;
#endif
}

char *DirectWriter::nextBuffer()
{
    std::unique_lock lock(m_mutex);
    Piece &piece = m_pieces.at(m_fillAt);
    m_changed.wait(lock, [&] { return !piece.full || m_failed; });
    return piece.data.get();
}

bool DirectWriter::write(qsizetype bytes)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_failed)
            return false;
        Piece &piece = m_pieces.at(m_fillAt);
        piece.bytes = bytes;
        piece.full = true;
        m_fillAt ^= 1;
    }
    m_changed.notify_all();
    return true;
}

bool DirectWriter::finish(QString *reason)
{
    if (m_thread.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    if (m_failed)
        *reason = m_reason;
    return !m_failed;
}

void DirectWriter::run()
{
    for (;;) {
        Piece *piece = nullptr;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_pieces.at(m_writeAt).full || m_stopping; });
            if (!m_pieces.at(m_writeAt).full)
                return; // stopping, and everything handed over is written
            piece = &m_pieces.at(m_writeAt);
        }
        // The caller leaves a full piece alone, so it is written unlocked.
        const bool written = writePiece(QByteArrayView(piece->data.get(), piece->bytes));
        {
            std::lock_guard lock(m_mutex);
            piece->full = false;
            m_writeAt ^= 1;
            if (!written)
                m_failed = true;
        }
        m_changed.notify_all();
        if (!written)
            return;
    }
}

bool DirectWriter::writePiece(QByteArrayView piece)
{
    if (m_direct) {
        const qsizetype whole = piece.size() / kBlockBytes * kBlockBytes;
        if (!writeOut(piece.first(whole)))
            return false;
        piece = piece.sliced(whole);
        if (!piece.isEmpty())
            stopDirect();
    }
    return writeOut(piece);
}

bool DirectWriter::writeOut(QByteArrayView bytes)
{
#ifdef Q_OS_LINUX
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), std::size_t(bytes.size()));
        if (written < 0 && errno == EINTR)
            continue;
        // A file system may take the flag and still refuse the write: the
        // copy goes on through the cache from where it stands.
        if (written < 0 && errno == EINVAL && m_direct) {
            stopDirect();
            continue;
        }
        if (written <= 0) {
            m_reason = QString::fromLocal8Bit(written < 0 ? std::strerror(errno) : std::strerror(ENOSPC));
            return false;
        }
        // A short write past the cache may leave the file's end between
        // blocks, where the next one could not start.
        if (m_direct && written % kBlockBytes != 0)
            stopDirect();
        bytes = bytes.sliced(written);
    }
    return true;
#else
    Q_UNUSED(bytes);
    return false;
#endif
}

void DirectWriter::stopDirect()
{
#ifdef Q_OS_LINUX
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(m_fd, F_SETFL, flags & ~O_DIRECT);
#endif
    m_direct = false;
}

} // namespace vantori
