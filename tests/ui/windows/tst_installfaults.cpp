/*
 * Runs a table of faulty base folders against the main window's install, default and
 * show-installed commands, and checks both the warning shown and what is left on disk. Each row
 * names a fault, a control and a piece of the expected message; arrange() puts the fault in place,
 * then faults() starts the program, previews a bitmap, triggers the control and looks at the
 * result. Fixture and faults are built anew for each row, and the faults have to be undone before
 * the fixture's folder is deleted.
 */
#include "backup.h"
#include "basefolderfaults.h"
#include "filelistbox.h"
#include "fixture.h"
#include "safefile.h"
#include "systemreason.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using vantori::FileListBox;

// Install and default-crosshair faults as a player meets them: through the
// main window's buttons, with the message the player is shown and the
// crosshair that is left.
class TestInstallFaults : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of faults_data(), so no row sees the
    // mounts or files of the one before.
    void init();
    void cleanup();
    void faults_data();
    void faults();

private:
    // Sets up the case; false when the test cannot go on (a step failed, or
    // the machine lacks what the case needs: a skip).
    [[nodiscard]] bool arrange(const QString &how);

    // Declared before m_faults because members are destroyed in reverse order: even without
    // cleanup() the faults go first.
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<BaseFolderFaults> m_faults;
    QString m_crosshair;
};

namespace {

// What the crosshair holds before the command. Finding it unchanged at the end shows that a
// refused install or removal did not touch the file.
const QByteArray kOld = fixture::pattern('o', 2048);

} // namespace

void TestInstallFaults::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_crosshair = m_fixture->base + QStringLiteral("/h_reticle.bmp");
    m_faults = std::make_unique<BaseFolderFaults>(m_fixture->base);
}

void TestInstallFaults::cleanup()
{
    // The faults first: a mount left on the base folder would keep the
    // fixture's temporary folder from being removed.
    m_faults.reset();
    m_fixture.reset();
}

bool TestInstallFaults::arrange(const QString &how)
{
    // A name BaseFolderFaults knows is arranged by it, with kOld as the crosshair's content. Other
    // names get an ordinary crosshair file, and what is special about the case is left to
    // faults(), which deletes the source only after it was previewed.
    if (BaseFolderFaults::isFault(how))
        return m_faults->arrange(how, kOld);
    fixture::writeFile(m_crosshair, kOld);
    return true;
}

void TestInstallFaults::faults_data()
{
    // The words of this column are also read by faults(): "links to", "pipe", "device", "source
    // deleted" and "missing base folder" select its steps and checks, so rewording a case changes
    // what is checked.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message"); // empty: the operation succeeds quietly
    const QString install = QStringLiteral("Command2");
    const QString restore = QStringLiteral("Command3");

    QTest::newRow("install, missing base folder")
        << QStringLiteral("missing base folder") << install << QStringLiteral("does not exist");
    QTest::newRow("install, read-only crosshair")
        << QStringLiteral("read-only crosshair") << install << QStringLiteral("is read-only");
    QTest::newRow("install, immutable crosshair")
        << QStringLiteral("immutable crosshair") << install << QStringLiteral("Operation not permitted");
    QTest::newRow("install, read-only mount")
        << QStringLiteral("base on a read-only mount") << install << QStringLiteral("Read-only file system");
    QTest::newRow("install, full disk") << QStringLiteral("base on a full disk") << install
                                        << QStringLiteral("No space left on device");
    QTest::newRow("install, source deleted after selection")
        << QStringLiteral("source deleted") << install << systemreason::missingFile();
    QTest::newRow("install, base on another file system")
        << QStringLiteral("base on another file system") << install << QString();
    QTest::newRow("default, missing base folder")
        << QStringLiteral("missing base folder") << restore << QStringLiteral("does not exist");
    QTest::newRow("default, read-only crosshair")
        << QStringLiteral("read-only crosshair") << restore << QStringLiteral("is read-only");
    QTest::newRow("default, immutable crosshair")
        << QStringLiteral("immutable crosshair") << restore << QStringLiteral("Operation not permitted");
    QTest::newRow("default, read-only mount")
        << QStringLiteral("base on a read-only mount") << restore << QStringLiteral("Read-only file system");

    // Not a file in the crosshair's place: never opened, never copied.
    const QString show = QStringLiteral("showInstalledAction");
    QTest::newRow("install, crosshair is a named pipe")
        << QStringLiteral("pipe crosshair") << install
        << QStringLiteral("h_reticle.bmp is a named pipe, not a crosshair file, so it was left in place");
    QTest::newRow("default, crosshair is a named pipe")
        << QStringLiteral("pipe crosshair") << restore << QStringLiteral("is a named pipe, not a crosshair file");
    QTest::newRow("show installed, crosshair is a named pipe")
        << QStringLiteral("pipe crosshair") << show << QStringLiteral("h_reticle.bmp: it is a named pipe, not a file");
    QTest::newRow("install, crosshair is a device") << QStringLiteral("device crosshair") << install
                                                    << QStringLiteral("is a character device, not a crosshair file");
    QTest::newRow("default, crosshair is a device") << QStringLiteral("device crosshair") << restore
                                                    << QStringLiteral("is a character device, not a crosshair file");
    QTest::newRow("show installed, crosshair links to /dev/zero")
        << QStringLiteral("crosshair links to /dev/zero") << show
        << QStringLiteral("it is a character device, not a file");
    // A link is replaced, and kept as the link it was.
    QTest::newRow("install, crosshair links to /dev/zero")
        << QStringLiteral("crosshair links to /dev/zero") << install << QString();
}

