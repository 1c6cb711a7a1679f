/*
 * Moves the process into a new folder before each test function and back afterwards, so tempPath
 * works only in between.
 */
#include "currentfoldertest.h"

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

void CurrentFolderTest::init()
{
    m_temp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temp->isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_temp->path()));
}

void CurrentFolderTest::cleanup()
{
    // Leaves the folder first: Windows cannot delete a process's current folder.
    QDir::setCurrent(m_previousFolder);
    if (m_temp)
        fixture::removeTree(m_temp->path());
    m_temp.reset();
}

QString CurrentFolderTest::tempPath(const QString &name) const
{
    // Resolves symbolic links in the temporary folder's own path.
    const QString root = QDir(m_temp->path()).canonicalPath();
    return name.isEmpty() ? root : root + QLatin1Char('/') + name;
}

void CurrentFolderTest::makeEntries(const QString &folder, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const qsizetype arrow = entry.indexOf(QLatin1String("->"));
        if (arrow >= 0) {
            // For "a->sub/" the arrow is at 1: mid(3) gives "sub/", chopped to "sub", and the link
            // is named "a".
            const QString target = entry.mid(arrow + 2).chopped(entry.endsWith(QLatin1Char('/')) ? 1 : 0);
            QVERIFY(QFile::link(target, folder + QLatin1Char('/') + entry.left(arrow)));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir(folder).mkpath(entry));
        } else {
            fixture::writeFile(folder + QLatin1Char('/') + entry, {});
        }
    }
}
