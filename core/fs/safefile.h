#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QFile;

namespace vantori {

// Opening a file that someone else may have put in place: a named pipe
// would block the open for ever, a device would give bytes without end.
// Every file the program reads goes through OpenRegularFile, which opens
// without blocking and checks, on the open descriptor, that it is a regular
// file before a byte is read.

// Opens `path` for reading into `file`. Links are followed; what they lead
// to must be a regular file. On failure *reason says why, completing
// "Could not read X: ": the system's words, or what the path is instead
// ("it is a named pipe, not a file").
bool OpenRegularFile(QFile &file, const QString &path, QString *reason);

// The same for the entry at `path` itself: a link is refused ("it is a
// symbolic link, not a file"), never followed, so that a file looked at
// and then opened is the one that was there, even if someone puts a link
// in its place meanwhile.
bool OpenRegularFileNotFollowing(QFile &file, const QString &path, QString *reason);

// What `path` itself is when it is none of a regular file, a folder or a
// symbolic link: "a named pipe", "a character device", "a block device",
// "a socket"; empty otherwise, and when it does not exist. Links are not
// followed.
QString SpecialFileKind(const QString &path);

// Names as the system stores them and as text, both ways without loss. On
// Linux names are bytes and Qt takes them for UTF-8, which not every name
// is (one copied from an old disk in Latin-1): each byte that is no part of
// a valid UTF-8 sequence stands for itself as U+DC80 + its value (a lone
// surrogate, which no valid name decodes to), and goes back to that byte.
// Elsewhere, and for every valid name, they are QFile::encodeName and
// QFile::decodeName.
QByteArray EncodeFileName(const QString &path);
QString DecodeFileName(const QByteArray &name);

// Makes the folder `path` and any of its parents that are missing, as
// QDir::mkpath does, by the names' own bytes; each made one is writable by
// its owner alone whatever the umask (under umask 000 a program's own
// folders would otherwise be everyone's). The folders it made, outermost
// first, go into *made when that is given.
bool MakeOwnFolders(const QString &path, QStringList *made = nullptr);

// Removes the file (or link) `path`; on failure *reason is the system's.
bool RemoveFile(const QString &path, QString *reason);

// Whether anything, a link to nothing included, is at `path`.
bool EntryExists(const QString &path);

// What tells one state of a file from another without reading it: its
// device, inode, size and modification time to the nanosecond, as text; of
// a link itself, not of what it leads to. Empty when nothing is at `path`.
// Every write changes it, and no one but the file's owner can set the time
// back.
QString FileIdentity(const QString &path);

// What one look at the entry at `path` itself tells (a link is not
// followed), for a caller that needs several of these facts: each of the
// functions above would look again.
struct EntryInfo
{
    bool exists = false;
    bool isLink = false;
    bool isFolder = false;  // a folder itself, not a link to one
    bool isRegular = false; // a regular file, not a link to one
    // A regular file whose owner's write bit is clear: read-only to the
    // player, whatever the system lets root do.
    bool readOnly = false;
    QString special; // as SpecialFileKind says
    qint64 size = -1;
    QString identity; // as FileIdentity says
};
EntryInfo InspectEntry(const QString &path);

// The text of symbolic link `path` as the system stores it, or a null
// array when it is not a link.
QByteArray ReadLinkTarget(const QString &path);

} // namespace vantori
