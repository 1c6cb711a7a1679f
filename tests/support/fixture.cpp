/*
 * Writes, reads, lists and removes files for tests, and asks the system about open descriptors and
 * user rights. The functions share no state. Only writeFile aborts on failure: readFile returns
 * empty bytes and removeTree ignores the error.
 */
#include "fixture.h"

#include <QDir>
#include <QFile>

#include <array>

#ifndef Q_OS_WIN
#include <filesystem>
#include <system_error>
#endif

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace fixture {

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s: %s", qPrintable(path), qPrintable(file.errorString()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray pattern(char tag, qsizetype size)
{
    QByteArray bytes(size, tag);
    // Puts the block number over every 251st byte: for 600 bytes, positions 0, 251 and 502 become
    // 0, 1 and 2. The number wraps after 256 blocks.
    for (qsizetype i = 0; i < size; i += 251)
        bytes[i] = static_cast<char>(i / 251);
    return bytes;
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

int heldDeletedFiles(const QString &path)
{
    int held = 0;
#ifdef Q_OS_UNIX
    // Linux ends the link of an unlinked open file this way.
    const QByteArray wanted = QFile::encodeName(path) + " (deleted)";
    const QString fds = QStringLiteral("/proc/self/fd/");
    // QDir::System is needed to list these links, since their targets no longer exist.
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(QFile::encodeName(fds + fd).constData(), target.data(), target.size());
        // readlink adds no terminator, so length bounds the comparison; a descriptor closed since
        // the listing gives -1.
        if (length > 0 && QByteArray(target.data(), qsizetype(length)) == wanted)
            ++held;
    }
#else
    Q_UNUSED(path);
#endif
    return held;
}

bool isRoot()
{
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

void removeTree(const QString &path)
{
#ifdef Q_OS_WIN
    // Windows names are UTF-16, which Qt decodes whole.
    QDir(path).removeRecursively();
#else
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(QFile::encodeName(path).toStdString()), ignored);
#endif
}

} // namespace fixture
