/*
 * Checks the sentences that WindowMessage, BaseFolderMessage and StartupReadMessage make out of
 * fault codes, results and startup records. The tests build those values by hand and compare the
 * text, first in English, then in German and French. The installed language outlasts a single
 * test, so cleanup() puts English back each time; without it, a row could leave its language to
 * the next.
 */
#include "basefoldermessages.h"
#include "result.h"
#include "startupfile.h"
#include "translations.h"

#include <QDir>
#include <QLocale>
#include <QTest>

using namespace vantori;

// Makes the types known to Qt's metatype system, through which addColumn and QFETCH handle a
// Result. The macro has to stand outside any namespace, hence the full names.
Q_DECLARE_METATYPE(vantori::Fault)
Q_DECLARE_METATYPE(vantori::Result)

// What the windows say of a base folder they cannot use and of a damaged
// startup file, which the core reports as codes and facts.
class TestBaseFolderMessages : public QObject
{
    Q_OBJECT

private slots:
    void faultInTheWindowsWords_data();
    void faultInTheWindowsWords();
    void damagedStartupFile_data();
    void damagedStartupFile();
    void saidInThePlayersLanguage_data();
    void saidInThePlayersLanguage();
    void cleanup();
};

// Qt Test calls this slot by its name after every row, also after one that failed, so a failed
// comparison in German cannot leave German behind.
void TestBaseFolderMessages::cleanup()
{
    InstallTranslations(QLocale(QLocale::English));
}

void TestBaseFolderMessages::faultInTheWindowsWords_data()
{
    QTest::addColumn<Result>("result");
    QTest::addColumn<QString>("says");

    // On Windows this turns the slashes into backslashes, as the message is expected to show them;
    // elsewhere it changes nothing.
    const QString gone = QDir::toNativeSeparators(QStringLiteral("/games/gone"));
    QTest::newRow("not set") << Result::failure(Fault::BaseFolderNotSet, QString())
                             << QStringLiteral("No Tribes base folder is set: choose it in Options");
    QTest::newRow("missing")
        << Result::failure(Fault::BaseFolderMissing, QStringLiteral("/games/gone"))
        << QStringLiteral("The Tribes base folder %1 does not exist: choose it in Options").arg(gone);
    QTest::newRow("not a folder")
        << Result::failure(Fault::BaseFolderNotAFolder, QStringLiteral("/games/gone"))
        << QStringLiteral("The Tribes base folder %1 is not a folder: choose it in Options").arg(gone);
    // This path holds no forward slash, so the expected text is the same on every platform.
    QTest::newRow("a Windows path")
        << Result::failure(Fault::BaseFolderWindowsPath, QStringLiteral("C:\\Dynamix\\Tribes\\base"))
        << QStringLiteral("The Tribes base folder C:\\Dynamix\\Tribes\\base is a Windows path, which names no folder "
                          "here: choose it in Options");
    // A name from a damaged setting is quoted only in part, its control
    // characters shown.
    QTest::newRow("a damaged name") << Result::failure(Fault::BaseFolderMissing, QStringLiteral("/a\nb"))
                                    << QStringLiteral("The Tribes base folder %1 does not exist: choose it in Options")
                                           .arg(QDir::toNativeSeparators(QStringLiteral("/a\\nb")));
    // This failure carries a text and no fault code, and WindowMessage has to hand that text on
    // unchanged.
    QTest::newRow("no fault: the core's message") << Result::failure(QStringLiteral("h_reticle.bmp is read-only"))
                                                  << QStringLiteral("h_reticle.bmp is read-only");
}

void TestBaseFolderMessages::faultInTheWindowsWords()
{
    QFETCH(Result, result);
    QFETCH(QString, says);
    QCOMPARE(WindowMessage(result), says);
    // The same for an operation that gives something back.
    QCOMPARE(WindowMessage(ResultOf<int>::failure(result)), says);
}

void TestBaseFolderMessages::damagedStartupFile_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("says");

    // The NUL must appear as two visible characters, a backslash and a zero. The %1 stays in the
    // expected text until damagedStartupFile() puts the file's path there.
    QTest::newRow("NUL inside the record")
        << QStringLiteral("/games/").append(QChar(0)).append(QStringLiteral("base"))
        << QStringLiteral("The saved base folder in %1 is damaged: it holds a NUL character (/games/\\0base); choose "
                          "the folder again in Options");
    // A megabyte of them: the message quotes a little.
    QTest::newRow("a megabyte of NULs") << QString(qsizetype(1024) * 1024, QChar(0))
                                        << QStringLiteral("The saved base folder in %1 is damaged: it holds a NUL "
                                                          "character (\\0\\0\\0");
}

void TestBaseFolderMessages::damagedStartupFile()
{
    QFETCH(QString, record);
    QFETCH(QString, says);
    StartupRead read;
    read.status = StartupRead::Status::Damaged;
    read.file = QStringLiteral("/opt/vantori/ini/startup.vtr");
    read.record = record;

    // The start, the end and the length are checked separately because the megabyte row gives only
    // the beginning of its message. Together they show that the quote was cut while the advice
    // after it was kept.
    const QString message = StartupReadMessage(read);
    QVERIFY2(message.startsWith(says.arg(QDir::toNativeSeparators(read.file))), qPrintable(message));
    QVERIFY2(message.endsWith(QLatin1String("; choose the folder again in Options")), qPrintable(message));
    // Quoted whole, the megabyte of NULs would take over two million characters, two for each.
    QVERIFY2(message.size() < 600, qPrintable(QString::number(message.size())));

    // Any other failure to read it: the core's own message.
    read.status = StartupRead::Status::Failed;
    // The file and the damaged record are still set from above, so this also checks that the
    // status, not the record, decides which message is given.
    read.message = QStringLiteral("Could not read the saved base folder from here: it is a folder, not a file");
    QCOMPARE(StartupReadMessage(read), read.message);
}

// The texts the windows have always shown keep their translations.
void TestBaseFolderMessages::saidInThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("notSet");
    QTest::addColumn<QString>("damaged");

    QTest::newRow("German") << QStringLiteral("de")
                            << QStringLiteral("Kein Tribes-Basisordner festgelegt: W\u00e4hlen Sie ihn unter "
                                              "\u201eOptionen\u201c")
                            << QStringLiteral("Der in /ini/startup.vtr gespeicherte Basisordner ist besch\u00e4digt");
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringLiteral("Aucun dossier base de Tribes n'est d\u00e9fini\u00a0: choisissez-le "
                                              "dans les Options")
                            << QStringLiteral(
                                   "Le dossier base enregistr\u00e9 dans /ini/startup.vtr est endommag\u00e9");
}

void TestBaseFolderMessages::saidInThePlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, notSet);
    QFETCH(QString, damaged);
    // InstallTranslations returns the language it put in place, so a translation that did not load
    // fails here and not as a puzzling difference in the texts below.
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    QCOMPARE(BaseFolderMessage(Fault::BaseFolderNotSet, QString()), notSet);
    StartupRead read;
    read.status = StartupRead::Status::Damaged;
    read.file = QStringLiteral("/ini/startup.vtr");
    // One NUL character, which is not the same as an empty record.
    read.record = QString(1, QChar(0));
    const QString message = StartupReadMessage(read);
    // The only slashes in the expected sentences are those of the path, so converting the whole
    // sentence is enough. Just its beginning is compared; the quoted record and the advice come
    // after it.
    QVERIFY2(message.startsWith(QDir::toNativeSeparators(damaged)), qPrintable(message));
}

QTEST_GUILESS_MAIN(TestBaseFolderMessages)
#include "tst_basefoldermessages.moc"
