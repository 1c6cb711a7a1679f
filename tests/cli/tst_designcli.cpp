/*
 * Runs the built command-line program as a child process and checks its exit status, its two
 * output streams and the files it leaves behind. Expected values come from calling the designer's
 * own functions in the test process, so a share code or bitmap from the program is compared with
 * what the library gives for the same preset. Each test row gets a new temporary folder from
 * init(), run() points the child's environment into it and stores the output in members, and the
 * test bodies read those members before the next run replaces them.
 */
#include "bitmapwriter.h"
#include "crosshair.h"
#include "crosshairdesign.h"
#include "designbitmap.h"
#include "fixture.h"
#include "keptcopies.h"
#include "sharecode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_WIN
#include "usershellfolders.h"
#endif

using namespace vantori;

namespace {

// An unknown id gives a default-constructed design instead of a failure, so a mistyped id would
// not stop a test here.
CrosshairDesign preset(const QString &id)
{
    for (const DesignPreset &p : DesignPresets()) {
        if (p.id == id)
            return p.design;
    }
    return {};
}

} // namespace

// vantori-cli's designer commands: make, code and install --code, run as
// a player runs them, from a copy of the program in a temporary folder.
class TestDesignCli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each data row, so no row sees files written by
    // another.
    void init();
    void cleanup();
    void listsEveryPresetWithItsCode();
    void makeWritesTheBitmap_data();
    void makeWritesTheBitmap();
    void codeReadsBackWhatMakeWrote();
    void refused_data();
    void refused();
    void installCodeInstallsAndKeepsTheOldCrosshair();

private:
    // Runs the copy; stdout as bytes, stderr as text.
    int run(const QStringList &arguments);

    // Owns everything a test writes; destroying it deletes the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
#ifdef Q_OS_WIN
    // Windows takes the pictures folder from the registry, not from HOME.
    std::unique_ptr<UserShellFolders> m_userFolders;
#endif
    // Also the working directory of each run, so relative names such as out/mine.bmp are found
    // under it.
    QString m_root;
    QString m_program;
    QString m_base;
    // Both outputs belong to the last run that finished; a run that times out leaves them as they
    // were.
    QByteArray m_out;
    QString m_err;
};

void TestDesignCli::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    const QString folder = m_root + QStringLiteral("/program");
    m_base = m_root + QStringLiteral("/Tribes/base");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/ini")));
    QVERIFY(QDir().mkpath(m_base));
#ifdef Q_OS_WIN
    // Points the user's folders at the same places that run() gives through HOME and the XDG
    // variables, so the paths the tests expect hold on both kinds of system.
    m_userFolders = std::make_unique<UserShellFolders>();
    QVERIFY(m_userFolders->move(QStringLiteral("My Pictures"), m_root + QStringLiteral("/home/Pictures")));
    QVERIFY(m_userFolders->move(QStringLiteral("Local AppData"), m_root + QStringLiteral("/data")));
    QVERIFY(m_userFolders->move(QStringLiteral("AppData"), m_root + QStringLiteral("/config")));
#endif
    // The file name is taken from the built program's path, which keeps a platform suffix such as
    // .exe.
    m_program = folder + u'/' + QFileInfo(QStringLiteral(VANTORI_CLI_PATH)).fileName();
    QVERIFY(QFile::copy(QStringLiteral(VANTORI_CLI_PATH), m_program));
}

void TestDesignCli::cleanup()
{
#ifdef Q_OS_WIN
    // Released while the folders it was pointed at still exist, hence before the temporary folder
    // goes.
    m_userFolders.reset();
#endif
    m_dir.reset();
}

// Gives the exit code, or -1 when the program did not start or did not finish within a minute. No
// test expects -1, so either case fails the caller's comparison.
int TestDesignCli::run(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The pictures folder, the settings and the data: all in the test's folder.
    environment.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root + QStringLiteral("/data"));
    // The tests look for English message text, so the language must not follow the machine's
    // settings.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_root);
    process.start(m_program, arguments);
    if (!process.waitForFinished(60000))
        return -1;
    m_out = process.readAllStandardOutput();
    m_err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

