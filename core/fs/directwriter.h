#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace vantori {

// Writes the bytes of a large copy straight to the disk (O_DIRECT), on a
// thread of its own while the caller reads the next piece. Written through
// the page cache, a copy of a gigabyte takes a gigabyte of fresh cache pages
// and pushes out what other programs had there; on a machine that hands
// freed memory back to its host, every such page is a fault there too. Past
// the cache, the write costs the disk's time and little more, and the
// reading and the digest of one piece overlap the writing of the other.
//
// Used as: begin(); then nextBuffer() / write(bytes) for each piece, in
// order; then finish(). A piece whose size is not a whole number of disk
// blocks (the last) is written through the cache, and so is everything
// after it.
class DirectWriter
{
public:
    // Smaller copies gain nothing and pay for the thread.
    static constexpr qint64 kSmallestFileBytes = qint64(4) << 20;
    // A quarter of a megabyte already keeps the disk busy; larger pieces
    // only add fresh memory to touch, which costs a short copy more than
    // the writes save.
    static constexpr qsizetype kPieceBytes = qsizetype(256) << 10;

    explicit DirectWriter(int fd);
    ~DirectWriter();
    DirectWriter(const DirectWriter &) = delete;
    DirectWriter &operator=(const DirectWriter &) = delete;

    // Turns on writing past the cache and starts the thread. False where the
    // file system refuses it or no thread or buffer can be had: nothing has
    // been written then, and the caller copies as it would otherwise.
    bool begin();

    // The buffer to fill next, kPieceBytes long and aligned for the disk;
    // waits until the thread is done with it.
    char *nextBuffer();

    // Hands over the buffer from nextBuffer(), holding `bytes`, to be
    // written after the ones before it. False once a write has failed.
    bool write(qsizetype bytes);

    // Waits for every piece handed over and stops the thread. False, with
    // the system's reason, if a write failed.
    bool finish(QString *reason);

private:
    struct Piece
    {
        std::unique_ptr<char, decltype(&std::free)> data{nullptr, &std::free};
        qsizetype bytes = 0;
        bool full = false;
    };

    void run();
    bool writePiece(QByteArrayView piece);
    bool writeOut(QByteArrayView bytes);
    void stopDirect();

    int m_fd;
    std::array<Piece, 2> m_pieces;
    int m_fillAt = 0;  // the caller's
    int m_writeAt = 0; // the thread's
    bool m_direct = false;
    bool m_stopping = false;
    bool m_failed = false;
    QString m_reason;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};

} // namespace vantori
