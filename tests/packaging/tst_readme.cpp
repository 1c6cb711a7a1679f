#include "bitmapwriter.h"
#include "fixture.h"
#include "helptext.h"
#include "printedtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include "usershellfolders.h"
#endif

namespace {

QString readme()
{
    return QString::fromUtf8(fixture::readFile(QStringLiteral(VANTORI_SOURCE_DIR "/README.md")));
}

// The README's part on vantori-cli: from its heading to the next one of
// the same level.
QString cliPart()
{
    return readme().section(QStringLiteral("\n## vantori-cli\n"), 1).section(QStringLiteral("\n## "), 0, 0);
}

// The part's code blocks, each without its four spaces of indentation.
QStringList codeBlocks(const QString &part)
{
    QStringList blocks;
    QString block;
    for (const QString &line : part.split(u'\n')) {
        if (line.startsWith(QLatin1String("    "))) {
            block += line.mid(4) + u'\n';
        } else if (!line.isEmpty() && !block.isEmpty()) {
            blocks << block;
            block.clear();
        }
    }
    if (!block.isEmpty())
        blocks << block;
    return blocks;
}

QString blockStartingWith(const QString &start)
{
    for (const QString &block : codeBlocks(cliPart())) {
        if (block.startsWith(start))
            return block;
    }
    return {};
}

// A 24-bit bitmap.
QByteArray bitmap(int width, int height)
{
    bitmapwriter::Spec spec;
    spec.width = width;
    spec.height = height;
    return bitmapwriter::file(spec);
}

} // namespace

// The README's account of vantori-cli against the program itself, as
// tst_manpages holds the man pages to it.
class TestReadme : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void synopsisListsWhatHelpLists();
    void statusJsonExampleIsTheRealOutput();
#ifndef Q_OS_WIN
    // A bash line finding the game in a Wine prefix: Linux's own.
    void findExampleSavesTheFolderFound_data();
    void findExampleSavesTheFolderFound();
#endif

private:
    // A run of an installed copy (no ini folder beside it) with the home
    // folder in the fixture; standard output, or a null string on failure.
    QString runInstalled(const QStringList &arguments);
    QProcessEnvironment environment() const;

    std::unique_ptr<QTemporaryDir> m_dir;
#ifdef Q_OS_WIN
    // An installed copy keeps its settings in AppData, found through the registry.
    std::unique_ptr<UserShellFolders> m_userFolders;
#endif
    QString m_home;
    QString m_bin;
    QString m_cli; // the installed copy
};

void TestReadme::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_home = m_dir->filePath(QStringLiteral("home/p"));
    m_bin = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(m_home) && QDir().mkpath(m_bin));
    // Named as built: "vantori-cli.exe" on Windows, which starts nothing without its ".exe".
    m_cli = m_bin + u'/' + QFileInfo(QStringLiteral(VANTORI_CLI_PATH)).fileName();
    QVERIFY(QFile::copy(QStringLiteral(VANTORI_CLI_PATH), m_cli));
#ifdef Q_OS_WIN
    m_userFolders = std::make_unique<UserShellFolders>();
    QVERIFY(m_userFolders->move(QStringLiteral("Local AppData"), m_home + QStringLiteral("/AppData/Local")));
    QVERIFY(m_userFolders->move(QStringLiteral("AppData"), m_home + QStringLiteral("/AppData/Roaming")));
#endif
}

QProcessEnvironment TestReadme::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), m_home);
    environment.insert(QStringLiteral("PATH"),
                       m_bin + QDir::listSeparator() + environment.value(QStringLiteral("PATH")));
    return environment;
}

QString TestReadme::runInstalled(const QStringList &arguments)
{
    QProcess cli;
    cli.setProcessEnvironment(environment());
    cli.setWorkingDirectory(m_home);
    cli.start(m_cli, arguments);
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
        qWarning("vantori-cli %s: %s", qPrintable(arguments.join(u' ')), cli.readAllStandardError().constData());
        return {};
    }
    return PrintedText(cli.readAllStandardOutput());
}

void TestReadme::synopsisListsWhatHelpLists()
{
    const QString synopsis = blockStartingWith(QStringLiteral("vantori-cli "));
    QVERIFY2(!synopsis.isEmpty(), "the README has no synopsis of vantori-cli");
    QStringList commands;
    for (const QString &line : synopsis.split(u'\n', Qt::SkipEmptyParts)) {
        const QString command = line.section(u' ', 1, 1);
        if (!command.startsWith(u'-'))
            commands << command;
    }
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    QStringList options;
    for (const QRegularExpressionMatch &match : option.globalMatch(synopsis))
        options << match.captured(1);

    const QString help = helptext::of(QStringLiteral(VANTORI_CLI_PATH));
    for (QStringList *names : {&commands, &options}) {
        names->removeDuplicates();
        names->sort();
    }
    QStringList helpCommands = helptext::commands(help);
    helpCommands.removeDuplicates();
    QCOMPARE(commands, helpCommands);
    QCOMPARE(options, helptext::options(help));
    // "restore N" is a form of its own in both.
    QVERIFY(synopsis.contains(QStringLiteral("vantori-cli restore N ")));
    QVERIFY(help.contains(QStringLiteral("  restore N ")));
}