void TestDesignCli::listsEveryPresetWithItsCode()
{
    QCOMPARE(run({QStringLiteral("make"), QStringLiteral("--list-presets")}), 0);
    const QStringList lines = QString::fromUtf8(m_out).split(u'\n', Qt::SkipEmptyParts);
    const QList<DesignPreset> presets = DesignPresets();
    // Must come before the loop: a failed comparison leaves the test, and lines.at(i) is valid
    // only when there is a line for each preset.
    QCOMPARE(lines.size(), presets.size());
    for (int i = 0; i < presets.size(); ++i) {
        const QStringList fields = lines.at(i).split(u'\t');
        // A line is the id, the code and a third field, separated by tabs; the third one is only
        // counted.
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields.at(0), presets.at(i).id);
        const ResultOf<CrosshairDesign> decoded = DecodeShareCode(fields.at(1));
        QVERIFY2(decoded.ok, qPrintable(decoded.message));
        // Compares decoded designs, so the listed code has to carry the whole design through
        // encoding and back.
        QVERIFY(decoded.value == presets.at(i).design);
    }
}

void TestDesignCli::makeWritesTheBitmap_data()
{
    QTest::addColumn<QStringList>("output"); // what follows the code
    QTest::addColumn<QString>("file");       // where the bitmap lands; empty: the standard output
    const QString code = EncodeShareCode(preset(QStringLiteral("t")));
    // init() makes no "out" folder, so this row also needs the command to create it.
    QTest::newRow("-o FILE") << QStringList{QStringLiteral("-o"), QStringLiteral("out/mine.bmp")}
                             << QStringLiteral("out/mine.bmp");
    QTest::newRow("-o -") << QStringList{QStringLiteral("-o"), QStringLiteral("-")} << QString();
    QTest::newRow("-o - quietly") << QStringList{QStringLiteral("-o"), QStringLiteral("-"), QStringLiteral("-q")}
                                  << QString();
    // With no output option the file is named after the code and lands in the working directory.
    QTest::newRow("no -o: the code's name") << QStringList() << code + QStringLiteral(".bmp");
}

void TestDesignCli::makeWritesTheBitmap()
{
    QFETCH(QStringList, output);
    QFETCH(QString, file);
    const CrosshairDesign design = preset(QStringLiteral("t"));
    // The row's options follow the code, giving for example: make CODE -o out/mine.bmp.
    QCOMPARE(run(QStringList{QStringLiteral("make"), EncodeShareCode(design)} + output), 0);
    QCOMPARE(m_err, QString());
    if (file.isEmpty()) {
        // Compared byte for byte, so a status message mixed into the standard output would fail
        // the row.
        QCOMPARE(m_out, DesignBitmap(design));
        return;
    }
    QCOMPARE(fixture::readFile(m_root + u'/' + file), DesignBitmap(design));
    QVERIFY2(QString::fromUtf8(m_out).startsWith(QLatin1String("Wrote ")), m_out.constData());
}

void TestDesignCli::codeReadsBackWhatMakeWrote()
{
    const QString code = EncodeShareCode(preset(QStringLiteral("circle")));
    QCOMPARE(run({QStringLiteral("make"), code, QStringLiteral("-o"), QStringLiteral("c.bmp")}), 0);
    QCOMPARE(run({QStringLiteral("code"), QStringLiteral("c.bmp")}), 0);
    // Trimming removes the line end printed after the code.
    QCOMPARE(QString::fromUtf8(m_out).trimmed(), code);

    // An ordinary 8 by 8 bitmap from the test's own writer, for which the command has no code to
    // report.
    bitmapwriter::Spec spec;
    spec.width = 8;
    spec.height = 8;
    fixture::writeFile(m_root + QStringLiteral("/other.bmp"), bitmapwriter::file(spec));
    QCOMPARE(run({QStringLiteral("code"), QStringLiteral("other.bmp")}), 1);
    QVERIFY2(m_err.contains(QLatin1String("was not made by Vantori's crosshair designer")), qPrintable(m_err));
    // The earlier run printed a code; empty output here shows that the refusal printed none of its
    // own.
    QCOMPARE(m_out, QByteArray());
}

