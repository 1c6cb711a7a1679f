/*
 * Runs the bash and fish completion scripts in real shells and compares the candidates they print
 * with expected lists; for zsh it reads the script's text and checks its syntax. A fresh temporary
 * folder of sample files is made before each row, and the shells are started inside it, so file
 * candidates come from known names. The table-driven tests take their rows from the matching _data
 * function and pass a command line to the shell as arguments. A further test holds the commands
 * and options offered against the program's own help text. Lists are compared in order, so
 * expected values are written in case-sensitive sorted order, capitals first.
 */
#include "fixture.h"
#include "helptext.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The shell completions of vantori-cli, asked to complete in a folder of
// bitmaps, other files and folders, the way each shell asks them.
class TestCompletion : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void bash_data();
    void bash();
    void offersWhatHelpLists_data();
    void offersWhatHelpLists();
    void fish_data();
    void fish();
    void zshParses();

private:
    QStringList runIn(const QString &program, const QStringList &arguments);
    static QString script(const char *name);

    // Owns the folder the shells run in; replacing or destroying the pointer deletes the folder
    // from disk.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function, and again before each data row, so no row sees
// files left by another.
void TestCompletion::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The folders come first because sub/inner.bmp below is written into one of them. The space in
    // "Tribes base" shows whether a script keeps such a name as one candidate.
    for (const char *folder : {"sub", "Tribes base"})
        QVERIFY(QDir(m_dir->path()).mkdir(QString::fromUtf8(folder)));
    // CAPS.BMP checks that the extension is matched whatever its case. notes.txt is in no expected
    // list, so a script that offers other kinds of file fails the comparison.
    for (const char *file : {"pick.bmp", "CAPS.BMP", "odd name.bmp", "notes.txt", "sub/inner.bmp"})
        fixture::writeFile(m_dir->filePath(QString::fromUtf8(file)), "BM");
}

QString TestCompletion::script(const char *name)
{
    // The macro is joined to the path as adjacent string literals, so it has to be defined as a
    // quoted string.
    return QStringLiteral(VANTORI_SOURCE_DIR "/packaging/completions/") + QString::fromUtf8(name);
}

// The lines `program` prints, run in the fixture folder, sorted.
QStringList TestCompletion::runIn(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_dir->path());
    process.start(program, arguments);
    // waitForFinished also returns false when the program could not be started, not only when the
    // minute runs out.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    // With an empty COMPREPLY, bash's printf still prints one blank line. Skipping empty parts
    // turns that into an empty list, which is what the "nothing after" rows expect.
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

void TestCompletion::bash_data()
{
    QTest::addColumn<QStringList>("words"); // as bash splits the line; the last is the word completed
    QTest::addColumn<QStringList>("offered");

    const QStringList commands{QStringLiteral("code"),    QStringLiteral("default"),  QStringLiteral("find"),
                               QStringLiteral("install"), QStringLiteral("list"),     QStringLiteral("make"),
                               QStringLiteral("restore"), QStringLiteral("set-base"), QStringLiteral("status")};
    const QStringList folders{QStringLiteral("Tribes base"), QStringLiteral("sub")};
    const QStringList bitmapsAndFolders{QStringLiteral("CAPS.BMP"), QStringLiteral("Tribes base"),
                                        QStringLiteral("odd name.bmp"), QStringLiteral("pick.bmp"),
                                        QStringLiteral("sub")};
    // Puts the program's name in front, as COMP_WORDS[0] holds it. words({"st"}) gives
    // {"vantori-cli", "st"}, and words({""}) ends in an empty word, meaning the cursor stands
    // after a space.
    const auto words = [](std::initializer_list<const char *> list) {
        QStringList result{QStringLiteral("vantori-cli")};
        for (const char *word : list)
            result << QString::fromUtf8(word);
        return result;
    };

    QTest::newRow("a command") << words({""}) << commands;
    QTest::newRow("a command begun") << words({"st"}) << QStringList{QStringLiteral("status")};
    QTest::newRow("list begun") << words({"l"}) << QStringList{QStringLiteral("list")};
    QTest::newRow("a command after --base DIR") << words({"--base", "sub", ""}) << commands;
    // Bash by default breaks words at "=", so --base=sub reaches the function as three words, and
    // the script has to recognise both spellings.
    QTest::newRow("a command after --base=DIR") << words({"--base", "=", "sub", ""}) << commands;
    QTest::newRow("a command after another option") << words({"-q", "re"}) << QStringList{QStringLiteral("restore")};
    QTest::newRow("an option begun") << words({"status", "--j"}) << QStringList{QStringLiteral("--json")};
    QTest::newRow("folders for --base") << words({"--base", ""}) << folders;
    // The cursor is right after the "=", so the word being completed is the "=" itself, yet
    // folders are wanted as if it were empty.
    QTest::newRow("folders for --base=") << words({"--base", "="}) << folders;
    QTest::newRow("folders for --base=T") << words({"--base", "=", "T"}) << QStringList{QStringLiteral("Tribes base")};
    QTest::newRow("folders for --base after the command")
        << words({"install", "--base", "s"}) << QStringList{QStringLiteral("sub")};
    QTest::newRow("bitmaps and folders for install") << words({"install", ""}) << bitmapsAndFolders;
    QTest::newRow("folders for set-base") << words({"set-base", ""}) << folders;
    QTest::newRow("nothing after set-base's DIR") << words({"set-base", "sub", ""}) << QStringList();
    QTest::newRow("nothing after find") << words({"find", ""}) << QStringList();
    QTest::newRow("a bitmap begun") << words({"--base", "sub", "install", "p"})
                                    << QStringList{QStringLiteral("pick.bmp")};
    // The candidate keeps its "sub/" prefix, because it replaces the whole word typed so far.
    QTest::newRow("a bitmap in a folder") << words({"install", "sub/"}) << QStringList{QStringLiteral("sub/inner.bmp")};
    QTest::newRow("nothing after install's FILE") << words({"install", "pick.bmp", ""}) << QStringList();
    QTest::newRow("nothing after status") << words({"status", ""}) << QStringList();
    QTest::newRow("nothing after default") << words({"--quiet", "default", ""}) << QStringList();
    QTest::newRow("bitmaps and folders for code") << words({"code", ""}) << bitmapsAndFolders;
    QTest::newRow("nothing for --code's CODE") << words({"install", "--code", ""}) << QStringList();
    // A code given with --code stands in for FILE, so the bitmaps offered after a plain install
    // are not offered here.
    QTest::newRow("nothing after install --code CODE") << words({"install", "--code", "VC1-x", ""}) << QStringList();
}

