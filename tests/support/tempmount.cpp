/*
 * Mounts a file system on an existing folder and undoes it when the object goes. The tmpfs, bind
 * and ramfs constructors make one mount call each; the two image constructors make a sparse file
 * beside the folder, format it with the kind's mkfs and mount it through outside programs. When a
 * step fails, m_mounted stays false and m_error holds the reason. What was set up is noted in
 * m_image, m_loopDevice and m_fuse, by which the destructor chooses what to undo, so a
 * half-finished setup is cleared up too.
 */
#include "tempmount.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

TempMount::TempMount(const QString &folder, qint64 sizeBytes, Mode mode)
    : m_folder(folder)
{
#ifdef Q_OS_LINUX
    // 1048576 bytes give "size=1048576,mode=0755". The size is what brings fill() to an end.
    const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
    const unsigned long flags = mode == Mode::ReadOnly ? MS_RDONLY : 0;
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", flags, options.constData()) == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot mount a tmpfs (needs root): ") + QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(sizeBytes);
    Q_UNUSED(mode);
    // cppcheck-suppress useInitializationList ; set in the body, as the Linux branch must
    m_error = QStringLiteral("tmpfs mounts are only made on Linux");
#endif
}

TempMount::TempMount(const QString &folder, const Bind &bind)
    : m_folder(folder)
{
#ifdef Q_OS_LINUX
    const QByteArray source = QFile::encodeName(bind.source);
    if (::mount(source.constData(), QFile::encodeName(folder).constData(), nullptr, MS_BIND, nullptr) == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot bind a folder (needs root): ") + QString::fromLocal8Bit(std::strerror(errno));
#else
    Q_UNUSED(bind);
    // cppcheck-suppress useInitializationList ; set in the body, as the Linux branch must
    m_error = QStringLiteral("bind mounts are only made on Linux");
#endif
}

TempMount::TempMount(const QString &folder, Ramfs)
    : m_folder(folder)
{
#ifdef Q_OS_LINUX
    // A ramfs has no size limit, so fill(), which writes until a write fails, is not meant for
    // this mount.
    if (::mount("ramfs", QFile::encodeName(folder).constData(), "ramfs", 0, "mode=0755") == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot mount a ramfs (needs root): ") + QString::fromLocal8Bit(std::strerror(errno));
#else
    // cppcheck-suppress useInitializationList ; set in the body, as the Linux branch must
    m_error = QStringLiteral("ramfs mounts are only made on Linux");
#endif
}

namespace {

// Runs a program to its end; empty when it succeeded, else what went wrong.
QString runToEnd(const QString &program, const QStringList &arguments)
{
    // Only these folders are searched, not PATH, as an ordinary user's PATH may lack the sbin
    // ones.
    const QString path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                                  QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
    if (path.isEmpty())
        return program + QStringLiteral(" is not installed");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    // Not starting, running past 60 seconds, crashing and a nonzero status all count as failure. A
    // program still running is killed when process goes out of scope.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    return {};
}

} // namespace

// The image lies beside the folder, since the mount hides what the folder holds: /tmp/disk gets
// /tmp/disk.image.
TempMount::TempMount(const QString &folder, const Image &image)
    : m_folder(folder)
    , m_image(folder + QStringLiteral(".image"))
{
#ifdef Q_OS_LINUX
    QFile file(m_image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(image.sizeBytes)) {
        m_error = QStringLiteral("cannot make an image: ") + file.errorString();
        return;
    }
    file.close();
    // For xfs with the options -m reflink=1 this runs mkfs.xfs -m reflink=1 -q on the image. mount
    // is tried only when that gave no error.
    m_error = runToEnd(QStringLiteral("mkfs.") + image.kind,
                       image.mkfsOptions + QStringList{QStringLiteral("-q"), m_image});
    if (m_error.isEmpty())
        m_error = runToEnd(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), m_image, folder});
    m_mounted = m_error.isEmpty();
    if (!m_mounted)
        m_error = QStringLiteral("cannot mount a %1 image (needs root and loop devices): %2").arg(image.kind, m_error);
#else
    Q_UNUSED(image);
    // cppcheck-suppress useInitializationList ; set in the body, as the Linux branch must
    m_error = QStringLiteral("loop mounts are only made on Linux");
#endif
}

