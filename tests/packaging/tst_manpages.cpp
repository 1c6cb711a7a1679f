#include "fixture.h"
#include "helptext.h"
#include "vantoriversion.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// A man page's sections by name, each as its roff lines, with "\-" read as
// "-" and "\(dq" as a double quote.
QMap<QString, QStringList> sectionsOf(const QString &page)
{
    QMap<QString, QStringList> sections;
    QString current;
    for (QString line : page.split(u'\n')) {
        line.replace(QStringLiteral("\\-"), QStringLiteral("-")).replace(QStringLiteral("\\(dq"), QStringLiteral("\""));
        if (line.startsWith(QLatin1String(".SH "))) {
            current = line.mid(4).remove(u'"');
            sections.insert(current, {});
        } else if (!current.isEmpty()) {
            sections[current] << line;
        }
    }
    return sections;
}

// The tag lines of a section: the line after each ".TP".
QStringList tags(const QStringList &section)
{
    QStringList found;
    for (qsizetype i = 0; i + 1 < section.size(); ++i) {
        if (section.at(i) == QLatin1String(".TP"))
            found << section.at(i + 1);
    }
    return found;
}

QStringList optionsOf(const QStringList &section)
{
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(-{1,2}[a-z][a-z-]*)"));
    QStringList names;
    for (const QString &tag : tags(section)) {
        for (const QRegularExpressionMatch &match : option.globalMatch(tag))
            names << match.captured(1);
    }
    names.sort();
    return names;
}

QStringList commandsOf(const QStringList &section)
{
    QStringList names;
    for (const QString &tag : tags(section))
        names << tag.section(u' ', 1, 1); // ".B status", ".BI install " FILE"
    names.sort();
    return names;
}

} // namespace

// The man pages against the programs' own --help, so that neither can drift
// from the other, and against what a man page of a Debian package holds.
class TestManPages : public QObject
{
    Q_OBJECT

private slots:
    void page_data();
    void page();
};

void TestManPages::page_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("manPage");
    QTest::addColumn<QStringList>("sections");

    const QStringList common{QStringLiteral("NAME"),        QStringLiteral("SYNOPSIS"), QStringLiteral("DESCRIPTION"),
                             QStringLiteral("OPTIONS"),     QStringLiteral("FILES"),    QStringLiteral("ENVIRONMENT"),
                             QStringLiteral("EXIT STATUS"), QStringLiteral("EXAMPLES"), QStringLiteral("SEE ALSO")};
    QTest::newRow("vantori") << QStringLiteral(VANTORI_PATH) << QStringLiteral("vantori.1") << common;
    QTest::newRow("vantori-cli") << QStringLiteral(VANTORI_CLI_PATH) << QStringLiteral("vantori-cli.1")
                                 << common + QStringList{QStringLiteral("COMMANDS"), QStringLiteral("JSON OUTPUT")};
}

void TestManPages::page()
{
    QFETCH(QString, program);
    QFETCH(QString, manPage);
    QFETCH(QStringList, sections);
    const QString path = QStringLiteral(VANTORI_MAN_DIR "/") + manPage;
    const QString text = QString::fromUtf8(fixture::readFile(path));
    const QMap<QString, QStringList> page = sectionsOf(text);
    for (const QString &section : sections)
        QVERIFY2(page.contains(section), qPrintable(manPage + QStringLiteral(" lacks ") + section));

    // Every command and option --help lists is in the man page, and the man
    // page lists no other.
    const QString help = helptext::of(program);
    QVERIFY2(!help.isEmpty(), qPrintable(program));
    QCOMPARE(optionsOf(page.value(QStringLiteral("OPTIONS"))), helptext::options(help));
    QCOMPARE(commandsOf(page.value(QStringLiteral("COMMANDS"))), helptext::commands(help));

    // The exit statuses --help gives are the ones the man page lists.
    static const QRegularExpression status(QStringLiteral("\\b(\\d) (?:on|when|for)\\b"));
    QStringList helpStatuses;
    for (const QRegularExpressionMatch &match : status.globalMatch(help.section(QStringLiteral("Exit status:"), 1)))
        helpStatuses << match.captured(1);
    QStringList manStatuses = tags(page.value(QStringLiteral("EXIT STATUS")));
    for (QString &tag : manStatuses)
        tag.remove(QStringLiteral(".B "));
    QCOMPARE(manStatuses, helpStatuses);

    // The footer names this version.
    QVERIFY2(text.section(u'\n', 0, 0).contains(QStringLiteral("\"Vantori " VANTORI_VERSION "\"")),
             qPrintable(text.section(u'\n', 0, 0)));

    // The files are where the programs keep them, and the variables that move them are given.
    const QString files = page.value(QStringLiteral("FILES")).join(u'\n');
    for (const char *place : {"ini/startup.vtr", "$XDG_CONFIG_HOME/Vantori/startup.vtr", "ini/backup/",
                              "$XDG_DATA_HOME/Vantori/backup/", "/h_reticle-", "kept-copies.json"})
        QVERIFY2(files.contains(QString::fromUtf8(place)), place);
    for (const char *variable : {".B XDG_CONFIG_HOME", ".B XDG_DATA_HOME"})
        QVERIFY2(tags(page.value(QStringLiteral("ENVIRONMENT"))).contains(QString::fromUtf8(variable)), variable);

    if (QStandardPaths::findExecutable(QStringLiteral("groff")).isEmpty())
        QSKIP("groff is not installed: the page was not rendered");
    QProcess groff;
    groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), path});
    QVERIFY(groff.waitForFinished(60000));
    QVERIFY2(groff.exitCode() == 0 && groff.readAllStandardError().isEmpty(), qPrintable(manPage));
}

QTEST_GUILESS_MAIN(TestManPages)
#include "tst_manpages.moc"
