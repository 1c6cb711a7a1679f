/*
 * Puts a game folder into one of a fixed set of broken or unusual states, so that a test can run
 * an install against it. arrange() checks the name, mounts a file system on the base folder if the
 * fault calls for one, writes the crosshair, and then applies the fault to the file or the folder.
 * A failed step is recorded as a test failure, and one the machine cannot offer as a skip; both
 * return false. Changes that could hinder removing the folder later are noted in members, from
 * which the destructor undoes them.
 */
#include "basefolderfaults.h"

#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

// These names are compared letter for letter again in the functions below. One added only here
// would pass isFault() and leave an ordinary crosshair, on a tmpfs if the name begins with "base
// on".
const QStringList kFaults{
    QStringLiteral("missing base folder"),
    QStringLiteral("base folder is a file"),
    QStringLiteral("read-only crosshair"),
    QStringLiteral("immutable crosshair"),
    QStringLiteral("crosshair is a folder"),
    QStringLiteral("crosshair is a link to a folder"),
    QStringLiteral("base on another file system"),
    QStringLiteral("base on a full disk"),
    QStringLiteral("base on a read-only mount"),
    QStringLiteral("pipe crosshair"),
    QStringLiteral("device crosshair"),
    QStringLiteral("crosshair links to /dev/zero"),
    QStringLiteral("base on exFAT through FUSE"),
    QStringLiteral("base on FAT through FUSE"),
    QStringLiteral("base on NTFS through FUSE"),
    QStringLiteral("base on NTFS ignoring case"),
};

// The FUSE image kind of a "base on ... FUSE" fault; empty for the others.
QString fuseKind(const QString &how)
{
    if (how == QLatin1String("base on exFAT through FUSE"))
        return QStringLiteral("exfat");
    if (how == QLatin1String("base on FAT through FUSE"))
        return QStringLiteral("vfat");
    if (how == QLatin1String("base on NTFS through FUSE"))
        return QStringLiteral("ntfs");
    if (how == QLatin1String("base on NTFS ignoring case"))
        return QStringLiteral("ntfs, ignoring case");
    return {};
}

} // namespace

BaseFolderFaults::BaseFolderFaults(QString baseFolder)
    : m_base(std::move(baseFolder))
{}

// Resets the crosshair's attributes first, since its path may lie inside the mount, which goes
// last. An immutable file cannot be deleted even by root, so the attribute left on would keep the
// temporary folder from being removed.
BaseFolderFaults::~BaseFolderFaults()
{
    if (m_immutable)
        setImmutable(false);
    if (m_readOnly)
        QFile::setPermissions(crosshairPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther);
    m_mount.reset();
}

bool BaseFolderFaults::isFault(const QString &how)
{
    return kFaults.contains(how);
}

QString BaseFolderFaults::crosshairPath() const
{
    return m_base + QStringLiteral("/h_reticle.bmp");
}

bool BaseFolderFaults::setImmutable(bool on) const
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), crosshairPath()});
    return chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