void TestCompletion::bash()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    // The way bash runs a completion function: COMP_WORDS and COMP_CWORD set,
    // the answer left in COMPREPLY.
    const QString ask = QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                       "_vantori_cli; printf '%s\\n' \"${COMPREPLY[@]}\"");
    // After -c and the script text, bash takes the next argument as $0 and the one after as $1,
    // hence the extra "bash" before the path. The shift drops the path, leaving only the words:
    // for {"vantori-cli", "st"}, $# is 2 and COMP_CWORD becomes 1, the index of the last word.
    QCOMPARE(runIn(QStringLiteral("bash"),
                   QStringList{QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"), ask,
                               QStringLiteral("bash"), script("vantori-cli.bash")}
                       + words),
             offered);
}

void TestCompletion::offersWhatHelpLists_data()
{
    QTest::addColumn<QString>("shell");
    QTest::addColumn<bool>("commands"); // else the options
    for (const char *shell : {"bash", "fish", "zsh"}) {
        QTest::addRow("%s, commands", shell) << QString::fromLatin1(shell) << true;
        QTest::addRow("%s, options", shell) << QString::fromLatin1(shell) << false;
    }
}

// Every command and option --help lists, and no other, so that the
// completions cannot drift from the program.
void TestCompletion::offersWhatHelpLists()
{
    QFETCH(QString, shell);
    QFETCH(bool, commands);
    const QString help = helptext::of(QStringLiteral(VANTORI_CLI_PATH));
    // Only duplicates are removed here, while offered is sorted before the comparison, so the
    // helptext functions have to return their lists already sorted.
    QStringList listed = commands ? helptext::commands(help) : helptext::options(help);
    listed.removeDuplicates(); // "restore" and "restore N"
    // Guards against a help text that was not read properly: two empty lists would otherwise
    // compare equal and the test would prove nothing.
    QVERIFY2(listed.contains(commands ? QStringLiteral("list") : QStringLiteral("--help")), qPrintable(help));

    QStringList offered;
    if (shell == QLatin1String("bash")) {
        const QString ask = QStringLiteral(
            "source \"$1\"; COMP_WORDS=(vantori-cli \"$2\"); COMP_CWORD=1; _vantori_cli; "
            "printf '%s\\n' \"${COMPREPLY[@]}\"");
        // The last argument becomes $2, the word being completed: empty to ask for commands, "-"
        // to ask for options. It is quoted in the script so that the empty one still counts as a
        // word.
        offered = runIn(QStringLiteral("bash"),
                        {QStringLiteral("--norc"), QStringLiteral("-c"), ask, QStringLiteral("bash"),
                         script("vantori-cli.bash"), commands ? QString() : QStringLiteral("-")});
    } else if (shell == QLatin1String("fish")) {
        if (QStandardPaths::findExecutable(QStringLiteral("fish")).isEmpty())
            QSKIP("fish is not installed");
        // complete -C prints the candidates for a line as if it had been typed; the space after
        // vantori-cli starts a new word. Unlike bash, fish has no $0 slot here, so the script's
        // path is $argv[1].
        const QStringList answer = runIn(QStringLiteral("fish"),
                                         {QStringLiteral("--no-config"), QStringLiteral("-c"),
                                          QStringLiteral("source $argv[1]; complete -C $argv[2]"),
                                          script("vantori-cli.fish"),
                                          commands ? QStringLiteral("vantori-cli ") : QStringLiteral("vantori-cli -")});
        for (const QString &candidate : answer)
            offered << candidate.section(u'\t', 0, 0); // the description follows a tab
    } else {
        // zsh completes only inside its completion system: read the
        // function's own lists, the commands' array and _arguments' specs.
        const QString text = QString::fromUtf8(fixture::readFile(script("_vantori-cli")));
        // Takes the name from an indented, quoted entry: a line starting with 'set-base: after its
        // spaces gives set-base. MultilineOption lets ^ match at each line, not only at the start
        // of the text.
        static const QRegularExpression command(QStringLiteral("^\\s+'([a-z][a-z-]*):"),
                                                QRegularExpression::MultilineOption);
        // The characters on both sides tell a spec from other mentions: {-q,--quiet} gives -q and
        // --quiet, while an option named after a space or an opening parenthesis is passed over.
        static const QRegularExpression option(QStringLiteral("(?<=[{,'])(--?[a-z][a-z-]*)(?=[=\\[,}])"));
        for (const QRegularExpressionMatch &match : (commands ? command : option).globalMatch(text))
            offered << match.captured(1);
    }
    offered.removeDuplicates();
    offered.sort();
    QCOMPARE(offered, listed);
}

