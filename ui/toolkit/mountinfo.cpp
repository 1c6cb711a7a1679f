/*
 * Turns the text of the mount table into entries, then narrows those to the ones that may be
 * drives. ParseMountInfo cuts the text into lines and parseLine splits each into fields, decoding
 * the path through unescaped; DriveCandidates then works on the resulting list alone. Nothing here
 * keeps state between calls.
 */
#include "mountinfo.h"

#include "drives.h"

#include <QFile>
#include <QSet>

namespace vantori {

namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

QByteArray unescaped(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // All three digits must lie within the field, or the backslash is kept as it stands. For
        // \040 the sum is 0 * 64 + 4 * 8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3])) {
            out.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(field[i]);
        }
    }
    return out;
}

bool parseLine(QByteArrayView line, MountInfoEntry *entry)
{
    // ID, parent ID, major:minor, root, mount point, options, optional
    // fields, "-", type, source, super options.
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == ' ') {
            if (i > start)
                fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    qsizetype separator = -1;
    // The optional fields vary in number, so the type is found from the "-"; the search starts
    // past the six fixed fields, where a "-" would be ordinary data.
    for (qsizetype i = 6; i < fields.size(); ++i) {
        if (fields.at(i) == "-") {
            separator = i;
            break;
        }
    }
    if (separator < 0 || separator + 1 >= fields.size() || !fields.at(4).startsWith('/'))
        return false;
    entry->mountPoint = QFile::decodeName(unescaped(fields.at(4)));
    entry->fileSystemType = unescaped(fields.at(separator + 1));
    return true;
}

// Where Qt's own list of volumes never looked: kernel and run-time folders.
bool isSystemFolder(const QString &folder)
{
    for (const char *system : {"/dev", "/proc", "/sys", "/var/run", "/var/lock"}) {
        const QLatin1String prefix(system);
        // Equality is tested first, so at() is reached only when the folder is longer than the
        // prefix: "/dev/shm" matches, "/devices" does not.
        if (folder == prefix || (folder.startsWith(prefix) && folder.at(prefix.size()) == QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

QList<MountInfoEntry> ParseMountInfo(QByteArrayView text)
{
    QList<MountInfoEntry> entries;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        MountInfoEntry entry;
        if (parseLine(text.sliced(start, end - start), &entry))
            entries.append(entry);
        start = end + 1;
    }
    return entries;
}

QList<MountInfoEntry> DriveCandidates(const QList<MountInfoEntry> &mounts)
{
    QList<MountInfoEntry> candidates;
    QSet<QString> seen;
    for (const MountInfoEntry &mount : mounts) {
        const QString &folder = mount.mountPoint;
        if (folder == QLatin1String("/") || IsPseudoFileSystem(mount.fileSystemType) || isSystemFolder(folder)
            || seen.contains(folder))
            continue;
        // Only folders that pass are remembered, so the first passing mount of a folder is the one
        // kept.
        seen.insert(folder);
        candidates.append(mount);
    }
    return candidates;
}

} // namespace vantori
