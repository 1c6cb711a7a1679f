/*
 * Feeds mount tables written out in the code to ParseMountInfo, and the entries it returns to
 * DriveCandidates, then compares the result with a list of strings, order included. The methods
 * ending in _data fill tables of named rows, and Qt Test runs the matching method once for each
 * row. Parsing and choosing are separate steps: the parser returns kernel mounts too, and only
 * DriveCandidates leaves them out. The second test goes through the parser as well, so a parser
 * that breaks can fail both.
 */
#include "mountinfo.h"

#include <QTest>

using namespace vantori;

// Reading Linux's mount table, and which of its mounts may be drives.
class TestMountInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows of a slot by its name with _data added, so the two names must change
    // together.
    void mountInfo_data();
    void mountInfo();
    void driveCandidates_data();
    void driveCandidates();
};

void TestMountInfo::mountInfo_data()
{
    // QFETCH looks a column up by this name and checks its type, so both must match the variables
    // in mountInfo().
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("expected"); // "mount point|type"

    // The fifth field is the mount point, and the type is the first field after the lone hyphen:
    // here "/" and "ext4". /proc is expected as well, since the parser does not choose among
    // mounts.
    QTest::newRow("root and a kernel table") << QByteArray("28 1 254:0 / / rw,relatime - ext4 /dev/vda rw,discard\n"
                                                           "22 28 0:21 / /proc rw,relatime - proc proc rw\n")
                                             << QStringList{QStringLiteral("/|ext4"), QStringLiteral("/proc|proc")};
    // The table writes these characters as a backslash and three octal digits, since a bare space
    // would end the field and a bare newline the line. Octal 040 is 32, a space; 011 is 9, a tab;
    // 012 is 10, a newline; 134 is 92, the backslash itself.
    QTest::newRow("escaped space, tab, newline and backslash")
        << QByteArray("100 28 8:17 / /media/player/My\\040Disk rw,nosuid shared:58 - vfat /dev/sdb1 rw\n"
                      "101 28 8:18 / /mnt/a\\011b rw - ext4 /dev/sdc1 rw\n"
                      "102 28 8:19 / /mnt/c\\012d rw - ext4 /dev/sdc2 rw\n"
                      "103 28 8:20 / /mnt/e\\134f rw - ext4 /dev/sdc3 rw\n")
        << QStringList{QStringLiteral("/media/player/My Disk|vfat"), QStringLiteral("/mnt/a\tb|ext4"),
                       QStringLiteral("/mnt/c\nd|ext4"), QStringLiteral("/mnt/e\\f|ext4")};
    QTest::newRow("bind mount: the fourth field is the folder shown, the fifth where")
        << QByteArray("120 28 254:0 /home/player/games /mnt/games rw,relatime shared:1 - ext4 /dev/vda rw\n")
        << QStringList{QStringLiteral("/mnt/games|ext4")};
    // The optional fields stand between the mount options and the hyphen, and their number varies,
    // so the type has no fixed place: it is the eleventh field of the first line and the eighth of
    // the second. The sub-type after the dot stays part of the type.
    QTest::newRow("several optional fields, none, and a sub-type")
        << QByteArray("60 28 0:40 / /mnt/net rw shared:3 master:5 propagate_from:2 - nfs4 server:/export rw\n"
                      "61 28 0:41 / /mnt/plain rw - xfs /dev/sdd1 rw\n"
                      "700 28 0:50 / /home/player/remote rw,nosuid shared:400 - fuse.sshfs player@host:/ rw\n")
        << QStringList{QStringLiteral("/mnt/net|nfs4"), QStringLiteral("/mnt/plain|xfs"),
                       QStringLiteral("/home/player/remote|fuse.sshfs")};
    QTest::newRow("snap image and control groups are read like any line")
        << QByteArray("650 28 7:3 / /snap/core22/1033 ro,nodev,relatime shared:340 - squashfs /dev/loop3 ro\n"
                      "35 32 0:32 / /sys/fs/cgroup/cpuset rw,relatime - cgroup cgroup rw,cpuset\n")
        << QStringList{QStringLiteral("/snap/core22/1033|squashfs"), QStringLiteral("/sys/fs/cgroup/cpuset|cgroup")};
    // In order: a single word, an empty line, no hyphen, nothing after the hyphen, and a mount
    // point that does not start with a slash. None of them may stop the reading, and the good last
    // line counts though no newline ends it.
    QTest::newRow("lines it cannot make out are skipped")
        << QByteArray("garbage\n"
                      "\n"
                      "41 28 0:1 / /mnt/nosep rw shared:1 ext4 /dev/sda rw\n"
                      "42 28 0:2 / /mnt/notype rw -\n"
                      "43 28 0:3 / relative rw - ext4 /dev/sda rw\n"
                      "44 28 0:4 / /mnt/good rw - ext4 /dev/sda rw")
        << QStringList{QStringLiteral("/mnt/good|ext4")};
}

