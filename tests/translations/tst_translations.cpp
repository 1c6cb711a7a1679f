/*
 * Checks that the programs speak one language throughout, from the environment variables that
 * choose it to the space their texts take in the windows. The environment tests run vantori-cli as
 * a child process and compare the first line of its standard error; the others install a
 * translation in the test process and read texts from the library and the windows. For the fit
 * test, the data function builds the windows once per shipped language to learn which controls
 * have text, and the test function builds them again for each row. The installed translation
 * belongs to the whole process, so it is installed before a fixture creates its windows.
 */
#include "bmpheader.h"
#include "filelistbox.h"
#include "fixture.h"
#include "framebox.h"
#include "gallerywindow.h"
#include "printedtext.h"
#include "textfit.h"
#include "translations.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

// The translations: which language the programs pick from the environment,
// plural forms, Qt's own texts in the same language, and every caption,
// label and tool tip of the windows drawn whole in each language the
// programs ship.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

#ifndef Q_OS_WIN
    // On Windows the language is the user's own, not the environment's.
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
#endif
    void pluralForms_data();
    void pluralForms();
    void eachLanguageThroughout_data();
    void eachLanguageThroughout();
    void textsFitTheWindows_data();
    void textsFitTheWindows();
};

namespace {

// The languages built into the programs, as in "de".
QStringList shippedLanguages()
{
    QStringList languages;
    // The resource folder itself is the list of languages, so a translation added to the build
    // gets its rows without a change here.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("vantori_*.qm")});
    // "vantori_de.qm" loses the 8 characters of "vantori_" and the 3 of ".qm", which leaves "de".
    for (const QString &file : files)
        languages << file.mid(8).chopped(3);
    return languages;
}

#ifndef Q_OS_WIN
// Runs vantori-cli with only the given locale variables set.
QProcess *runCli(const QStringList &arguments, const QStringList &environment)
{
    // Starts from the test's own environment, since the child may need the rest of it to run at
    // all; the four locale variables alone are replaced.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // One of these left over from the shell that runs the tests could outrank the row's own
    // setting, and the row "nothing set" needs all four gone.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // Split at the first '=' alone: "LANG=de_DE.UTF-8" gives "LANG" and "de_DE.UTF-8", and a value
    // with a further '=' would stay whole.
    for (const QString &setting : environment)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    // The caller owns the process; both callers put it in a unique_ptr at once.
    auto *process = new QProcess;
    process->setProcessEnvironment(env);
    // start() returns before the child has run. A program that cannot be started shows up in the
    // caller's waitForFinished(), with the reason in errorString().
    process->start(QStringLiteral(VANTORI_CLI_PATH), arguments);
    return process;
}
#endif

// Every window shown once, a bitmap previewed (its description is the
// preview's tool tip), the gallery open on its folder, a game found (the
// options window's folder box then has a tool tip too), and the options
// window open last.
void showEveryWindow(WindowFixture &fixture)
{
    const QString game = fixture.home + QStringLiteral("/.wine/drive_c/Dynamix/Tribes");
    // The game and the bitmap are laid out before the program starts, so that its search and its
    // file list come upon them.
    QVERIFY(QDir().mkpath(game + QStringLiteral("/base")));
    fixture::writeFile(game + QStringLiteral("/Tribes.exe"), "MZ");
    fixture.saveBitmap(QStringLiteral("crosshair.bmp"), 20, 20);
    fixture.startAtMainWindow();
    auto *files = WindowFixture::control<vantori::FileListBox>(fixture.form1(), "File1");
    QTRY_VERIFY(files->fileNames().contains(QStringLiteral("crosshair.bmp")));
    QVERIFY(files->selectFileName(QStringLiteral("crosshair.bmp")));
    auto *gallery = WindowFixture::control<QAction>(fixture.form1(), "showGalleryAction");
    QVERIFY(gallery);
    gallery->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.flow().galleryWindow()));
    // The summary gets its text some time after the window is up. Read too early it would be
    // empty, hasText() would pass it over, and the data function would make no row for it.
    QTRY_VERIFY(!WindowFixture::control<QLabel>(fixture.flow().galleryWindow(), "Summary")->text().isEmpty());
    WindowFixture::click(fixture.form1(), "Command4");
    QVERIFY(QTest::qWaitForWindowExposed(fixture.form2()));
    // This tool tip depends on the search for games, which reports through the event loop, so it
    // is waited for as well.
    QTRY_VERIFY(!WindowFixture::control<QWidget>(fixture.form2(), "Text1")->toolTip().isEmpty());
}

// The windows go with the fixture, so these pointers must not outlive it; the data rows carry
// object names instead.
QList<QWidget *> windowsOf(WindowFixture &fixture)
{
    return {fixture.splash(), fixture.form1(), fixture.form2(), fixture.flow().galleryWindow()};
}

