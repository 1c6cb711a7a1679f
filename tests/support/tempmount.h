#pragma once

#include <QString>

// A small tmpfs mounted on an existing folder for the life of the object:
// a second file system, a full disk, or a read-only one; or another folder
// bound there, which the system lists as a mount of the folder's own file
// system. Needs root; when the mount cannot be made, error() says why and
// the test skips.
class TempMount
{
public:
    enum class Mode { ReadWrite, ReadOnly };
    struct Bind
    {
        QString source;
    };

    TempMount(const QString &folder, qint64 sizeBytes, Mode mode = Mode::ReadWrite);
    TempMount(const QString &folder, const Bind &bind);
    ~TempMount();
    TempMount(const TempMount &) = delete;
    TempMount &operator=(const TempMount &) = delete;

    bool isMounted() const { return m_mounted; }
    QString error() const { return m_error; }

    // Remounts read-only, keeping what was written while it was writable.
    bool makeReadOnly();

    // Fills the file system up with one file, so that the next write fails.
    bool fill(const QString &fillerName = QStringLiteral("filler"));

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};
