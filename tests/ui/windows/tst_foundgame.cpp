#include "dirlistbox.h"
#include "drivelistbox.h"
#include "drives.h"
#include "filelistbox.h"
#include "fixture.h"
#include "form1.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using vantori::DirListBox;

// The games found on the disks: with no base folder saved, offered when one
// is first needed, on the options window's Text1 either way, and their
// prefixes in both windows' drive lists.
class TestFoundGame : public WindowTest
{
    Q_OBJECT

private slots:
    void foundGameIsOffered_data();
    void foundGameIsOffered();
    void optionsOfferFoundInstallations_data();
    void optionsOfferFoundInstallations();
#ifdef Q_OS_LINUX
    // The home folder and its Wine prefixes: looked in on Linux only.
    void driveListOffersPrefixes_data();
    void driveListOffersPrefixes();
    void optionsTakeAWindowsPathThroughThePrefixes_data();
    void optionsTakeAWindowsPathThroughThePrefixes();
    void savedWindowsPathIsTakenThroughThePrefixes_data();
    void savedWindowsPathIsTakenThroughThePrefixes();
#endif

private:
    // Where the installations below lie: the home folder on Linux and
    // macOS; on Windows, a Program Files folder of the test's own.
    QString searchRoot();
    // Makes each folder under searchRoot() an installation of Tribes.
    void layInstalls(const QStringList &installs);
    static QStringList severalInstalls();
    // What the windows offer for severalInstalls(), {root} standing for
    // searchRoot() as the player reads it.
    static QStringList severalOffers();
    QStringList offered(QStringList offers);
};

QStringList TestFoundGame::offered(QStringList offers)
{
    offers.replaceInStrings(QStringLiteral("{root}"), QDir::toNativeSeparators(searchRoot()));
    return offers;
}

QString TestFoundGame::searchRoot()
{
#ifdef Q_OS_WIN
    const QString programFiles = m_fixture->root + QStringLiteral("/Program Files (x86)");
    if (!m_fixture->programFilesFolders.contains(programFiles))
        m_fixture->programFilesFolders << programFiles;
    return programFiles;
#else
    return m_fixture->home;
#endif
}

void TestFoundGame::layInstalls(const QStringList &installs)
{
    const QString root = searchRoot();
    for (const QString &install : installs) {
        const QString game = root + QLatin1Char('/') + install;
        QVERIFY(QDir().mkpath(game + QStringLiteral("/base")));
        fixture::writeFile(game + QStringLiteral("/Tribes.exe"), "MZ");
    }
}

#ifdef Q_OS_WIN
QStringList TestFoundGame::severalInstalls()
{
    return {QStringLiteral("Dynamix/Tribes"), QStringLiteral("Sierra/Tribes"), QStringLiteral("Games/Tribes")};
}

QStringList TestFoundGame::severalOffers()
{
    QStringList offers;
    for (const char *install : {"Dynamix\\Tribes", "Sierra\\Tribes", "Games\\Tribes"})
        offers << QStringLiteral("Program Files: {root} \u2014 %1\\base").arg(QLatin1String(install));
    return offers;
}
#else
QStringList TestFoundGame::severalInstalls()
{
    return {QStringLiteral(".wine/drive_c/Dynamix/Tribes"), QStringLiteral("Games/Tribes"),
            QStringLiteral(".local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/Tribes")};
}

QStringList TestFoundGame::severalOffers()
{
    return {QStringLiteral("Wine: ~/.wine \u2014 drive_c/Dynamix/Tribes/base"),
            QStringLiteral("Folder: ~/Games/Tribes \u2014 base"),
            QStringLiteral(
                "Steam (Proton): ~/.local/share/Steam/steamapps/compatdata/1234/pfx \u2014 drive_c/Tribes/base")};
}
#endif

void TestFoundGame::foundGameIsOffered_data()
{
    QTest::addColumn<QStringList>("installs"); // under the home folder, the likeliest first
    QTest::addColumn<int>("answer");           // the install taken, or -1 for none
    QTest::addColumn<QStringList>("offers");   // the choice offered when there are several

    const QStringList one{severalInstalls().first()};
    QTest::newRow("accepted") << one << 0 << QStringList();
    QTest::newRow("declined") << one << -1 << QStringList();
    QTest::newRow("several, the third chosen") << severalInstalls() << 2 << severalOffers();
    QTest::newRow("several, none chosen") << severalInstalls() << -1 << severalOffers();
}

