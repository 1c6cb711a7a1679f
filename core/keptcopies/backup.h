#pragma once

#include "heldfiles.h"
#include "keptcopies.h"
#include "keptcopyfolder.h"
#include "keptcopyindex.h"
#include "pendingflush.h"
#include "programfolders.h"
#include "result.h"
#include "safefile.h"

#include <QString>

namespace vantori {

// Keeping a copy of the crosshair before it is replaced or removed, in the
// base folder's own kept-copies folder (keptcopies.h), so that any of them
// can be put back. A crosshair that is a symbolic link is kept as a link,
// never by the content it points to; a copy has no permission its
// crosshair lacked. A copy costs as little as the file systems allow: a
// hard link to the replaced file itself when it is the player's alone (the
// crosshair is then replaced by rename, so the kept file is never written
// again), else a reflink, else a full copy.

// How many copies are kept of each base folder, and how many bytes they
// may take together; older ones are pruned. The newest is always kept,
// however large.
constexpr int kKeptCrosshairBackups = 10;
constexpr qint64 kKeptCrosshairBytes = qint64(256) * 1024 * 1024;

struct KeptCopyBounds
{
    int count = kKeptCrosshairBackups;
    qint64 bytes = kKeptCrosshairBytes;
};

// Keeps a copy of the crosshair file at crosshairPath, one of the base
// folder's (h_reticle.bmp or the same name in another letter case), written
// whole or not at all, under a name newer than every copy already kept, and
// notes it in `kept` (whose record the caller saves) with what the record
// of the installed crosshair says of it. `entry` is what InspectEntry said
// of the crosshair file just before. Nothing is stored when the file holds
// the bytes of the newest copy (a link: the same link) or there is none;
// the value is then empty, else the new copy's path; an older copy that
// holds them is renamed the newest instead. "The same bytes" is told from
// the sizes, then the digests the copies' records hold against the
// crosshair's own, read from the file (never from the record, which
// anyone who can write it could make say "kept already"); a copy whose
// digest is not known is read for it once, and its record then holds it.
// The new copy's name (or the older copy's newer one) is made durable
// before this returns, or with `flush` that is started on it: the caller
// waits for it before the crosshair's own name is replaced or removed.
ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const EntryInfo &entry, KeptCopyFolder &kept,
                                      PendingFlush *flush = nullptr);

// The same for the crosshair file at crosshairPath in the folder it lies
// in, reading and saving that base folder's record itself.
ResultOf<QString> KeepCrosshairBackup(const QString &crosshairPath, const ProgramFolders &folders);

// Keeps the newest of the own folder's copies as long as there are no more
// than bounds.count and they take no more than bounds.bytes (their sizes)
// in all, the newest whatever its size, and removes the older ones with
// their records. Best effort: a copy that cannot be removed now is pruned
// next time.
// The copies removed are held open on `held`, when one is given, so that
// their blocks are freed when it goes (heldfiles.h).
void PruneCrosshairBackups(KeptCopyFolder &kept, const KeptCopyBounds &bounds = {}, HeldFiles *held = nullptr);

// The same for baseFolder's copies, with `index` as their record.
void PruneCrosshairBackups(const QString &baseFolder, const ProgramFolders &folders, KeptCopyIndex &index,
                           const KeptCopyBounds &bounds = {});

// True when the two files can be read and hold the same bytes, or are both
// links holding the same text.
bool SameFileContent(const QString &first, const QString &second);

// The digest of the file's bytes, or empty when it cannot be read.
QString DigestOfFile(const QString &path);

} // namespace vantori
