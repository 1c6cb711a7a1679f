#include "drivelistbox.h"

#include "folderaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

namespace vantori {

DriveListBox::DriveListBox(QWidget *parent)
    : QComboBox(parent)
    , m_drive(driveOf(QDir::currentPath()))
{
    fill(availableDrives());
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::onIndexChanged);
}

QString DriveListBox::drive() const
{
    return m_drive;
}

void DriveListBox::setDrive(const QString &drive)
{
    const QString wanted = normalizedDrive(drive);
    if (findText(wanted) < 0)
        fill(availableDrives() << wanted);
    setCurrentIndex(findText(wanted));
}

void DriveListBox::setDriveQuietly(const QString &drive)
{
    m_quiet = true;
    setDrive(drive);
    m_quiet = false;
}

void DriveListBox::refresh()
{
    fill(availableDrives());
}

void DriveListBox::showPopup()
{
    // Drives come and go (a stick plugged in); list them as they are now.
    refresh();
    QComboBox::showPopup();
}

// Refills the list, keeping the current drive in it and selected, without
// signals: only a change of the current drive is news.
void DriveListBox::fill(QStringList drives)
{
    if (!m_drive.isEmpty())
        drives.append(m_drive);
    drives.removeDuplicates();
    std::sort(drives.begin(), drives.end(), [](const QString &a, const QString &b) {
        const QLatin1String root("/");
        return a == root ? b != root : (b != root && a < b);
    });
    const QSignalBlocker blocker(this);
    clear();
    addItems(drives);
    setCurrentIndex(findText(m_drive));
}

void DriveListBox::onIndexChanged()
{
    const QString picked = currentText();
    if (picked == m_drive)
        return;
    m_drive = picked;
    if (!m_quiet)
        emit Change();
}

QString DriveListBox::normalizedDrive(const QString &drive)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(drive).left(2).toUpper();
#else
    return CleanFolder(drive);
#endif
}

QStringList DriveListBox::availableDrives()
{
#ifdef Q_OS_WIN
    QStringList letters;
    for (const QFileInfo &root : QDir::drives())
        letters.append(normalizedDrive(root.absolutePath()));
    return letters;
#else
    QList<Volume> volumes;
    for (const QStorageInfo &storage : QStorageInfo::mountedVolumes()) {
        const bool usable = storage.isValid() && storage.isReady() && QFileInfo(storage.rootPath()).isDir();
        volumes.append({storage.rootPath(), storage.fileSystemType(), usable});
    }
    return realDrives(volumes);
#endif
}

bool DriveListBox::isPseudoFileSystem(const QByteArray &type)
{
    // Kernel, memory and container file systems, and read-only images such
    // as snaps: none holds a player's files.
    static const QList<QByteArray> pseudo = {
        "proc",     "procfs",      "sysfs",      "devtmpfs",        "devfs",       "devpts",     "tmpfs",
        "ramfs",    "rootfs",      "securityfs", "selinuxfs",       "smackfs",     "apparmorfs", "debugfs",
        "tracefs",  "pstore",      "bpf",        "mqueue",          "hugetlbfs",   "configfs",   "fusectl",
        "autofs",   "binfmt_misc", "efivarfs",   "rpc_pipefs",      "nfsd",        "nsfs",       "usbfs",
        "squashfs", "overlay",     "none",       "fuse.gvfsd-fuse", "fuse.portal", "fuse.lxcfs", "fuse.snapfuse",
    };
    return type.isEmpty() || type.startsWith("cgroup") || pseudo.contains(type);
}

QStringList DriveListBox::realDrives(const QList<Volume> &volumes)
{
    QStringList mounts;
    for (const Volume &volume : volumes) {
        const QString root = CleanFolder(volume.rootPath);
        if (volume.usable && !isPseudoFileSystem(volume.fileSystemType) && root != QLatin1String("/")
            && !mounts.contains(root))
            mounts.append(root);
    }
    std::sort(mounts.begin(), mounts.end());
    mounts.prepend(QStringLiteral("/"));
    return mounts;
}

QString DriveListBox::driveOfAmong(const QString &path, const QStringList &drives)
{
    const QString folder = CleanFolder(path);
    QString best;
    for (const QString &drive : drives) {
        const QString root = CleanFolder(drive);
        const bool inside = root == QLatin1String("/") || folder == root || folder.startsWith(root + QLatin1Char('/'));
        if (inside && root.size() > best.size())
            best = root;
    }
    return best;
}

QString DriveListBox::driveOf(const QString &path)
{
#ifdef Q_OS_WIN
    return normalizedDrive(CleanFolder(path));
#else
    return driveOfAmong(path, availableDrives());
#endif
}

} // namespace vantori
