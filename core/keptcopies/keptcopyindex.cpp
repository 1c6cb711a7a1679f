#include "keptcopyindex.h"

#include "filereplace.h"
#include "programfolders.h"
#include "safefile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vantori {

namespace {

// Far more than the record of ten copies; a larger file is not ours.
constexpr qint64 kLargestIndexBytes = qint64(256) * 1024;
constexpr int kFormat = 1;

QJsonObject toJson(const KeptCopyRecord &record)
{
    QJsonObject object;
    if (!record.source.isEmpty())
        object.insert(QStringLiteral("source"), record.source);
    if (record.installedAt.isValid())
        object.insert(QStringLiteral("installed"), record.installedAt.toUTC().toString(Qt::ISODateWithMs));
    if (record.size >= 0)
        object.insert(QStringLiteral("size"), double(record.size));
    if (!record.digest.isEmpty())
        object.insert(QStringLiteral("digest"), record.digest);
    if (!record.identity.isEmpty())
        object.insert(QStringLiteral("file"), record.identity);
    return object;
}

KeptCopyRecord fromJson(const QJsonObject &object)
{
    KeptCopyRecord record;
    record.source = object.value(QStringLiteral("source")).toString();
    record.installedAt = QDateTime::fromString(object.value(QStringLiteral("installed")).toString(), Qt::ISODateWithMs);
    if (record.installedAt.isValid())
        record.installedAt = record.installedAt.toUTC();
    const double size = object.value(QStringLiteral("size")).toDouble(-1);
    // Whole numbers a file can have; anything else is no size.
    if (size >= 0 && size <= 9.0e15 && size == double(qint64(size)))
        record.size = qint64(size);
    record.digest = object.value(QStringLiteral("digest")).toString();
    record.identity = object.value(QStringLiteral("file")).toString();
    return record;
}

} // namespace

QString KeptCopyIndexName()
{
    return QStringLiteral("kept-copies.json");
}

QString KeptCopyIndexSpareName()
{
    return QStringLiteral(".kept-copies.json.spare");
}

KeptCopyIndex KeptCopyIndex::load(const QString &folder)
{
    KeptCopyIndex index;
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, JoinPath(folder, KeptCopyIndexName()), &reason) || file.size() > kLargestIndexBytes)
        return index;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(kLargestIndexBytes));
    if (!document.isObject())
        return index;
    const QJsonObject root = document.object();
    index.m_baseFolder = root.value(QStringLiteral("baseFolder")).toString();
    index.m_installed = fromJson(root.value(QStringLiteral("installed")).toObject());
    const QJsonObject copies = root.value(QStringLiteral("copies")).toObject();
    for (auto it = copies.begin(); it != copies.end(); ++it)
        index.m_copies.insert(it.key(), fromJson(it.value().toObject()));
    return index;
}

void KeptCopyIndex::setCopy(const QString &name, const KeptCopyRecord &record)
{
    m_copies.insert(name, record);
}

bool KeptCopyIndex::save(const QString &folder)
{
    QStringList present;
    for (auto it = m_copies.cbegin(); it != m_copies.cend(); ++it) {
        if (EntryExists(JoinPath(folder, it.key())))
            present << it.key();
    }
    return save(folder, present);
}

bool KeptCopyIndex::save(const QString &folder, const QStringList &present)
{
    QJsonObject copies;
    for (auto it = m_copies.cbegin(); it != m_copies.cend(); ++it) {
        if (present.contains(it.key()))
            copies.insert(it.key(), toJson(it.value()));
    }
    QJsonObject root;
    root.insert(QStringLiteral("format"), kFormat);
    root.insert(QStringLiteral("baseFolder"), m_baseFolder);
    if (!m_installed.isEmpty())
        root.insert(QStringLiteral("installed"), toJson(m_installed));
    root.insert(QStringLiteral("copies"), copies);
    // Not flushed: a record lost in a crash costs only what the list says,
    // and a flush would cost every install as much as the copy itself.
    // Swapped with its spare, not renamed over: no copy depends on it, and
    // the name always holds one whole version of it.
    return ReplaceFileWithBytesBesideSpare(QJsonDocument(root).toJson(QJsonDocument::Indented), folder,
                                           KeptCopyIndexName(), KeptCopyIndexSpareName())
        .ok;
}

} // namespace vantori