void TestFoundGame::foundGameIsOffered()
{
    QFETCH(QStringList, installs);
    QFETCH(int, answer);
    QFETCH(QStringList, offers);
    layInstalls(installs);
    QStringList bases;
    for (const QString &install : installs)
        bases << searchRoot() + QLatin1Char('/') + install + QStringLiteral("/base");
    QVERIFY(QFile::remove(m_fixture->programFolder + QStringLiteral("/ini/startup.vtr")));
    m_fixture->sink.answer = answer >= 0;
    m_fixture->sink.chosen = answer;
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);

    m_fixture->startAtMainWindow();
    QTRY_COMPARE(m_fixture->flow().foundInstalls().size(), installs.size());
    QCOMPARE(m_fixture->flow().foundInstalls().value(0).baseFolder, bases.first());
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    WindowFixture::click(main(), "Command2");
    m_fixture->waitForCrosshairChange();

    // One installation is a yes/no question; several, a choice that says
    // where each was found.
    if (installs.size() == 1) {
        QCOMPARE(m_fixture->sink.questions,
                 QStringList{
                     QStringLiteral("Tribes was found in %1: use it?").arg(QDir::toNativeSeparators(bases.first()))});
        QVERIFY(m_fixture->sink.choices.isEmpty());
    } else {
        QVERIFY(m_fixture->sink.questions.isEmpty());
        QCOMPARE(m_fixture->sink.choices.size(), 1);
        QCOMPARE(m_fixture->sink.choices.first().text,
                 QStringLiteral("Tribes was found in %1 places. Which one should be used as its base folder?")
                     .arg(installs.size()));
        QCOMPARE(m_fixture->sink.choices.first().options, offered(offers));
    }
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    if (answer >= 0) {
        const QString found = bases.at(answer);
        QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
        QCOMPARE(form1->BaseFolder(), QDir::toNativeSeparators(found));
        QCOMPARE(m_fixture->startupFile(), '"' + QDir::toNativeSeparators(found).toUtf8() + "\"\r\n");
        for (const QString &base : bases)
            QCOMPARE(QFile::exists(base + QStringLiteral("/h_reticle.bmp")), base == found);
    } else {
        QCOMPARE(m_fixture->sink.warnings,
                 QStringList{QStringLiteral("No Tribes base folder is set: choose it in Options")});
        QVERIFY(form1->BaseFolder().isEmpty());
        for (const QString &base : bases)
            QVERIFY(!QFile::exists(base + QStringLiteral("/h_reticle.bmp")));
    }
    // The options window suggests the likeliest folder found.
    WindowFixture::click(main(), "Command4");
    QCOMPARE(WindowFixture::control<QLineEdit>(m_fixture->form2(), "Text1")->text(),
             QDir::toNativeSeparators(bases.first()));
}

void TestFoundGame::optionsOfferFoundInstallations_data()
{
    QTest::addColumn<QStringList>("installs"); // under the home folder, the likeliest first
    QTest::addColumn<bool>("early");           // the menu opened before the search has reported
    QTest::addColumn<QStringList>("entries");  // the menu's "Found Installations"
    QTest::addColumn<int>("pick");             // the entry clicked, or -1

    QTest::newRow("several, the second picked") << severalInstalls() << false << severalOffers() << 1;
    QTest::newRow("several, the first picked") << severalInstalls() << false << severalOffers() << 0;
    QTest::newRow("none found") << QStringList() << false << QStringList{QStringLiteral("None found")} << -1;
    QTest::newRow("before the search has reported")
        << severalInstalls() << true << QStringList{QStringLiteral("Still looking\u2026")} << -1;
}