void TestCompletion::fish_data()
{
    QTest::addColumn<QString>("line"); // the command line up to the cursor
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("a command") << QStringLiteral(
        "vantori-cli ") << QStringList{QStringLiteral("code"),    QStringLiteral("default"),  QStringLiteral("find"),
                                       QStringLiteral("install"), QStringLiteral("list"),     QStringLiteral("make"),
                                       QStringLiteral("restore"), QStringLiteral("set-base"), QStringLiteral("status")};
    // The options are not narrowed to the command: --force and --code are expected after status
    // too.
    QTest::newRow("long options") << QStringLiteral("vantori-cli status --")
                                  << QStringList{QStringLiteral("--base"),  QStringLiteral("--code"),
                                                 QStringLiteral("--force"), QStringLiteral("--help"),
                                                 QStringLiteral("--json"),  QStringLiteral("--list-presets"),
                                                 QStringLiteral("--quiet"), QStringLiteral("--version")};
    // Fish ends a folder's name with a slash, which bash's expected lists do not have.
    const QStringList bitmapsAndFolders{QStringLiteral("CAPS.BMP"), QStringLiteral("Tribes base/"),
                                        QStringLiteral("odd name.bmp"), QStringLiteral("pick.bmp"),
                                        QStringLiteral("sub/")};
    const QStringList folders{QStringLiteral("Tribes base/"), QStringLiteral("sub/")};
    QTest::newRow("bitmaps and folders for install") << QStringLiteral("vantori-cli install ") << bitmapsAndFolders;
    QTest::newRow("bitmaps and folders for install after --base DIR")
        << QStringLiteral("vantori-cli --base sub install ") << bitmapsAndFolders;
    // Here sub is the value of --base and not install's FILE, so bitmaps are still due; in the
    // next row FILE is given and nothing is.
    QTest::newRow("bitmaps and folders for install before --base DIR")
        << QStringLiteral("vantori-cli install --base sub ") << bitmapsAndFolders;
    QTest::newRow("nothing after install's FILE") << QStringLiteral("vantori-cli install pick.bmp ") << QStringList();
    QTest::newRow("folders for set-base") << QStringLiteral("vantori-cli set-base ") << folders;
    QTest::newRow("nothing after set-base's DIR") << QStringLiteral("vantori-cli set-base sub ") << QStringList();
    QTest::newRow("folders for --base") << QStringLiteral("vantori-cli --base ") << folders;
    QTest::newRow("bitmaps and folders for code") << QStringLiteral("vantori-cli code ") << bitmapsAndFolders;
}

void TestCompletion::fish()
{
    QFETCH(QString, line);
    QFETCH(QStringList, offered);
    if (QStandardPaths::findExecutable(QStringLiteral("fish")).isEmpty())
        QSKIP("fish is not installed");
    QStringList candidates;
    const QStringList answer = runIn(QStringLiteral("fish"), {QStringLiteral("--no-config"), QStringLiteral("-c"),
                                                              QStringLiteral("source $argv[1]; complete -C $argv[2]"),
                                                              script("vantori-cli.fish"), line});
    for (const QString &candidate : answer)
        candidates << candidate.section(u'\t', 0, 0); // the description follows a tab
    candidates.sort();
    QCOMPARE(candidates, offered);
}

void TestCompletion::zshParses()
{
    if (QStandardPaths::findExecutable(QStringLiteral("zsh")).isEmpty())
        QSKIP("zsh is not installed");
    QProcess zsh;
    // With -n zsh reads the script without running it, so this finds syntax errors but says
    // nothing of what would be offered.
    zsh.start(QStringLiteral("zsh"), {QStringLiteral("-n"), script("_vantori-cli")});
    QVERIFY(zsh.waitForFinished(60000));
    QVERIFY2(zsh.exitCode() == 0, zsh.readAllStandardError().constData());
}

// The guiless main creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCompletion)
#include "tst_completion.moc"