bool BaseFolderFaults::arrange(const QString &how, const QByteArray &crosshair)
{
    // qFail() and qSkip() record the outcome but do not end the test function, so false tells the
    // caller to return.
    if (!isFault(how)) {
        QTest::qFail(qPrintable(QStringLiteral("no such fault: ") + how), __FILE__, __LINE__);
        return false;
    }
    if (const QString kind = fuseKind(how); !kind.isEmpty()) {
        // A stick's file system: the crosshair as Windows tools name it,
        // in capitals, which the folder may take for h_reticle.bmp.
        m_mount = std::make_unique<TempMount>(m_base, TempMount::FuseImage{kind});
        if (!m_mount->isMounted()) {
            QTest::qSkip(qPrintable(m_mount->error()), __FILE__, __LINE__);
            return false;
        }
        fixture::writeFile(m_base + QStringLiteral("/H_Reticle.BMP"), crosshair);
        return true;
    }
    // The FUSE names begin the same way and have to be handled above, or they would get a tmpfs
    // instead.
    if (how.startsWith(QLatin1String("base on"))) {
        // The base folder becomes a tmpfs of its own, holding the crosshair.
        const qint64 size = how == QLatin1String("base on a full disk") ? 16 * 1024 : 1024 * 1024;
        m_mount = std::make_unique<TempMount>(m_base, size);
        if (!m_mount->isMounted()) {
            QTest::qSkip(qPrintable(m_mount->error()), __FILE__, __LINE__);
            return false;
        }
    }
    // Written after the mount, which would hide a file put there earlier, and before the disk is
    // filled or made read-only, when the write could fail.
    fixture::writeFile(crosshairPath(), crosshair);

    bool made = true;
    if (how == QLatin1String("missing base folder")) {
        made = QDir(m_base).removeRecursively();
    } else if (how == QLatin1String("base folder is a file")) {
        made = QDir(m_base).removeRecursively();
        fixture::writeFile(m_base, "x");
    } else if (how == QLatin1String("read-only crosshair")) {
        m_readOnly = QFile::setPermissions(crosshairPath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        made = m_readOnly;
    } else if (how == QLatin1String("immutable crosshair")) {
        if (!setImmutable(true)) {
            QTest::qSkip("chattr +i is not available here", __FILE__, __LINE__);
            return false;
        }
        // Set only once the attribute is on, so the destructor has nothing to clear after a skip.
        m_immutable = true;
    } else if (how == QLatin1String("crosshair is a folder")) {
        made = QFile::remove(crosshairPath()) && QDir().mkpath(crosshairPath());
    } else if (how == QLatin1String("crosshair is a link to a folder")) {
#ifndef Q_OS_UNIX
        QTest::qSkip("symbolic links are made here the Unix way", __FILE__, __LINE__);
        return false;
#endif
        // For a base folder /tmp/t/base the target is "/tmp/t/a folder". The path is absolute, so
        // the link does not resolve relative to the base folder.
        const QString folder = QFileInfo(m_base).absolutePath() + QStringLiteral("/a folder");
        made = QDir().mkpath(folder) && QFile::remove(crosshairPath()) && QFile::link(folder, crosshairPath());
    } else if (how == QLatin1String("pipe crosshair") || how == QLatin1String("device crosshair")
               || how == QLatin1String("crosshair links to /dev/zero")) {
        return arrangeSpecialFile(how);
    } else if (how == QLatin1String("base on a full disk")) {
        // m_mount is set here, as each fault whose name begins with "base on" was given a mount
        // above.
        made = m_mount->fill(QStringLiteral("other game files"));
    } else if (how == QLatin1String("base on a read-only mount")) {
        made = m_mount->makeReadOnly();
    }
    return QTest::qVerify(made, qPrintable(how), "setting up the fault failed", __FILE__, __LINE__);
}

bool BaseFolderFaults::arrangeSpecialFile(const QString &how)
{
#ifdef Q_OS_UNIX
    const QByteArray crosshair = QFile::encodeName(crosshairPath());
    // The plain file has to go first: mkfifo, mknod and symlink all refuse a name that exists.
    bool made = ::unlink(crosshair.constData()) == 0;
    if (how == QLatin1String("pipe crosshair")) {
        made = made && ::mkfifo(crosshair.constData(), 0644) == 0;
    } else if (how == QLatin1String("device crosshair")) {
        // If the unlink failed, mknod is not tried and the check at the end records a failure;
        // only a refused mknod counts as a skip.
        if (made && ::mknod(crosshair.constData(), S_IFCHR | 0644, makedev(1, 5)) != 0) {
            QTest::qSkip("making a device needs root", __FILE__, __LINE__);
            return false;
        }
    } else {
        made = made && ::symlink("/dev/zero", crosshair.constData()) == 0;
    }
    return QTest::qVerify(made, qPrintable(how), "setting up the fault failed", __FILE__, __LINE__);
#else
    Q_UNUSED(how);
    QTest::qSkip("pipes and devices in the file system are a Unix matter", __FILE__, __LINE__);
    return false;
#endif
}