// The example is what an installed copy prints, member for member and laid
// out the same, with only the times, the sizes' digits and the folder's
// digest told apart.
void TestReadme::statusJsonExampleIsTheRealOutput()
{
    const QString example = blockStartingWith(QStringLiteral("{"));
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(example.toUtf8(), &error);
    QVERIFY2(parsed.isObject(), qPrintable(error.errorString() + u'\n' + example));
    QCOMPARE(QString::fromUtf8(parsed.toJson(QJsonDocument::Indented)), example);

    // The same state as the example's: a kept 16 x 16 red-cross.bmp, then
    // an 8 x 4 bitmap installed.
    const QString base = m_home + QStringLiteral("/.wine/drive_c/Dynamix/Tribes/base");
    QVERIFY(QDir().mkpath(base));
    fixture::writeFile(m_home + QStringLiteral("/red-cross.bmp"), bitmap(16, 16));
    fixture::writeFile(m_home + QStringLiteral("/green-dot.bmp"), bitmap(8, 4));
    QVERIFY(!runInstalled({QStringLiteral("set-base"), base}).isNull());
    QVERIFY(!runInstalled({QStringLiteral("install"), QStringLiteral("red-cross.bmp")}).isNull());
    QVERIFY(!runInstalled({QStringLiteral("install"), QStringLiteral("green-dot.bmp")}).isNull());
    QString real = runInstalled({QStringLiteral("status"), QStringLiteral("--json")});
    QVERIFY(!real.isNull());
    real.replace(m_home, QStringLiteral("/home/p"));

    const auto masked = [](QString text) {
#ifdef Q_OS_WIN
        // The example's paths are Linux ones; here each is a Windows path
        // in AppData or the temporary folder: held to the same members,
        // not the same letters.
        static const QRegularExpression path(QStringLiteral("\"(?:[A-Za-z]:\\\\\\\\|/)[^\"]*\""));
        text.replace(path, QStringLiteral("\"PATH\""));
#endif
        static const QRegularExpression digest(QStringLiteral("-[0-9a-f]{8}/"));
        static const QRegularExpression digits(QStringLiteral("\\d"));
        return text.replace(digest, QStringLiteral("-DIGEST/")).replace(digits, QStringLiteral("0"));
    };
    QCOMPARE(masked(example), masked(real));
}

#ifndef Q_OS_WIN
void TestReadme::findExampleSavesTheFolderFound_data()
{
    QTest::addColumn<QString>("prefix"); // a Wine prefix holding Tribes, in the home folder; empty: none
    QTest::addColumn<bool>("saved");     // else nothing is saved, and the line fails
    QTest::newRow("a plain prefix") << QStringLiteral(".wine") << true;
    QTest::newRow("a tab in the prefix's name") << QStringLiteral("games/Tribes\tcopy") << true;
    // The startup file holds one line: such a folder is refused, never cut.
    QTest::newRow("a newline in the prefix's name") << QStringLiteral("games/Tribes\ncopy") << false;
    QTest::newRow("none found") << QString() << false;
}

void TestReadme::findExampleSavesTheFolderFound()
{
    QFETCH(QString, prefix);
    QFETCH(bool, saved);
    if (QStandardPaths::findExecutable(QStringLiteral("jq")).isEmpty())
        QSKIP("jq is not installed");
    const QString example = blockStartingWith(QStringLiteral("dir=$(vantori-cli find --json"));
    QVERIFY2(!example.isEmpty(), "the README has no example of find --json");
    QString base;
    if (!prefix.isEmpty()) {
        const QString game = m_home + u'/' + prefix + QStringLiteral("/drive_c/Dynamix/Tribes");
        base = game + QStringLiteral("/base");
        QVERIFY(QDir().mkpath(base));
        fixture::writeFile(game + QStringLiteral("/Tribes.exe"), "MZ");
    }
    QProcessEnvironment env = environment();
    if (!prefix.isEmpty())
        env.insert(QStringLiteral("WINEPREFIX"), m_home + u'/' + prefix);
    QProcess bash;
    bash.setProcessEnvironment(env);
    bash.setWorkingDirectory(m_home);
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), example});
    QVERIFY(bash.waitForFinished(60000));
    const QString startup = m_home + QStringLiteral("/.config/Vantori/startup.vtr");
    if (!saved) {
        QVERIFY(bash.exitCode() != 0);
        QVERIFY2(!QFile::exists(startup), fixture::readFile(startup).constData());
        return;
    }
    QVERIFY2(bash.exitCode() == 0, bash.readAllStandardError().constData());
    QCOMPARE(QString::fromUtf8(fixture::readFile(startup)), u'"' + base + QStringLiteral("\"\r\n"));
}
#endif

QTEST_GUILESS_MAIN(TestReadme)
#include "tst_readme.moc"