void TestInstallFaults::faults()
{
    QFETCH(QString, how);
    QFETCH(QString, button);
    QFETCH(QString, message);
    if (!arrange(how))
        return;
    const QString source = m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 16, 16);
    // The quoted base folder and a line end, written before start() so that the program comes up
    // with this folder.
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
    m_fixture->start();
    WindowFixture::click(m_fixture->splash(), "Command1");
    QWidget *main = m_fixture->form1();
    auto *file1 = WindowFixture::control<FileListBox>(main, "File1");
    QTRY_VERIFY(file1->fileNames().contains(QStringLiteral("pick.bmp")));
    QVERIFY(file1->selectFileName(QStringLiteral("pick.bmp")));
    // Previewed first, so that only the install meets what was done to it.
    m_fixture->waitForPreview();
    if (how == QLatin1String("source deleted"))
        QVERIFY(QFile::remove(source));
    // Read before the command runs. Only the rows with an empty message compare with it, so on the
    // "source deleted" row its value does not matter.
    const QByteArray fresh = fixture::readFile(source);

    // "showInstalledAction" is found as an action; for "Command2" and "Command3" the search gives
    // null and the button of that name is clicked.
    if (auto *action = main->findChild<QAction *>(button))
        action->trigger();
    else
        WindowFixture::click(main, button.toLatin1().constData());
    m_fixture->waitForCrosshairChange();
    QVERIFY(main->isVisible());
    // A quiet success. On the /dev/zero row the crosshair must now hold the bitmap's own bytes,
    // while its first backup must still be a link, which shows that the install did not write
    // through the link.
    if (message.isEmpty()) {
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        QCOMPARE(fixture::readFile(m_crosshair), button == QLatin1String("Command2") ? fresh : QByteArray());
        if (how.contains(QLatin1String("links to")))
            QVERIFY(
                QFileInfo(vantori::CrosshairBackups(m_fixture->base, {m_fixture->programFolder, QString()}).value(0))
                    .isSymLink());
        return;
    }
    QCOMPARE(m_fixture->sink.warnings.size(), 1);
    const QString shown = m_fixture->sink.warnings.first();
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // Looks at the file's properties without opening it. The checks go from the cases that must
    // not be read to the one that can: a pipe would block, /dev/zero would never end, and only
    // what is left after them is compared with kOld.
    const QFileInfo left(m_crosshair);
    if (how == QLatin1String("missing base folder"))
        QVERIFY(!QFileInfo::exists(m_fixture->base));
    else if (how.contains(QLatin1String("pipe")) || how.contains(QLatin1String("device")))
        QVERIFY(!vantori::SpecialFileKind(m_crosshair).isEmpty()); // read, it would block the test
    else if (left.isSymLink())
        QCOMPARE(left.symLinkTarget(), QStringLiteral("/dev/zero"));
    else
        QCOMPARE(fixture::readFile(m_crosshair), kOld);
    // Nothing but the crosshair (and a filler) in the base folder.
    for (const QString &name : fixture::entries(m_fixture->base))
        QVERIFY2(name == QLatin1String("h_reticle.bmp") || name == QLatin1String("other game files"), qPrintable(name));
}

QTEST_MAIN(TestInstallFaults)
#include "tst_installfaults.moc"