// A tool tip counts on a widget of any class. Without one, the caption, title or label text
// decides, and a widget of another class, such as a line edit, has no text in this sense.
bool hasText(const QWidget *widget)
{
    if (!widget->toolTip().isEmpty())
        return true;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return !button->text().isEmpty();
    if (const auto *box = qobject_cast<const vantori::FrameBox *>(widget))
        return !box->title().isEmpty();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty();
    return false;
}

// The controls of a window that show a text of their own.
QStringList controlsWithText(const QWidget *window)
{
    QStringList names;
    // findChildren() goes down through all levels, so controls inside frames are found too.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        // The test finds a control again by its name, so a nameless one cannot have a row. Names
        // with "qt_" are those Qt gives to the inner parts of its own widgets.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")) && hasText(widget))
            names << name;
    }
    return names;
}

} // namespace

void TestTranslations::cleanup()
{
    // Runs after each row. The translation would otherwise stay installed and a French row would
    // hand its texts on to the next test.
    vantori::InstallTranslations(QLocale(QLocale::English));
}

#ifndef Q_OS_WIN
void TestTranslations::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected"); // what vantori-cli says when given no command
    // One and the same error in three languages, without the "vantori-cli: " before it, which the
    // test function adds.
    const QString english = QStringLiteral("no command given");
    const QString german = QStringLiteral("kein Befehl angegeben");
    const QString french = QStringLiteral("aucune commande indiquée");
    QTest::newRow("LANG") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << german;
    // The language part decides: fr_CA gets the French texts although they are not made for that
    // region.
    QTest::newRow("a region of its own") << QStringList{QStringLiteral("LANG=fr_CA.UTF-8")} << french;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{QStringLiteral("LC_MESSAGES=fr_FR.UTF-8"), QStringLiteral("LANG=de_DE.UTF-8")} << french;
    QTest::newRow("LC_ALL before LC_MESSAGES")
        << QStringList{QStringLiteral("LC_ALL=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=fr_FR.UTF-8")} << german;
    QTest::newRow("LANGUAGE before LC_ALL")
        << QStringList{QStringLiteral("LANGUAGE=fr"), QStringLiteral("LC_ALL=de_DE.UTF-8")} << french;
    // There is no Spanish translation, so "es" is passed over; "fr" is the first that has one, and
    // "de" after it is not reached.
    QTest::newRow("the first translated of LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=es:fr:de"), QStringLiteral("LANG=de_DE.UTF-8")} << french;
    // English has no need of a translation, yet it counts as found: "en_GB" ends the search and
    // must not be passed over in favour of "de", as "es" is above.
    QTest::newRow("English first in LANGUAGE")
        << QStringList{QStringLiteral("LANGUAGE=en_GB:de"), QStringLiteral("LANG=de_DE.UTF-8")} << english;
    QTest::newRow("an untranslated language") << QStringList{QStringLiteral("LANG=es_ES.UTF-8")} << english;
    QTest::newRow("the C locale") << QStringList{QStringLiteral("LANG=C")} << english;
    // As GNU gettext: the C and POSIX locales disable LANGUAGE.
    QTest::newRow("LANGUAGE under LC_ALL=C")
        << QStringList{QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de"), QStringLiteral("LANG=fr_FR.UTF-8")}
        << english;
    QTest::newRow("LANGUAGE under LC_MESSAGES=POSIX")
        << QStringList{QStringLiteral("LC_MESSAGES=POSIX"), QStringLiteral("LANGUAGE=fr")} << english;
    // The character set after the dot changes nothing: C.UTF-8 disables LANGUAGE as plain C does.
    QTest::newRow("LANGUAGE under C.UTF-8")
        << QStringList{QStringLiteral("LANG=C.UTF-8"), QStringLiteral("LANGUAGE=de")} << english;
    // With none of the other three set the locale is C, so LANGUAGE is disabled here too.
    QTest::newRow("LANGUAGE alone") << QStringList{QStringLiteral("LANGUAGE=de")} << english;
    QTest::newRow("nothing set") << QStringList() << english;
}

void TestTranslations::languageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    const std::unique_ptr<QProcess> cli(runCli({}, environment));
    // The 30 seconds are a limit for a child that hangs; one that ends sooner is not waited for
    // any longer.
    QVERIFY2(cli->waitForFinished(30000), qPrintable(cli->errorString()));
    // Just the first line is compared, so what the program prints after its error does not matter
    // here.
    QCOMPARE(PrintedText(cli->readAllStandardError()).section(u'\n', 0, 0), QStringLiteral("vantori-cli: ") + expected);
}
#endif