void TestFoundGame::optionsOfferFoundInstallations()
{
    QFETCH(QStringList, installs);
    QFETCH(bool, early);
    QFETCH(QStringList, entries);
    QFETCH(int, pick);
    layInstalls(installs);
    const QByteArray saved = m_fixture->startupFile();
    QWidget *options = nullptr;
    if (early) {
        // The search's result comes through the event loop: none has run.
        m_fixture->start();
        options = m_fixture->form2();
        options->show();
    } else {
        m_fixture->startAtMainWindow();
        QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
        WindowFixture::click(main(), "Command4");
        options = m_fixture->form2();
        QVERIFY(QTest::qWaitForWindowExposed(options));
    }
    auto *text1 = WindowFixture::control<QLineEdit>(options, "Text1");
    const QString suggested = text1->text();
    if (!early) {
        const QString hint = installs.isEmpty() ? QString()
                                                : QStringLiteral("Right-click for the Tribes installations found");
        // After the whole location when Text1 cuts it.
        const QString tip = text1->toolTip();
        QVERIFY2(tip == hint || tip == suggested + QLatin1Char('\n') + hint || (hint.isEmpty() && tip == suggested),
                 qPrintable(tip));
    }

    // A right click on Text1, as the platform reports it.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(10, 5), text1->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(text1, &rightClick);
    QPointer<QMenu> menu = text1->findChild<QMenu *>(QStringLiteral("Text1Menu"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QVERIFY(actions.size() > entries.size() + 2);
    QVERIFY(actions.first()->isSeparator());
    QCOMPARE(actions.first()->text(), QStringLiteral("Found Installations"));
    QStringList shown;
    for (qsizetype i = 1; i <= entries.size(); ++i)
        shown << actions.at(i)->text();
    QCOMPARE(shown, offered(entries));
    // After the section, the usual edit actions.
    QVERIFY(actions.at(entries.size() + 1)->isSeparator());
    QVERIFY(!actions.at(entries.size() + 2)->isSeparator());
    if (pick < 0) {
        for (qsizetype i = 1; i <= entries.size(); ++i)
            QVERIFY(!actions.at(i)->isEnabled());
        menu->close();
        QCOMPARE(text1->text(), suggested);
        QCOMPARE(m_fixture->startupFile(), saved);
        return;
    }

    // One click on the entry puts its base folder in Text1; nothing is saved
    // until "Use this Location".
    const QString chosen = searchRoot() + QLatin1Char('/') + installs.at(pick) + QStringLiteral("/base");
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QAction *entry = actions.at(pick + 1);
    QCOMPARE(entry->toolTip(), QDir::toNativeSeparators(chosen));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    QTRY_VERIFY(!menu || !menu->isVisible());
    QCOMPARE(text1->text(), QDir::toNativeSeparators(chosen));
    QCOMPARE(m_fixture->startupFile(), saved);
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    QCOMPARE(form1->BaseFolder(), m_fixture->base);

    WindowFixture::click(options, "Command1");
    m_fixture->waitForSave();
    QCOMPARE(m_fixture->startupFile(), '"' + QDir::toNativeSeparators(chosen).toUtf8() + "\"\r\n");
    QCOMPARE(form1->BaseFolder(), QDir::toNativeSeparators(chosen));
}

#ifdef Q_OS_LINUX
void TestFoundGame::driveListOffersPrefixes_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "Form1";
    QTest::newRow("options window") << "Form2";
}

void TestFoundGame::driveListOffersPrefixes()
{
    // A home folder with the default prefix, holding the game and a drive
    // D: besides its C:, and a Proton prefix; the drive list offers each
    // drive and the home folder after the system's drives, and each moves
    // the folder list there.
    QFETCH(QString, window);
    layInstalls({QStringLiteral(".wine/drive_c/Dynamix/Tribes")});
    const QString driveD = QDir::cleanPath(m_fixture->home + QStringLiteral("/../wine-d"));
    QVERIFY(QDir().mkpath(driveD + QStringLiteral("/Maps")));
    QVERIFY(QDir().mkpath(m_fixture->home + QStringLiteral("/.wine/dosdevices")));
    QVERIFY(QFile::link(driveD, m_fixture->home + QStringLiteral("/.wine/dosdevices/d:")));
    const QString steam = m_fixture->home + QStringLiteral("/.local/share/Steam/steamapps");
    QVERIFY(QDir().mkpath(steam + QStringLiteral("/compatdata/1234/pfx/drive_c")));
    fixture::writeFile(steam + QStringLiteral("/appmanifest_1234.acf"), "\"AppState\" { \"name\" \"Tribes\" }");
    QVERIFY(QDir().mkpath(m_fixture->home + QStringLiteral("/.cache")));
    QVERIFY(QDir().mkpath(m_fixture->home + QStringLiteral("/Documents")));

    m_fixture->startAtMainWindow();
    QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
    QWidget *shown = main();
    if (window == QLatin1String("Form2")) {
        WindowFixture::click(main(), "Command4");
        shown = m_fixture->form2();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
    }
    auto *drive1 = WindowFixture::control<vantori::DriveListBox>(shown, "Drive1");
    auto *dir1 = WindowFixture::control<DirListBox>(shown, "Dir1");
    const QStringList drives = vantori::AvailableDrives();
    QStringList labels;
    for (int row = 0; row < drive1->count(); ++row)
        labels << drive1->itemText(row);
    QCOMPARE(labels, drives
                         + QStringList({QStringLiteral("Home (~)"), QStringLiteral("C: (~/.wine)"),
                                        QStringLiteral("D: (~/.wine)"), QStringLiteral("C: (Steam: Tribes)")}));
    const QString driveC = m_fixture->home + QStringLiteral("/.wine/drive_c");
    QCOMPARE(drive1->itemData(drive1->findText(QStringLiteral("C: (~/.wine)")), Qt::ToolTipRole).toString(),
             QDir::toNativeSeparators(driveC));
    // The lists start at the process's current folder, on its drive.
    QCOMPARE(drive1->currentText(), vantori::DriveOf(m_fixture->bitmaps));

    // Picked as a player picks it, a prefix moves the lists to its drive C:.
    drive1->setCurrentIndex(drive1->findText(QStringLiteral("C: (~/.wine)")));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(driveC));
    if (window == QLatin1String("Form1"))
        QCOMPARE(file1()->path(), QDir::toNativeSeparators(driveC));
    else
        QCOMPARE(WindowFixture::control<QLineEdit>(shown, "Text1")->text(), QDir::toNativeSeparators(driveC));
    QCOMPARE(dir1->subfolders(), QStringList{QStringLiteral("Dynamix")});
    drive1->setCurrentIndex(drive1->findText(QStringLiteral("D: (~/.wine)")));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(driveD));
    QCOMPARE(dir1->subfolders(), QStringList{QStringLiteral("Maps")});

    // The home folder lists the hidden folders that hold prefixes, no other.
    drive1->setCurrentIndex(drive1->findText(QStringLiteral("Home (~)")));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(m_fixture->home));
    QCOMPARE(dir1->subfolders(),
             (QStringList{QStringLiteral(".local"), QStringLiteral(".wine"), QStringLiteral("Documents")}));

    // Browsing in the folder list, the drive list names where it is.
    dir1->openRow(dir1->row(dir1->findItems(QStringLiteral(".wine"), Qt::MatchExactly).first()));
    QCOMPARE(drive1->currentText(), QStringLiteral("Home (~)"));
    dir1->openRow(dir1->row(dir1->findItems(QStringLiteral("drive_c"), Qt::MatchExactly).first()));
    QCOMPARE(drive1->currentText(), QStringLiteral("C: (~/.wine)"));
    dir1->openRow(0);
    QCOMPARE(drive1->currentText(), drives.first());
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
}