namespace {

// The FUSE driver for `kind` and the arguments it takes before the image
// (or its loop device) and the folder.
struct FuseDriver
{
    QString mkfs;
    QStringList mkfsOptions;
    QString program;
    QStringList options;
    // When true, the image is attached to a loop device and the driver is given that device
    // instead of the file.
    bool needsBlockDevice = false;
};

bool fuseDriver(const QString &kind, FuseDriver *driver)
{
    // vfat runs mkfs.vfat on the image, then fusefat -o rw+ with the image and the folder. Both
    // ntfs kinds are formatted alike and differ only in the driver and its options.
    if (kind == QLatin1String("exfat"))
        *driver = {QStringLiteral("mkfs.exfat"), {}, QStringLiteral("mount.exfat-fuse"), {}, true};
    else if (kind == QLatin1String("vfat"))
        *driver = {QStringLiteral("mkfs.vfat"),
                   {},
                   QStringLiteral("fusefat"),
                   {QStringLiteral("-o"), QStringLiteral("rw+")},
                   false};
    else if (kind == QLatin1String("ntfs"))
        *driver = {QStringLiteral("mkfs.ntfs"),
                   {QStringLiteral("-F"), QStringLiteral("-f"), QStringLiteral("-q")},
                   QStringLiteral("ntfs-3g"),
                   {},
                   false};
    else if (kind == QLatin1String("ntfs, ignoring case"))
        *driver = {QStringLiteral("mkfs.ntfs"),
                   {QStringLiteral("-F"), QStringLiteral("-f"), QStringLiteral("-q")},
                   QStringLiteral("lowntfs-3g"),
                   {QStringLiteral("-o"), QStringLiteral("ignore_case")},
                   false};
    else
        return false;
    return true;
}

// Runs a program to its end and gives its first line of output; empty and
// *error set when it failed.
QString outputOf(const QString &program, const QStringList &arguments, QString *error)
{
    // The channels stay apart here, unlike in runToEnd(), so that a warning cannot get into the
    // answer.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ")
                 + QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return {};
    }
    // The newline has to go, or "/dev/loop3\n" would be passed on as the device's name.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

TempMount::TempMount(const QString &folder, const FuseImage &image)
    : m_folder(folder)
    , m_image(folder + QStringLiteral(".image"))
{
#ifdef Q_OS_LINUX
    FuseDriver driver;
    if (!fuseDriver(image.kind, &driver)) {
        m_error = QStringLiteral("no FUSE driver is known for ") + image.kind;
        return;
    }
    if (!QFile::exists(QStringLiteral("/dev/fuse"))) {
        m_error = QStringLiteral("there is no /dev/fuse here");
        return;
    }
    QFile file(m_image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(image.sizeBytes)) {
        m_error = QStringLiteral("cannot make an image: ") + file.errorString();
        return;
    }
    file.close();
    m_error = runToEnd(driver.mkfs, driver.mkfsOptions + QStringList{m_image});
    QString device = m_image;
    if (m_error.isEmpty() && driver.needsBlockDevice) {
        // m_loopDevice is set before the driver runs, so the destructor detaches it even when the
        // mount then fails. If losetup fails it stays empty.
        m_loopDevice = outputOf(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), m_image},
                                &m_error);
        device = m_loopDevice;
    }
    if (m_error.isEmpty())
        m_error = runToEnd(driver.program, driver.options + QStringList{device, folder});
    m_mounted = m_error.isEmpty();
    m_fuse = m_mounted;
    if (!m_mounted)
        m_error = QStringLiteral("cannot mount a %1 image through FUSE (needs root, /dev/fuse and %2): %3")
                      .arg(image.kind, driver.program, m_error);
#else
    Q_UNUSED(image);
    // cppcheck-suppress useInitializationList ; set in the body, as the Linux branch must
    m_error = QStringLiteral("FUSE mounts are only made on Linux");
#endif
}

// Undoes the setup in reverse: the mount, then the loop device, then the image, as each uses the
// next.
TempMount::~TempMount()
{
#ifdef Q_OS_LINUX
    // m_fuse is asked first because a FUSE mount sets m_mounted as well.
    if (m_fuse) {
        // The driver's process ends with its mount; a lazy unmount if it
        // is still busy.
        if (!runToEnd(QStringLiteral("fusermount"), {QStringLiteral("-u"), m_folder}).isEmpty())
            runToEnd(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), m_folder});
    } else if (m_mounted) {
        // A loop device that mount set up is let go with its last user.
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    if (!m_loopDevice.isEmpty())
        runToEnd(QStringLiteral("losetup"), {QStringLiteral("-d"), m_loopDevice});
#endif
    // Also runs after a constructor that gave up early; removing a file that is not there only
    // returns false.
    if (!m_image.isEmpty())
        QFile::remove(m_image);
}

// False when nothing is mounted, and when a file on it is still open for writing, as the kernel
// then refuses the remount.
bool TempMount::makeReadOnly()
{
#ifdef Q_OS_LINUX
    return m_mounted
           && ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
    return false;
#endif
}

// True means that the filler was opened and written until a write or flush failed; false, that it
// could not be opened.
bool TempMount::fill(const QString &fillerName)
{
    QFile filler(m_folder + QLatin1Char('/') + fillerName);
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(qsizetype(64) * 1024, 'f');
    // QFile buffers small writes, so write() alone can succeed on a full disk; flush() brings out
    // the failure.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // Fill the last partial page too.
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
    return true;
}
