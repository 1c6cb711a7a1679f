// The desktop entry and the AppStream metadata the build makes speak the
// languages the program speaks, with the program's own translations.
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// A file that cannot be opened reads as empty instead of failing here. The callers notice:
// desktopEntry() checks for empty text, and in metainfo() the XML reader reports an error on an
// empty document.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Uses whatever translation is installed at the moment, so InstallTranslations() has to run first.
// Text without a translation comes back unchanged, in English.
QString translated(const QString &english)
{
    return QCoreApplication::translate("DesktopEntry", english.toUtf8().constData());
}

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void desktopEntry_data();
    void desktopEntry();
    void metainfo_data();
    void metainfo();
};

void TestDesktopEntry::cleanup()
{
    // Runs after each data row, failed ones included, so that the language a row installed does
    // not carry over to the next.
    vantori::InstallTranslations(QLocale(QLocale::English));
}

void TestDesktopEntry::desktopEntry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    for (const char *language : {"de", "fr"}) {
        for (const char *key : {"Name", "GenericName", "Comment", "Keywords"})
            QTest::newRow(qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(key), QLatin1String(language))))
                << QString::fromLatin1(language) << QString::fromLatin1(key);
    }
}

// Each key the menu shows has a line for the language, holding the
// program's own translation of the English line.
void TestDesktopEntry::desktopEntry()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    const QString entry = QString::fromUtf8(contentOf(QStringLiteral(VANTORI_DESKTOP_ENTRY)));
    QVERIFY2(!entry.isEmpty(), VANTORI_DESKTOP_ENTRY);
    const auto valueOf = [&entry](const QString &name) {
        // The name is escaped because the brackets of "Comment[de]" would otherwise be read as a
        // character class. The line start keeps "Name" from matching "GenericName=", and the "="
        // keeps it from matching "Name[de]=".
        const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(name)),
                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatchIterator all = line.globalMatch(entry);
        QStringList values;
        for (QRegularExpressionMatchIterator it = all; it.hasNext();)
            values << it.next().captured(1);
        return values;
    };
    const QStringList english = valueOf(key);
    const QStringList local = valueOf(QStringLiteral("%1[%2]").arg(key, language));
    QCOMPARE(english.size(), 1);
    QCOMPARE(local.size(), 1);
    QCOMPARE(vantori::InstallTranslations(QLocale(language)), language);
    QCOMPARE(local.first(), translated(english.first()));
    // translated() gives back the English when a translation is lacking, so a copied English line
    // would pass the comparison above. Only Name may be the same in both languages.
    if (key != QLatin1String("Name"))
        QVERIFY2(local.first() != english.first(), qPrintable(local.first()));
}

void TestDesktopEntry::metainfo_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("fr") << QStringLiteral("fr");
}

// Every text of the metadata a software centre shows comes in the
// language too, right after the English, as the program translates it.
void TestDesktopEntry::metainfo()
{
    QFETCH(QString, language);
    QCOMPARE(vantori::InstallTranslations(QLocale(language)), language);
    QXmlStreamReader xml(contentOf(QStringLiteral(VANTORI_METAINFO)));
    const QStringList translatable{QStringLiteral("name"), QStringLiteral("summary"), QStringLiteral("p"),
                                   QStringLiteral("li"),   QStringLiteral("caption"), QStringLiteral("keyword")};
    QStringList untranslated; // the English texts not yet followed by their translation
    int checked = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || !translatable.contains(xml.name().toString()))
            continue;
        // Read before the text, since readElementText() moves the reader on to the end tag. A
        // child element inside the text raises a reader error, which ends the loop and shows in
        // hasError().
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        const QString text = xml.readElementText();
        if (lang.isEmpty()) {
            untranslated << text;
        } else if (lang == language) {
            QVERIFY2(!untranslated.isEmpty(), qPrintable(text));
            // Pairs with the latest English text. After two English items in a row and one
            // translation, the first item stays in the list and is reported after the loop.
            QCOMPARE(text, translated(untranslated.takeLast()));
            ++checked;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1String(" | "))));
    // Metadata with none of these elements would otherwise pass with nothing compared.
    QVERIFY(checked > 0);
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