void TestMountInfo::mountInfo()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, expected);
    QStringList parsed;
    // Joining both fields into one string lets a single comparison check the number of entries,
    // their order, the mount points and the types.
    for (const MountInfoEntry &entry : ParseMountInfo(table))
        parsed.append(entry.mountPoint + QLatin1Char('|') + QString::fromLatin1(entry.fileSystemType));
    QCOMPARE(parsed, expected);
}

// In the desktop row twelve mounts go in and three come out. The root is ext4 just as /mnt/games
// is and still stays out, so the type alone does not decide.
void TestMountInfo::driveCandidates_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("expected");

    // A desktop's table, cut down: everything but the real file systems is
    // left out before the system is asked anything about a mount.
    QTest::newRow("desktop") << QByteArray("28 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
                                           "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
                                           "24 28 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
                                           "26 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
                                           "30 28 0:25 / /run rw - tmpfs tmpfs rw\n"
                                           "35 32 0:32 / /sys/fs/cgroup/cpuset rw - cgroup cgroup rw,cpuset\n"
                                           "650 28 7:3 / /snap/core22/1033 ro shared:340 - squashfs /dev/loop3 ro\n"
                                           "651 28 7:4 / /snap/firefox/2000 ro shared:341 - squashfs /dev/loop4 ro\n"
                                           "80 30 0:60 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
                                           "100 28 8:17 / /media/player/My\\040Disk rw shared:58 - vfat /dev/sdb1 rw\n"
                                           "120 28 254:0 /home/player/games /mnt/games rw shared:1 - ext4 /dev/vda rw\n"
                                           "700 28 0:50 / /home/player/remote rw - fuse.sshfs player@host:/ rw\n")
                             << QStringList{QStringLiteral("/media/player/My Disk"), QStringLiteral("/mnt/games"),
                                            QStringLiteral("/home/player/remote")};
    // The first three have ordinary disk types and are left out for where they are mounted. The
    // last two guard the comparison of paths: /devices only begins with the letters of /dev, and
    // /var/runner with those of /var/run, so a plain prefix test would wrongly drop them.
    QTest::newRow("real file systems in system folders stay out")
        << QByteArray("90 28 8:1 / /var/run/media/stick rw - vfat /dev/sde1 rw\n"
                      "91 28 8:2 / /var/lock/x rw - ext4 /dev/sde2 rw\n"
                      "92 28 8:3 / /sys/kernel/x rw - ext4 /dev/sde3 rw\n"
                      "93 28 8:4 / /devices rw - ext4 /dev/sde4 rw\n"
                      "94 28 8:5 / /var/runner rw - ext4 /dev/sde5 rw\n")
        << QStringList{QStringLiteral("/devices"), QStringLiteral("/var/runner")};
    // Mount 121 has 120 as its parent and covers it at the same path. Only mount points are
    // compared, so the row does not say which of the two entries is kept.
    QTest::newRow("a mount point mounted over twice is listed once")
        << QByteArray("120 28 254:0 /srv/a /mnt/stack rw - ext4 /dev/vda rw\n"
                      "121 120 254:0 /srv/b /mnt/stack rw - ext4 /dev/vda rw\n"
                      "122 28 254:0 / /mnt/other rw - btrfs /dev/vdb rw\n")
        << QStringList{QStringLiteral("/mnt/stack"), QStringLiteral("/mnt/other")};
}

void TestMountInfo::driveCandidates()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, expected);
    QStringList candidates;
    for (const MountInfoEntry &entry : DriveCandidates(ParseMountInfo(table)))
        candidates.append(entry.mountPoint);
    QCOMPARE(candidates, expected);
}

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestMountInfo)
#include "tst_mountinfo.moc"