void TestFoundGame::optionsTakeAWindowsPathThroughThePrefixes_data()
{
    QTest::addColumn<QStringList>("installs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("taken"); // below the home folder; empty: nothing is saved
    QTest::addColumn<QString>("said");  // a part of the note, or of the warning when nothing is saved

    const QString typed = QStringLiteral("C:\\Dynamix\\Tribes\\base");
    QTest::newRow("the one prefix holding it")
        << QStringList{QStringLiteral(".wine/drive_c/Dynamix/Tribes")} << typed
        << QStringLiteral(".wine/drive_c/Dynamix/Tribes/base") << QStringLiteral("is a Windows path: taken as ");
    QTest::newRow("in another case") << QStringList{QStringLiteral(".wine/drive_c/Dynamix/Tribes")}
                                     << QStringLiteral("c:/DYNAMIX/tribes/Base")
                                     << QStringLiteral(".wine/drive_c/Dynamix/Tribes/base")
                                     << QStringLiteral("is a Windows path: taken as ");
    QTest::newRow("no prefix holding it")
        << QStringList{QStringLiteral(".wine/drive_c/Sierra/Tribes")} << typed << QString()
        << QStringLiteral("is a Windows path, and none of the Wine prefixes found holds it: ");
    QTest::newRow("several prefixes holding it")
        << QStringList{QStringLiteral(".wine/drive_c/Dynamix/Tribes"), QStringLiteral("Games/t/drive_c/Dynamix/Tribes")}
        << typed << QString() << QStringLiteral("is a Windows path, and more than one Wine prefix holds it: ");
}

void TestFoundGame::optionsTakeAWindowsPathThroughThePrefixes()
{
    QFETCH(QStringList, installs);
    QFETCH(QString, typed);
    QFETCH(QString, taken);
    QFETCH(QString, said);
    layInstalls(installs);
    const QByteArray saved = m_fixture->startupFile();
    m_fixture->startAtMainWindow();
    QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
    WindowFixture::click(main(), "Command4");
    QWidget *options = m_fixture->form2();
    QVERIFY(QTest::qWaitForWindowExposed(options));

    WindowFixture::control<QLineEdit>(options, "Text1")->setText(typed);
    WindowFixture::click(options, "Command1");
    m_fixture->waitForSave();
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    if (taken.isEmpty()) {
        // The setting in effect stays.
        QCOMPARE(m_fixture->startupFile(), saved);
        QCOMPARE(form1->BaseFolder(), m_fixture->base);
        QCOMPARE(m_fixture->sink.warnings.size(), 1);
        QVERIFY2(m_fixture->sink.warnings.first().contains(said), qPrintable(m_fixture->sink.warnings.first()));
        return;
    }
    const QString folder = m_fixture->home + QLatin1Char('/') + taken;
    QCOMPARE(m_fixture->startupFile(), '"' + folder.toUtf8() + "\"\r\n");
    QCOMPARE(form1->BaseFolder(), folder);
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    QCOMPARE(m_fixture->sink.notes,
             QStringList{typed + QLatin1Char(' ') + said.trimmed() + QLatin1Char(' ') + folder
                         + QStringLiteral(", in the Wine prefix ") + m_fixture->home + QStringLiteral("/.wine")});
}

void TestFoundGame::savedWindowsPathIsTakenThroughThePrefixes_data()
{
    QTest::addColumn<QStringList>("installs");
    QTest::addColumn<QString>("taken"); // below the home folder; empty: none
    QTest::addColumn<QString>("said");

    QTest::newRow("the one prefix holding it")
        << QStringList{QStringLiteral(".wine/drive_c/Dynamix/Tribes")}
        << QStringLiteral(".wine/drive_c/Dynamix/Tribes/base") << QStringLiteral("is a Windows path: taken as ");
    QTest::newRow("no prefix holding it")
        << QStringList{QStringLiteral(".wine/drive_c/Sierra/Tribes")} << QString()
        << QStringLiteral("is a Windows path, and none of the Wine prefixes found holds it: ");
}

void TestFoundGame::savedWindowsPathIsTakenThroughThePrefixes()
{
    QFETCH(QStringList, installs);
    QFETCH(QString, taken);
    QFETCH(QString, said);
    layInstalls(installs);
    // As a Windows install writes it; and a folder of that very name in the
    // current folder, which must never be used.
    const QString windowsPath = QStringLiteral("C:\\Dynamix\\Tribes\\base");
    m_fixture->writeStartupFile('"' + windowsPath.toUtf8() + "\"\r\n");
    const QByteArray saved = m_fixture->startupFile();
    const QString literal = QDir::currentPath() + QLatin1Char('/') + windowsPath;
    QVERIFY(QDir().mkpath(literal));
    const auto removeLiteral = qScopeGuard([&] { QDir(literal).removeRecursively(); });

    m_fixture->startAtMainWindow();
    QTRY_VERIFY(m_fixture->flow().hasLookedForGame());
    auto *form1 = qobject_cast<vantori::Form1 *>(main());
    const QStringList &told = taken.isEmpty() ? m_fixture->sink.warnings : m_fixture->sink.notes;
    QTRY_COMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(windowsPath + QLatin1Char(' ') + said), qPrintable(told.first()));
    // The startup file keeps what it holds.
    QCOMPARE(m_fixture->startupFile(), saved);
    if (!taken.isEmpty()) {
        QCOMPARE(form1->BaseFolder(), m_fixture->home + QLatin1Char('/') + taken);
        return;
    }
    // Install Default is refused, and nothing is written where the text
    // would lead from the current folder.
    QCOMPARE(form1->BaseFolder(), windowsPath);
    WindowFixture::click(main(), "Command3");
    QTRY_COMPARE(m_fixture->sink.warnings.size(), 2);
    QVERIFY2(m_fixture->sink.warnings.last().contains(QStringLiteral("is a Windows path, which names no folder here")),
             qPrintable(m_fixture->sink.warnings.last()));
    QCOMPARE(fixture::entries(literal), QStringList());
}
#endif

QTEST_MAIN(TestFoundGame)
#include "tst_foundgame.moc"