// Status 1 is for a well-formed command whose code or file cannot be used, status 2 for a wrong
// combination of arguments.
void TestDesignCli::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    const QString good = EncodeShareCode(preset(QStringLiteral("cross")));
    // Works as a damaged code only while a full code is longer than 30 characters; a shorter one
    // would pass through left() whole.
    QTest::newRow("damaged code") << QStringList{QStringLiteral("make"), good.left(30)} << 1 << "cut short";
    // Replaces the first four characters, the version prefix, and keeps the rest, so the version
    // is the only thing wrong with the code.
    QTest::newRow("newer code") << QStringList{QStringLiteral("make"), QStringLiteral("VC7-") + good.mid(4)} << 1
                                << "newer version";
    // The base folder exists, so the code is the only reason to refuse and the later check for a
    // missing crosshair file means something.
    QTest::newRow("install a damaged code")
        << QStringList{QStringLiteral("install"), QStringLiteral("--code"), QStringLiteral("VC1-x"),
                       QStringLiteral("--base"), QStringLiteral("Tribes/base")}
        << 1 << "cut short";
    QTest::newRow("make without a code") << QStringList{QStringLiteral("make")} << 2 << "make needs the CODE";
    QTest::newRow("presets and a code") << QStringList{QStringLiteral("make"), QStringLiteral("--list-presets"), good}
                                        << 2 << "takes no CODE";
    // x.bmp does not exist, yet status 2 is expected: the options have to be judged before the
    // file is read.
    QTest::newRow("-o with install") << QStringList{QStringLiteral("install"), QStringLiteral("x.bmp"),
                                                    QStringLiteral("-o"), QStringLiteral("y")}
                                     << 2 << "-o goes only with make";
    QTest::newRow("--code with make") << QStringList{QStringLiteral("make"), QStringLiteral("--code"), good} << 2
                                      << "--code goes only with install";
    QTest::newRow("FILE and --code") << QStringList{QStringLiteral("install"), QStringLiteral("x.bmp"),
                                                    QStringLiteral("--code"), good}
                                     << 2 << "not both";
    QTest::newRow("code without a file") << QStringList{QStringLiteral("code")} << 2 << "code needs the bitmap FILE";
    QTest::newRow("code of a missing file")
        << QStringList{QStringLiteral("code"), QStringLiteral("none.bmp")} << 1 << "Could not read";
}

void TestDesignCli::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    QCOMPARE(run(arguments), status);
    QVERIFY2(m_err.startsWith(QLatin1String("vantori-cli: ")), qPrintable(m_err));
    QVERIFY2(m_err.contains(says), qPrintable(m_err));
    // Whatever the reason for refusing, no crosshair may have been put into the base folder.
    QVERIFY(!QFileInfo::exists(CrosshairFile(m_base)));
}

void TestDesignCli::installCodeInstallsAndKeepsTheOldCrosshair()
{
    // Plain text, so the kept copy can be recognised by its bytes and cannot be confused with the
    // new bitmap.
    fixture::writeFile(CrosshairFile(m_base), "an older crosshair");
    const CrosshairDesign design = preset(QStringLiteral("gap"));
    const QString code = EncodeShareCode(design);
    QCOMPARE(run({QStringLiteral("install"), QStringLiteral("--code"), code, QStringLiteral("--base"), m_base}), 0);
    QCOMPARE(m_err, QString());
    QCOMPARE(fixture::readFile(CrosshairFile(m_base)), DesignBitmap(design));
    // Installing from a code also saves the bitmap in the pictures folder, named after the code.
    const QString saved = m_root + QStringLiteral("/home/Pictures/Crosshairs/") + code + QStringLiteral(".bmp");
    QCOMPARE(fixture::readFile(saved), DesignBitmap(design));
    // Looks for kept copies with the folder of the copied program, the one the child ran from.
    const QList<KeptCrosshair> kept = KeptCrosshairs(m_base, ProgramFolders{QFileInfo(m_program).path(), QString()});
    QCOMPARE(kept.size(), 1);
    QCOMPARE(fixture::readFile(kept.first().path), QByteArray("an older crosshair"));
    QVERIFY2(QString::fromUtf8(m_out).contains(QLatin1String("kept as")), m_out.constData());
}

QTEST_GUILESS_MAIN(TestDesignCli)
#include "tst_designcli.moc"
