#include "windowspath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace vantori {

namespace {

// The context this file's texts are translated in.
struct WindowsPathText
{
    Q_DECLARE_TR_FUNCTIONS(WindowsPath)
};

// The subfolder of `folder` called `name` in any case, as Wine opens it:
// the exact name, else the first match in the folder's own listing order.
QString childFolder(const QString &folder, const QString &name)
{
    QString exact = JoinPath(folder, name);
    if (QFileInfo(exact).isDir())
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                       QDir::Unsorted);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return JoinPath(folder, entry);
    }
    return {};
}

// The steps of a path once "." and ".." are taken out, as Windows takes
// them, by the text alone: ".." at the drive's top stays there.
QStringList plainSteps(const QStringList &steps)
{
    QStringList plain;
    for (const QString &step : steps) {
        if (step == QLatin1String("..")) {
            if (!plain.isEmpty())
                plain.removeLast();
        } else if (step != QLatin1String(".")) {
            plain << step;
        }
    }
    return plain;
}

// `steps` below the drive's folder, each matched in any case; empty when
// one is missing.
QString folderOnDrive(const QString &drive, const QStringList &steps)
{
    QString folder = drive;
    for (const QString &step : steps) {
        folder = childFolder(folder, step);
        if (folder.isEmpty())
            return {};
    }
    // Cleaned: below the root, JoinPath doubles the separator.
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The folder the prefix shows as drive `letter` ("C:"): one of its drives,
// or the file system's root its Z: usually leads to, which is no drive of
// its own in the lists.
QStringList driveFolders(const WinePrefix &prefix, const QString &letter)
{
    for (const WineDrive &drive : prefix.drives) {
        if (drive.letter == letter)
            return {drive.folder};
    }
    const QFileInfo link(JoinPath(JoinPath(prefix.folder, QStringLiteral("dosdevices")), letter.toLower()));
    if (link.isDir() && QDir(link.canonicalFilePath()).isRoot())
        return {QDir::rootPath()};
    return {};
}

QString prefixFolders(const WinePrefixes &prefixes)
{
    QStringList folders;
    for (const WinePrefix &prefix : prefixes)
        folders << QDir::toNativeSeparators(prefix.folder);
    return folders.join(QStringLiteral(", "));
}

} // namespace

WindowsPathResolution ResolveWindowsPath(const QString &text, const WinePrefixes &prefixes)
{
    const QString letter = text.left(2).toUpper();
    const QStringList steps = plainSteps(
        text.mid(2).split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts));
    QStringList matches;
    QStringList holders;
    QSet<QString> seen;
    for (const WinePrefix &prefix : prefixes) {
        for (const QString &driveFolder : driveFolders(prefix, letter)) {
            const QString folder = folderOnDrive(driveFolder, steps);
            const QString identity = QFileInfo(folder).canonicalFilePath();
            if (folder.isEmpty() || identity.isEmpty() || seen.contains(identity))
                continue;
            seen.insert(identity);
            matches << folder;
            holders << QDir::toNativeSeparators(prefix.folder);
        }
    }
    if (matches.size() == 1)
        return {matches.first(), WindowsPathText::tr("%1 is a Windows path: taken as %2, in the Wine prefix %3")
                                     .arg(text, matches.first(), holders.first())};
    if (matches.size() > 1)
        return {{},
                WindowsPathText::tr("%1 is a Windows path, and more than one Wine prefix holds it: %2. Give the "
                                    "Linux path of the one you mean")
                    .arg(text, matches.join(QStringLiteral(", ")))};
    if (prefixes.isEmpty())
        return {{},
                WindowsPathText::tr("%1 is a Windows path, and no Wine prefix was found to look for it in").arg(text)};
    return {{},
            WindowsPathText::tr("%1 is a Windows path, and none of the Wine prefixes found holds it: %2")
                .arg(text, prefixFolders(prefixes))};
}

} // namespace vantori