void TestTranslations::pluralForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en 1") << QStringLiteral("en") << 1 << QStringLiteral("1 byte");
    QTest::newRow("en 190") << QStringLiteral("en") << 190 << QStringLiteral("190 bytes");
    QTest::newRow("de 1") << QStringLiteral("de") << 1 << QStringLiteral("1 Byte");
    // German has the same word for one and for many, so these two rows differ in the number alone.
    QTest::newRow("de 190") << QStringLiteral("de") << 190 << QStringLiteral("190 Byte");
    // French uses the singular for 0 as well as for 1; the plural begins at 2.
    QTest::newRow("fr 0") << QStringLiteral("fr") << 0 << QStringLiteral("0 octet");
    QTest::newRow("fr 1") << QStringLiteral("fr") << 1 << QStringLiteral("1 octet");
    QTest::newRow("fr 2") << QStringLiteral("fr") << 2 << QStringLiteral("2 octets");
}

void TestTranslations::pluralForms()
{
    QFETCH(QString, language);
    QFETCH(int, bytes);
    QFETCH(QString, expected);
    // InstallTranslations() returns the language it settled on, so a missing translation fails
    // here and not as a puzzling difference in the next comparison.
    QCOMPARE(vantori::InstallTranslations(QLocale(language)), language);
    QCOMPARE(vantori::DescribeFileSize(bytes), expected);
}

void TestTranslations::eachLanguageThroughout_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");       // the main window's install button
    QTest::addColumn<QString>("yes");           // a message box's button, worded by Qt
    QTest::addColumn<QString>("unknownOption"); // vantori-cli's error, worded by Qt
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Install This Crosshair") << QStringLiteral("&Yes")
                        << QStringLiteral("vantori-cli: Unknown option 'bogus'.");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Fadenkreuz installieren") << QStringLiteral("&Ja")
                        << QStringLiteral("vantori-cli: Unbekannte Option 'bogus'.");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Installer ce réticule") << QStringLiteral("&Oui")
                        << QStringLiteral("vantori-cli: Option inconnue \"bogus\".");
}

void TestTranslations::eachLanguageThroughout()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, yes);
    QFETCH(QString, unknownOption);
    QCOMPARE(vantori::InstallTranslations(QLocale(language)), language);
    WindowFixture fixture;
    fixture.startAtMainWindow();
    QCOMPARE(WindowFixture::control<QPushButton>(fixture.form1(), "Command2")->text(), caption);
    // The box is not shown: its button gets its wording from Qt's own translation as soon as it is
    // made, which is what shows that this one is installed too.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);

#ifndef Q_OS_WIN
    // LANG must name a real locale, because under C the child would ignore LANGUAGE and answer in
    // English.
    const std::unique_ptr<QProcess> cli(runCli({QStringLiteral("--bogus")}, {QStringLiteral("LANGUAGE=") + language,
                                                                             QStringLiteral("LANG=en_GB.UTF-8")}));
    QVERIFY2(cli->waitForFinished(30000), qPrintable(cli->errorString()));
    QCOMPARE(PrintedText(cli->readAllStandardError()).section(u'\n', 0, 0), unknownOption);
#else
    Q_UNUSED(unknownOption); // vantori-cli speaks the user's language there, whatever the environment says
#endif
}

void TestTranslations::textsFitTheWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const QStringList languages = shippedLanguages();
    // Without this check a resource folder that is empty or lacks a language would simply give
    // fewer rows.
    QVERIFY2(languages.contains(QStringLiteral("de")) && languages.contains(QStringLiteral("fr")),
             qPrintable(languages.join(u' ')));
    for (const QString &language : languages) {
        vantori::InstallTranslations(QLocale(language));
        // Made anew for each language and destroyed at the end of the turn, so that no window with
        // texts in the language before it is looked at.
        WindowFixture fixture;
        showEveryWindow(fixture);
        for (QWidget *window : windowsOf(fixture)) {
            const QStringList controls = controlsWithText(window);
            // A window without any would mean the windows changed under this test.
            QVERIFY2(!controls.isEmpty(), qPrintable(window->objectName()));
            // The row's name holds language, window and control, so a failure says which text does
            // not fit.
            for (const QString &control : controls)
                QTest::addRow("%s %s.%s", qPrintable(language), qPrintable(window->objectName()), qPrintable(control))
                    << language << window->objectName() << control;
        }
    }
}

void TestTranslations::textsFitTheWindows()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QCOMPARE(vantori::InstallTranslations(QLocale(language)), language);
    WindowFixture fixture;
    // The data function's windows are gone by now, and a row may be run alone, so every row builds
    // its own.
    showEveryWindow(fixture);
    QWidget *shown = nullptr;
    for (QWidget *candidate : windowsOf(fixture)) {
        if (candidate->objectName() == window)
            shown = candidate;
    }
    QVERIFY(shown);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if shown is null
    auto *widget = shown->findChild<QWidget *>(control);
    QVERIFY(widget);
    QString why;
    QVERIFY2(TextFits(widget, &why), qPrintable(why));
    // A control may be in the rows for its text, its tool tip or both, so the tool tip is checked
    // besides the text.
    if (!widget->toolTip().isEmpty())
        QVERIFY2(ToolTipFits(widget, &why), qPrintable(why));
}

// Widgets need a QApplication, which QTEST_MAIN creates. The .moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
