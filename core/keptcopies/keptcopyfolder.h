#pragma once

#include "keptcopies.h"
#include "keptcopyindex.h"
#include "programfolders.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vantori {

// One base folder's kept copies as one operation sees them (keptcopies.h
// says where they lie): the folders found once, each listed once, the
// record read once. The operation's own changes (a copy adopted, kept,
// withdrawn or pruned) are noted here as it makes them, so that nothing is
// listed or read again; that holds while the operation has the folders'
// locks, which keep every other Vantori out. A listing alone (the list a
// menu shows) reads it once and lets it go.
class KeptCopyFolder
{
public:
    KeptCopyFolder(const QString &baseFolder, const ProgramFolders &folders);

    // Lists the base folder's own folder and the folders of copies from
    // before, and reads the record. With `removeStaleStaging` (only while
    // holding the locks), the staging files killed runs left in the kept
    // copies' folder and in the own folder are removed first.
    void read(bool removeStaleStaging = false);

    QString baseFolder() const { return m_baseFolder; }
    // The base folder's own folder, without a separator.
    QString path() const { return m_own; }
    // KeptCopiesFolder(folders), without a separator.
    QString root() const { return m_root; }
    // Whether the own folder was there when read, or has been made since;
    // setExists() notes that the caller made it.
    bool exists() const { return m_ownExists; }
    void setExists() { m_ownExists = true; }
    // Notes folders this operation made for its copies; an operation that
    // then changes nothing removes them again while they are empty.
    void madeFolders(const QStringList &made) { m_made += made; }
    void removeMadeFoldersIfEmpty();

    // The copies, newest first: those of the own folder with their records,
    // and among them those from before that are no one's yet.
    QList<KeptCrosshair> copies() const;
    // Only those in the own folder, newest first.
    QList<KeptCrosshair> ownCopies() const;

    KeptCopyIndex &index() { return m_index; }
    const KeptCopyIndex &index() const { return m_index; }

    // Moves the copies from before into the own folder, as
    // AdoptEarlierKeptCopies says.
    void adoptEarlier();

    // Notes a copy just made in the own folder under `name`, with its
    // record.
    void added(const QString &name, bool isLink, const KeptCopyRecord &record);
    // Notes that the copy at `path` is gone, with its record.
    void removed(const QString &path);
    // Notes that the copy at `from` was renamed `to` to make it the newest;
    // renamedTo() gives where a copy of this operation's start is now, and
    // wasRenewed() whether `path` is such a copy rather than a new one.
    void renewed(const QString &from, const QString &to) { m_renewed.insert(from, to); }
    QString renamedTo(const QString &path) const { return m_renewed.value(path, path); }
    bool wasRenewed(const QString &path) const { return m_renewed.key(path).size() > 0; }

    // Saves the record into the own folder, making it when it is missing
    // and the folder that holds the kept copies' folder is there (an ini
    // folder is never made here); with the records of the copies there
    // only. Best effort.
    void save();

private:
    // Where copies from before lie (the kept copies' folder itself, then
    // the settings folder's backup folder when that is another), what each
    // holds, and whether it could be listed.
    struct EarlierFolder
    {
        QString path;
        bool listed = false;
        QList<KeptCrosshair> copies;
    };

    QString m_baseFolder;
    QString m_root;
    QString m_own;
    bool m_ownExists = false;
    QList<KeptCrosshair> m_ownCopies; // in no order
    QList<EarlierFolder> m_earlier;
    KeptCopyIndex m_index;
    QMap<QString, QString> m_renewed; // old path to new
    QStringList m_made;               // folders made by this operation, outermost first
};

} // namespace vantori
