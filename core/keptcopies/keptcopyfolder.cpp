#include "keptcopyfolder.h"

#include "filereplace.h"
#include "folderlisting.h"
#include "safefile.h"
#include "stagingcleanup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace vantori {

namespace {

// Names tried when a copy's own name is taken where it is moved.
constexpr int kNameAttempts = 16;

QString withoutSeparator(const QString &folder)
{
    return folder.chopped(PathSeparator().size());
}

// A kept copy is a regular file, or a link kept as a link (one to a folder
// is no crosshair), named for a valid time.
bool isKeptEntry(const FolderEntry &entry, const QString &path, bool *isLink)
{
    FolderEntry::Kind kind = entry.kind;
    if (kind == FolderEntry::Kind::Unknown) {
        const EntryInfo info = InspectEntry(path);
        kind = info.isLink ? FolderEntry::Kind::Link
                           : (info.isRegular ? FolderEntry::Kind::File : FolderEntry::Kind::Other);
    }
    *isLink = kind == FolderEntry::Kind::Link;
    if (*isLink)
        return !QFileInfo(path).isDir();
    return kind == FolderEntry::Kind::File;
}

// The kept copies `listing` shows in `folder`, in no order.
QList<KeptCrosshair> copiesIn(const QString &folder, const FolderListing &listing)
{
    QList<KeptCrosshair> copies;
    for (const FolderEntry &entry : listing.entries) {
        KeptCrosshair kept;
        kept.keptAt = CrosshairBackupTime(entry.name);
        if (!kept.keptAt.isValid())
            continue;
        kept.path = JoinPath(folder, entry.name);
        if (isKeptEntry(entry, kept.path, &kept.isLink))
            copies.append(kept);
    }
    return copies;
}

void newestFirst(QList<KeptCrosshair> &copies)
{
    std::sort(copies.begin(), copies.end(), [](const KeptCrosshair &a, const KeptCrosshair &b) {
        return a.keptAt != b.keptAt ? a.keptAt > b.keptAt : a.path > b.path;
    });
}

// The name the copy kept at `when` has, then the next free moments.
QStringList namesFrom(const QDateTime &when)
{
    QStringList names;
    for (int i = 0; i < kNameAttempts; ++i)
        names << CrosshairBackupName(when.addMSecs(i));
    return names;
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

KeptCopyFolder::KeptCopyFolder(const QString &baseFolder, const ProgramFolders &folders)
    : m_baseFolder(baseFolder)
{
    // The settings folder is found once: finding it asks the file system.
    const QString settings = SettingsFolder(folders);
    m_root = withoutSeparator(KeptCopiesFolder(folders, settings));
    m_own = JoinPath(m_root, KeptCopiesFolderName(baseFolder));
    m_earlier.append({m_root, false, {}});
    const QString settingsBackup = settings + QStringLiteral("backup");
    if (settingsBackup != m_root)
        m_earlier.append({settingsBackup, false, {}});
}

void KeptCopyFolder::read(bool removeStaleStaging)
{
    for (EarlierFolder &earlier : m_earlier) {
        FolderListing listing = ListFolder(earlier.path);
        if (removeStaleStaging && earlier.path == m_root)
            RemoveStaleStagingFiles(earlier.path, listing);
        earlier.listed = listing.read;
        earlier.copies = copiesIn(earlier.path, listing);
    }
    FolderListing own = ListFolder(m_own);
    if (removeStaleStaging)
        RemoveStaleStagingFiles(m_own, own);
    m_ownExists = own.read;
    m_ownCopies = copiesIn(m_own, own);
    m_index = m_ownExists ? KeptCopyIndex::load(m_own) : KeptCopyIndex();
}

QList<KeptCrosshair> KeptCopyFolder::ownCopies() const
{
    QList<KeptCrosshair> copies = m_ownCopies;
    for (KeptCrosshair &kept : copies)
        kept.record = m_index.copy(nameOf(kept.path));
    newestFirst(copies);
    return copies;
}

QList<KeptCrosshair> KeptCopyFolder::copies() const
{
    QList<KeptCrosshair> copies = ownCopies();
    for (const EarlierFolder &earlier : m_earlier)
        copies += earlier.copies;
    newestFirst(copies);
    return copies;
}

void KeptCopyFolder::adoptEarlier()
{
    for (EarlierFolder &earlier : m_earlier) {
        if (earlier.copies.isEmpty())
            continue;
        if (!m_ownExists && !MakeOwnFolders(m_own, &m_made))
            continue;
        m_ownExists = true;
        QList<KeptCrosshair> left;
        for (const KeptCrosshair &kept : std::as_const(earlier.copies)) {
            const ReplaceResult moved = MoveToNewFile(kept.path, m_own, namesFrom(kept.keptAt));
            if (!moved.ok) {
                left.append(kept); // still listed where it is
                continue;
            }
            KeptCrosshair adopted = kept;
            adopted.path = JoinPath(m_own, moved.name);
            adopted.keptAt = CrosshairBackupTime(moved.name);
            m_ownCopies.append(adopted);
        }
        earlier.copies = left;
    }
    // The settings folder's backup folder is gone once it is empty; a file
    // of the player's in it keeps it.
    if (m_earlier.size() > 1 && m_earlier.last().listed)
        QDir().rmdir(m_earlier.last().path);
}

void KeptCopyFolder::added(const QString &name, bool isLink, const KeptCopyRecord &record)
{
    KeptCrosshair kept;
    kept.path = JoinPath(m_own, name);
    kept.keptAt = CrosshairBackupTime(name);
    kept.isLink = isLink;
    m_ownCopies.append(kept);
    m_index.setCopy(name, record);
}

void KeptCopyFolder::removed(const QString &path)
{
    const auto samePath = [&path](const KeptCrosshair &kept) { return kept.path == path; };
    if (m_ownCopies.removeIf(samePath) > 0)
        m_index.removeCopy(nameOf(path));
    for (EarlierFolder &earlier : m_earlier)
        earlier.copies.removeIf(samePath);
}

void KeptCopyFolder::removeMadeFoldersIfEmpty()
{
    // Innermost first; rmdir leaves any folder that holds something.
    for (auto it = m_made.crbegin(); it != m_made.crend(); ++it) {
        if (QDir().rmdir(*it) && *it == m_own)
            m_ownExists = false;
    }
    m_made.clear();
}

void KeptCopyFolder::save()
{
    m_index.setBaseFolder(QDir::toNativeSeparators(m_baseFolder));
    if (!m_ownExists) {
        // Made inside the folder that holds the kept copies' folder, never
        // that folder itself (an ini folder).
        if (!QFileInfo(QFileInfo(m_root).path()).isDir() || !MakeOwnFolders(m_own))
            return;
        m_ownExists = true;
    }
    QStringList present;
    for (const KeptCrosshair &kept : std::as_const(m_ownCopies))
        present << nameOf(kept.path);
    m_index.save(m_own, present);
}

} // namespace vantori
