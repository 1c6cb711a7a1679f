#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A test class whose every test function runs in a temporary folder of its
// own that is also the process's current folder, where the drive, folder
// and file lists start.
class CurrentFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

protected:
    // The temporary folder, or `name` in it, as a cleaned absolute path:
    // the lists work on those, and so do the expectations.
    QString tempPath(const QString &name = {}) const;

    // Makes the entries under `folder`: "name/" a folder, "name->target" a
    // symbolic link, anything else an empty file.
    static void makeEntries(const QString &folder, const QStringList &entries);

private:
    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_previousFolder;
};
