#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

namespace vantori {

// What is known of one crosshair: where it came from when Vantori put it in
// place, and enough of its content to tell it from another without reading
// it again. Any field may be missing; nothing depends on it but what the
// list says and how quickly "identical" is decided.
struct KeptCopyRecord
{
    // The name of the file it was installed from ("red-dot.bmp"); empty
    // when Vantori did not install it.
    QString source;
    // When it was put in place as the crosshair (installed or restored), UTC.
    QDateTime installedAt;
    qint64 size = -1;
    QString digest;   // ContentDigest::text(), or empty
    QString identity; // FileIdentity() of the file the record is about

    bool isEmpty() const { return source.isEmpty() && digest.isEmpty(); }
};

// The record of one base folder's kept copies: a small JSON file in their
// folder, written whole beside it and swapped into place
// (ReplaceFileWithBytesBesideSpare), so it is always one whole version. It says which base folder the copies were
// taken from, the record of each copy by its file name, and the record of
// the crosshair installed now. A record that is missing, damaged or belongs
// to no file is passed over: the copies never depend on it, and their names
// still give the time each was kept. Read and written only by an operation
// that holds the folders' locks (listings only read).
class KeptCopyIndex
{
public:
    // Reads the record in `folder` (empty when there is none, or it is
    // damaged or too large to be one).
    static KeptCopyIndex load(const QString &folder);

    QString baseFolder() const { return m_baseFolder; }
    void setBaseFolder(const QString &baseFolder) { m_baseFolder = baseFolder; }

    // The record of the kept copy named `name`; empty when there is none.
    KeptCopyRecord copy(const QString &name) const { return m_copies.value(name); }
    void setCopy(const QString &name, const KeptCopyRecord &record);
    void removeCopy(const QString &name) { m_copies.remove(name); }

    // The installed crosshair's record, valid only while the crosshair is
    // still the file it describes (its identity matches).
    KeptCopyRecord installed() const { return m_installed; }
    void setInstalled(const KeptCopyRecord &record) { m_installed = record; }

    // Writes the record into `folder`, leaving out copies no longer there.
    // Best effort: a record that cannot be written is only less helpful.
    bool save(const QString &folder);
    // The same, leaving out every copy not named in `present`: for a caller
    // that knows what the folder holds.
    bool save(const QString &folder, const QStringList &present);

private:
    QString m_baseFolder;
    KeptCopyRecord m_installed;
    QMap<QString, KeptCopyRecord> m_copies;
};

// The record's file name in a base folder's kept-copies folder.
QString KeptCopyIndexName();
// Beside it, the file the next version is written into before the two are
// swapped: the version before the last one.
QString KeptCopyIndexSpareName();

} // namespace vantori
