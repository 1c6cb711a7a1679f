/*
 * Runs the built command-line program as a separate process on folders in a temporary directory,
 * and checks its exit code, its two output streams and the files it leaves. The larger tables
 * describe the starting state in words, which arrange() turns into files with the help of the
 * core's own functions. run() then starts a copy of the program with its settings and data folders
 * redirected. Texts in the tables hold placeholders such as {base}, filled in by expand() because
 * the temporary path is different each time. Where the copy lies matters: the program looks for
 * its ini folder beside itself and otherwise uses the user's folders.
 */
#include "backup.h"
#include "bitmapwriter.h"
#include "crosshair.h"
#include "crosshairvariants.h"
#include "fixture.h"
#include "keptcopies.h"
#include "operationlock.h"
#include "printedtext.h"
#include "programfolders.h"
#include "safefile.h"
#include "startupfile.h"
#include "systemreason.h"
#include "vantoriversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include "usershellfolders.h"

#include <QRandomGenerator>

#include <array>

#include <windows.h>
#endif

using namespace vantori;

namespace {

// An 8 x 4 pixel, 24-bit bitmap: 54 bytes of headers and 4 rows of 24 bytes.
QByteArray smallBitmap()
{
    // Eight pixels of three bytes make rows of 24 bytes, already a multiple of four, so no padding
    // is added. The file is 54 + 4 * 24 = 150 bytes, the size that the status rows and the
    // cut-short row expect.
    bitmapwriter::Spec spec;
    spec.width = 8;
    spec.height = 4;
    return bitmapwriter::file(spec);
}

// crosshairTag() tells the bitmaps apart by content, so this, the two below and smallBitmap() must
// all differ. The 3000 bytes are also the size expected for a kept copy in the JSON rows.
const QByteArray kOld = fixture::pattern('o', 3000);
// Twenty bytes that do not begin with "BM": the rows expect both the size and that reason.
const QByteArray kJunk("not a picture at all");
// Its size of one is there for the singular, "Size: 1 byte".
const QByteArray kOneByte("x");

} // namespace

// Qt Test calls init() and cleanup() around each row, so folders, process and lock are new every
// time and a row can damage its files freely. Rows can therefore run alone and in any order.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void command_data();
    void command();
#ifndef Q_OS_WIN
    // Wine prefixes and launchers' files: Linux's places (Windows' own are
    // tst_windowsgamesearch's).
    void find_data();
    void find();
#endif
    void setBase_data();
    void setBase();
#ifndef Q_OS_WIN
    // Arguments as bytes, and Windows paths taken into Wine prefixes: Linux's own.
    void argumentsAreReadAsBytes_data();
    void argumentsAreReadAsBytes();
    void windowsPathGoesThroughThePrefixes_data();
    void windowsPathGoesThroughThePrefixes();
#endif
    void statusJson_data();
    void statusJson();
    void listShowsNumberTimeAndSource();
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
#ifndef Q_OS_WIN
    // Windows has no /dev/full.
    void lostOutputFails_data();
    void lostOutputFails();
#endif
#ifndef Q_OS_WIN
    // Chosen by LC_ALL and LANG; Windows takes the language and the number
    // formats from the user's settings, which no environment variable
    // changes for one program.
    void countsInTheLanguage_data();
    void countsInTheLanguage();
#endif
    void usesTheIniFolderBesideItself();
    void usesTheUserSettingsFolderWithoutAnIniFolder();

private:
    // Checks with QVERIFY, which on failure leaves arrange() but not its caller. A test that calls
    // it has to look at QTest::currentTestFailed() before it starts the program.
    void arrange(const QStringList &setup, const QString &saved);
    // Fills in paths with the platform's separators, as the program prints them. It changes
    // nothing else, so a "/" written in the row after a placeholder stays until the test converts
    // it.
    QString expand(QString text) const;
    QStringList expand(QStringList texts) const;
    // The JSON text with the folders in, each as a string holds it, every
    // path in it with the platform's separators.
    QJsonDocument expandJson(const QString &json, QJsonParseError *error) const;
    // Gives a short name for what lies at h_reticle.bmp: the bitmap's name, "none", "not a file",
    // or "?" for contents that no row expects. Files under other letter cases are not looked for.
    QString crosshairTag(const QString &baseFolder) const;
    // The built program copied into `folder`, which it then takes for its
    // own; the path of the copy.
    static QString copyProgramInto(const QString &folder);
    // The process returned belongs to m_process and lives until the next run(), which destroys it.
    // Whatever is needed from it has to be read before the program is started again.
    QProcess *run(const QString &program, const QStringList &arguments,
                  const QProcessEnvironment &environment = QProcessEnvironment());
    // The outcome of a run: "exit N", then standard output and standard
    // error each as "out: line" and "err: line".
    static QStringList outcome(QProcess *process);

    std::unique_ptr<QTemporaryDir> m_dir;
#ifdef Q_OS_WIN
    // The user's settings and data folders, which Windows takes from the
    // registry, in the temporary folder; and a named pipe served here.
    std::unique_ptr<UserShellFolders> m_userFolders;
    // INVALID_HANDLE_VALUE marks an entry that was not opened, which is how cleanup() knows what
    // to close after a row that used no pipe or failed halfway.
    std::array<HANDLE, 4> m_pipes{INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE,
                                  INVALID_HANDLE_VALUE};
    // Windows writes to these while a connection is pending, so they must stay valid and in place
    // after arrange() has returned. Locals there would not do.
    std::array<OVERLAPPED, 4> m_pipeWaits{};
    QString m_pipeName;
#endif
    std::unique_ptr<QProcess> m_process;
    // Held as another Vantori would hold it in the middle of an operation.
    std::unique_ptr<OperationLock> m_lock;
    // The temporary folder itself, and the working folder of each process that run() starts;
    // relative paths in the rows begin here.
    QString m_root;
    QString m_program;
    ProgramFolders m_folders; // the ini folder in m_program, with no user settings folder
    QString m_base;
    QString m_other;
    QString m_bitmaps;
    QString m_settings; // the user's settings folder, where no ini folder is beside the program
    QString m_data;     // the user's data folder
};

void TestCli::init()
{
    // Only the folders that a row may count on are made below. Neither an ini folder nor a
    // settings folder is among them, because several rows test a program that finds no saved
    // setting at all.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->path();
    m_program = m_root + QStringLiteral("/program");
    m_folders = {m_program, QString()};
    m_base = m_root + QStringLiteral("/Tribes/base");
    m_other = m_root + QStringLiteral("/Other Tribes/base");
    m_bitmaps = m_root + QStringLiteral("/bitmaps");
#ifdef Q_OS_WIN
    // Qt takes both from Local AppData.
    m_userFolders = std::make_unique<UserShellFolders>();
    // Redirects the folders at their source, since no environment variable does it on Windows.
    // Each move is checked, or a test could go on to change the user's real settings.
    QVERIFY(m_userFolders->move(QStringLiteral("Local AppData"), m_root + QStringLiteral("/local")));
    QVERIFY(m_userFolders->move(QStringLiteral("AppData"), m_root + QStringLiteral("/roaming")));
    m_settings = m_root + QStringLiteral("/local/Vantori");
    m_data = m_root + QStringLiteral("/local/Vantori");
#else
    // The last part, Vantori, is what the program adds by itself. run() hands over the folder
    // above it as XDG_CONFIG_HOME, and the one above m_data as XDG_DATA_HOME.
    m_settings = m_root + QStringLiteral("/config/Vantori");
    m_data = m_root + QStringLiteral("/data/Vantori");
#endif
    for (const QString &folder : {m_program, m_base, m_other, m_bitmaps})
        QVERIFY(QDir().mkpath(folder));
    // A valid bitmap, one of arbitrary bytes, one that is plain text, one of a single byte and one
    // whose header is intact but whose last 10 bytes are missing. The last thus claims 150 bytes
    // and holds 140, the numbers its row expects in the message.
    fixture::writeFile(m_bitmaps + QStringLiteral("/pick.bmp"), smallBitmap());
    fixture::writeFile(m_bitmaps + QStringLiteral("/old.bmp"), kOld);
    fixture::writeFile(m_bitmaps + QStringLiteral("/junk.bmp"), kJunk);
    fixture::writeFile(m_bitmaps + QStringLiteral("/byte.bmp"), kOneByte);
    fixture::writeFile(m_bitmaps + QStringLiteral("/cut.bmp"), smallBitmap().chopped(10));
}

void TestCli::cleanup()
{
#ifdef Q_OS_UNIX
    // Undoes the "read-only" step before the tree is removed. Many rows leave no crosshair at all,
    // hence the look first.
    if (QFileInfo::exists(CrosshairFile(m_base)))
        ::chmod(QFile::encodeName(CrosshairFile(m_base)).constData(), 0644);
#endif
#ifdef Q_OS_WIN
    // Goes through all entries, whether a row used them or not, and puts each back to its unused
    // value so that the next cleanup() does not close the same handle twice.
    for (std::size_t i = 0; i < m_pipes.size(); ++i) {
        if (m_pipes[i] != INVALID_HANDLE_VALUE)
            CloseHandle(m_pipes[i]);
        if (m_pipeWaits[i].hEvent != nullptr)
            CloseHandle(m_pipeWaits[i].hEvent);
        m_pipes[i] = INVALID_HANDLE_VALUE;
        m_pipeWaits[i] = OVERLAPPED{};
    }
    m_userFolders.reset();
#endif
    // The lock and the process go before the folders: on Windows a file that is still open, or a
    // program that is still running, cannot be deleted.
    m_lock.reset();
    m_process.reset();
    fixture::removeTree(m_root);
    m_dir.reset();
}

#ifdef Q_OS_UNIX
namespace {

void makePipe(const QString &path)
{
    // A failure returns from makePipe() alone, but marks the test as failed, which is what the
    // caller of arrange() checks. The path goes through encodeName() because mkfifo takes bytes.
    QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0, qPrintable(path));
}

} // namespace
#endif

// Each setup entry installs that bitmap through the core, makes the
// crosshair read-only, puts a named pipe, a link ("link:TARGET") or a folder
// ("folder") in its place, serves a Windows named pipe ("pipe server", as
// {pipe}), holds the lock of the base folder, keeps a copy
// of a bitmap under a time of its own ("kept:YYYYMMDD-HHMMSS-mmm:NAME"), or
// ("variant NAME") writes a crosshair file under NAME, another letter case,
// holding kJunk; `saved` is what the startup file holds.
void TestCli::arrange(const QStringList &setup, const QString &saved)
{
    // Steps are carried out in order, and each one recognised ends in continue; what is left over
    // is taken for the name of a bitmap to install. So {"pick.bmp", "old.bmp"} installs pick.bmp,
    // then old.bmp over it, and ends with old.bmp in place and one kept copy, of pick.bmp.
    // "read-only" has to follow an install, as it needs the file.
    for (const QString &step : setup) {
        if (step == QLatin1String("read-only")) {
            // Leaves the owner the right to read, so the file can still be examined and reported
            // but is not writable.
            QVERIFY(QFile::setPermissions(CrosshairFile(m_base), QFileDevice::ReadOwner));
            continue;
        }
#ifdef Q_OS_UNIX
        if (step == QLatin1String("pipe crosshair")) {
            makePipe(CrosshairFile(m_base));
            continue;
        }
        if (step == QLatin1String("pipe in bitmaps")) {
            makePipe(m_bitmaps + QStringLiteral("/pipe.bmp"));
            continue;
        }
#endif
#ifdef Q_OS_WIN
        if (step == QLatin1String("pipe server")) {
            // Listening, so that the program's open connects at once.
            m_pipeName = QStringLiteral("\\\\.\\pipe\\vantori-tst-cli-%1").arg(QRandomGenerator::global()->generate());
            // Several instances, as servers keep: a look at the path (its
            // attributes) takes one as an open does. Each waits for a client
            // without blocking the test; Wine takes one only then.
            for (std::size_t i = 0; i < m_pipes.size(); ++i) {
                // Overlapped mode is what lets ConnectNamedPipeW's wait run in the background. In
                // blocking mode the call below would hold the test until a client came, and the
                // client is not started yet.
                m_pipes[i] = CreateNamedPipeW(reinterpret_cast<const wchar_t *>(m_pipeName.utf16()),
                                              PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE,
                                              PIPE_UNLIMITED_INSTANCES, 512, 512, 0, nullptr);
                QVERIFY2(m_pipes[i] != INVALID_HANDLE_VALUE, qPrintable(qt_error_string(int(GetLastError()))));
                m_pipeWaits[i].hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
                // With an overlapped pipe a return of zero together with ERROR_IO_PENDING means
                // that the wait has begun. Any other result means that this instance is not
                // listening as the row needs.
                QVERIFY(!ConnectNamedPipe(m_pipes[i], &m_pipeWaits[i]) && GetLastError() == ERROR_IO_PENDING);
            }
            continue;
        }
#endif
        if (step.startsWith(QLatin1String("variant "))) {
            // The name begins after the eight characters of "variant ", so "variant H_Reticle.BMP"
            // writes H_Reticle.BMP. Where names ignore case, this overwrites an existing
            // h_reticle.bmp instead of adding a second file, which is why the Windows and Linux
            // rows differ.
            fixture::writeFile(m_base + QLatin1Char('/') + step.mid(8), kJunk);
            continue;
        }
        if (step == QLatin1String("locked")) {
            // Kept in a member so that the lock is still held while the program runs; a local
            // would release it at the end of this block. The program is another process and finds
            // the base folder in use.
            m_lock = std::make_unique<OperationLock>();
            QVERIFY(m_lock->lock(m_base));
            continue;
        }
        if (step == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(CrosshairFile(m_base)));
            continue;
        }
        if (step.startsWith(QLatin1String("link:"))) {
            // The target starts after the five characters of "link:" and may hold placeholders. It
            // need not exist, which the "link to nothing" row makes use of.
            QVERIFY(QFile::link(expand(step.mid(5)), CrosshairFile(m_base)));
            continue;
        }
        if (step.startsWith(QLatin1String("kept:"))) {
            // For "kept:20261223-093015-250:junk.bmp" the second part becomes the time in the file
            // name and the third is the bitmap copied. The copy is made past the core's install,
            // so nothing records where it came from, and the JSON rows expect null for its source.
            // The folder's text already ends in a separator, hence none is added.
            const QStringList parts = step.split(u':');
            QVERIFY(QDir().mkpath(KeptCopiesFolder(m_folders)));
            QVERIFY(QFile::copy(m_bitmaps + u'/' + parts.at(2),
                                KeptCopiesFolder(m_folders) + QStringLiteral("h_reticle-%1.bmp").arg(parts.at(1))));
            continue;
        }
        // Uses the same core function as the program, so kept copies come about just as they would
        // for a user. A step that is misspelt ends up here as well and fails as a missing bitmap.
        const ResultOf<CrosshairChange> installed = InstallThisCrosshair(m_bitmaps, step, m_base, m_folders);
        QVERIFY2(installed.ok, qPrintable(installed.message));
    }
    // Made by hand rather than saved: the ini folder is made first.
    const QStringList byHand{QStringLiteral("byte order mark"), QStringLiteral("NULs"), QStringLiteral("link loop"),
                             QStringLiteral("pipe")};
    // The named states below write the file directly. The others go through WriteStartupFile() or
    // make the whole path, so they need no folder beforehand.
    if (byHand.contains(saved))
        QVERIFY(QDir().mkpath(IniFolder(m_program)));
    if (saved == QLatin1String("unreadable")) {
        // A folder in the file's place cannot be read, even by root.
        QVERIFY(QDir().mkpath(StartupFile(m_program)));
    } else if (saved == QLatin1String("empty record")) {
        // A file with an empty record, as opposed to no file, which an empty `saved` stands for.
        // The program answers both with the same message.
        QVERIFY(WriteStartupFile(QString(), m_folders).ok);
    } else if (saved == QLatin1String("byte order mark")) {
        // Apart from the three bytes in front, this is an ordinary record. The row expects exit
        // code 0 and the right folder, so the mark has to be skipped when reading.
        fixture::writeFile(StartupFile(m_program), "\xEF\xBB\xBF\"" + QFile::encodeName(m_base) + "\"\r\n");
    } else if (saved == QLatin1String("NULs")) {
        // Two mebibytes of zero bytes, with no quote and no line end anywhere. The message about
        // it must still be short: command() limits standard error to less than 1024 characters.
        fixture::writeFile(StartupFile(m_program), QByteArray(qsizetype(2) * 1024 * 1024, '\0'));
    } else if (saved == QLatin1String("long")) {
        // A path that is well formed but far longer than a message should repeat. The row expects
        // it cut off with "..." after some of the letters.
        QVERIFY(WriteStartupFile(m_root + QLatin1Char('/') + QString(5000, QLatin1Char('a')), m_folders).ok);
    } else if (saved == QLatin1String("link loop")) {
        // The link names itself as its target, so following it never arrives at a file and the
        // system reports too many levels of links.
        QVERIFY(QFile::link(StartupFile(m_program), StartupFile(m_program)));
#ifdef Q_OS_UNIX
    } else if (saved == QLatin1String("pipe")) {
        makePipe(StartupFile(m_program));
#endif
    } else if (!saved.isEmpty()) {
        // An ordinary folder, saved with its placeholders filled in. An empty `saved` skips all
        // the branches and leaves no startup file.
        QVERIFY(WriteStartupFile(expand(saved), m_folders).ok);
    }
}

QString TestCli::expand(QString text) const
{
    // Works on its own copy of the text. {home} is the real home folder of whoever runs the test,
    // not the one some tests make under {root}; {pipe} is filled in on Windows alone, once
    // arrange() has chosen the name.
    return text.replace(QStringLiteral("{base}"), QDir::toNativeSeparators(m_base))
        .replace(QStringLiteral("{other}"), QDir::toNativeSeparators(m_other))
        .replace(QStringLiteral("{bitmaps}"), QDir::toNativeSeparators(m_bitmaps))
        .replace(QStringLiteral("{program}"), QDir::toNativeSeparators(m_program))
        .replace(QStringLiteral("{root}"), QDir::toNativeSeparators(m_root))
        .replace(QStringLiteral("{settings}"), QDir::toNativeSeparators(m_settings))
#ifdef Q_OS_WIN
        .replace(QStringLiteral("{pipe}"), m_pipeName)
#endif
        .replace(QStringLiteral("{home}"), QDir::toNativeSeparators(QDir::homePath()));
}

QStringList TestCli::expand(QStringList texts) const
{
    // The list was passed by value, so the texts can be changed in place without touching the
    // row's own data.
    for (QString &text : texts)
        text = expand(text);
    return texts;
}

namespace {

// Goes down through arrays and objects and rebuilds each with its texts converted. Numbers,
// booleans and null come back unchanged, and so do the keys of objects, which are not paths.
QJsonValue withNativeSeparators(const QJsonValue &value)
{
    if (value.isString())
        return QDir::toNativeSeparators(value.toString());
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue item : value.toArray())
            array.append(withNativeSeparators(item));
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // value() of this iterator gives a reference into the object, so the assignment changes
        // the copy held here and not a temporary.
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = withNativeSeparators(it.value());
        return object;
    }
    return value;
}

} // namespace

QJsonDocument TestCli::expandJson(const QString &json, QJsonParseError *error) const
{
    // Filled in with "/" (no escapes needed), then every text turned to
    // the platform's separators: the rows' texts hold no other "/".
    QString text = json;
    text.replace(QStringLiteral("{base}"), m_base)
        .replace(QStringLiteral("{bitmaps}"), m_bitmaps)
        .replace(QStringLiteral("{program}"), m_program)
        .replace(QStringLiteral("{root}"), m_root)
        .replace(QStringLiteral("{settings}"), m_settings);
    // If the text does not parse, the caller learns it through `error` and the document returned
    // holds an empty object. The caller has to check that first, or a mistake in a row would look
    // like a mistake of the program.
    const QJsonDocument parsed = QJsonDocument::fromJson(text.toUtf8(), error);
    return QJsonDocument(withNativeSeparators(parsed.object()).toObject());
}

QString TestCli::crosshairTag(const QString &baseFolder) const
{
    const QString path = CrosshairFile(baseFolder);
    // exists() follows links, so a link whose target is gone counts as "none" too.
    if (!QFileInfo::exists(path))
        return QStringLiteral("none");
    // Read, a pipe would block the test.
    if (!QFileInfo(path).isFile())
        return QStringLiteral("not a file");
    const QByteArray content = fixture::readFile(path);
    if (content == smallBitmap())
        return QStringLiteral("pick");
    if (content == kOld)
        return QStringLiteral("old");
    if (content == kJunk)
        return QStringLiteral("junk");
    if (content == kOneByte)
        return QStringLiteral("byte");
    // No row expects this, so a crosshair that was cut short or mixed up in writing fails the
    // comparison instead of passing for one of the known bitmaps.
    return QStringLiteral("?");
}

// A copy is needed because the program takes the folder it lies in as its own. Run from the build
// folder, it would look for the ini folder there and not in the one arrange() has set up.
QString TestCli::copyProgramInto(const QString &folder)
{
    QString copy = folder + QLatin1Char('/') + QFileInfo(QStringLiteral(VANTORI_CLI_PATH)).fileName();
    // Can merely warn, having no test result to return. The run that follows then fails to start.
    // QFile::copy does not overwrite, so a test copies once into each folder and reuses the path.
    if (!QFile::copy(QStringLiteral(VANTORI_CLI_PATH), copy))
        qWarning("cannot copy %s to %s", VANTORI_CLI_PATH, qPrintable(copy));
    return copy;
}

QProcess *TestCli::run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    m_process = std::make_unique<QProcess>();
    // The program falls back to the user's settings folder; never the real one.
    QProcessEnvironment isolated = QProcessEnvironment::systemEnvironment();
    // path() drops the last part, so {root}/config/Vantori gives {root}/config. The values passed
    // in are inserted after these two and win over them, which lets find() empty XDG_DATA_HOME or
    // point it elsewhere.
    isolated.insert(QStringLiteral("XDG_CONFIG_HOME"), QFileInfo(m_settings).path());
    isolated.insert(QStringLiteral("XDG_DATA_HOME"), QFileInfo(m_data).path());
    for (const QString &name : environment.keys())
        isolated.insert(name, environment.value(name));
    m_process->setProcessEnvironment(isolated);
    // Relative arguments such as bitmaps/pick.bmp or Tribes/base are meant from here.
    m_process->setWorkingDirectory(m_root);
    m_process->start(program, arguments);
    // The limit of 60 seconds turns a program that hangs, for instance on reading a pipe, into a
    // failed row. The warning names the cause; the comparisons in the test then report the
    // failure.
    if (!m_process->waitForStarted() || !m_process->waitForFinished(60000))
        qWarning("%s did not run: %s", qPrintable(program), qPrintable(m_process->errorString()));
    return m_process.get();
}

// Puts the whole result into one list, so a single comparison covers exit code, order of lines and
// the stream each came on. Blank lines are dropped. Reading empties both streams, so this can be
// called once for a run.
QStringList TestCli::outcome(QProcess *process)
{
    QStringList lines{QStringLiteral("exit %1").arg(process->exitCode())};
    for (const auto &[channel, tag] :
         {std::pair{QProcess::StandardOutput, "out: "}, std::pair{QProcess::StandardError, "err: "}}) {
        process->setReadChannel(channel);
        const QString text = PrintedText(process->readAll());
        for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts))
            lines << QString::fromLatin1(tag) + line;
    }
    return lines;
}

void TestCli::command_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("arguments");
    // 0 means done, 1 that the command could not do its work, and 2 that the command line itself
    // was wrong.
    QTest::addColumn<int>("exitCode");
    // Parts that standard output must contain, checked one by one and in no particular order. An
    // empty list is stricter: it demands that nothing at all was printed there.
    QTest::addColumn<QStringList>("out");
    // A part of standard error. Rows that succeed leave it empty, and command() then demands that
    // the whole stream is empty.
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("base");  // the crosshair in the base folder afterwards
    QTest::addColumn<QString>("other"); // and in the other one
    QTest::addColumn<int>("kept");      // how many crosshairs are kept afterwards

    const QString saved = QStringLiteral("{base}");
    const QStringList none;
    const QString pick = QStringLiteral("{bitmaps}/pick.bmp");
    const QString usage = QStringLiteral("Run \"vantori-cli --help\" for the commands.");
    // For arguments written as plain literals. The braces of a placeholder pass through untouched,
    // since expand() is applied to the whole list later.
    const auto args = [](std::initializer_list<const char *> list) {
        QStringList result;
        for (const char *arg : list)
            result << QString::fromUtf8(arg);
        return result;
    };

    // The base folder was empty before, so there is nothing to keep and the kept count stays 0.
    QTest::newRow("install") << none << saved << QStringList{QStringLiteral("install"), pick} << 0
                             << QStringList{QStringLiteral("Installed {bitmaps}/pick.bmp as {base}/h_reticle.bmp.")}
                             << QString() << "pick"
                             << "none" << 0;
    QTest::newRow("install over a crosshair keeps it")
        << QStringList{QStringLiteral("old.bmp")} << saved << QStringList{QStringLiteral("install"), pick} << 0
        << QStringList{QStringLiteral("Installed"), QStringLiteral("The crosshair it replaced is kept as ")}
        << QString() << "pick"
        << "none" << 1;
    // The message has to repeat the name as it was typed, not the full path the program made of
    // it.
    QTest::newRow("install a relative FILE")
        << none << saved << args({"install", "bitmaps/pick.bmp"}) << 0
        << QStringList{QStringLiteral("Installed bitmaps/pick.bmp as")} << QString() << "pick"
        << "none" << 0;
    // A folder is saved here as well, and "none" in the first base folder shows that it was left
    // alone.
    QTest::newRow("--base in place of the saved folder")
        << none << saved
        << QStringList{QStringLiteral("install"), pick, QStringLiteral("--base"), QStringLiteral("{other}")} << 0
        << QStringList{QStringLiteral("as {other}/h_reticle.bmp.")} << QString() << "none"
        << "pick" << 0;
    // The option stands in front of the command this time, and without a startup file there is
    // nothing to fall back on.
    QTest::newRow("--base with nothing saved")
        << none << QString()
        << QStringList{QStringLiteral("--base"), QStringLiteral("{other}"), QStringLiteral("install"), pick} << 0
        << QStringList{QStringLiteral("Installed")} << QString() << "none"
        << "pick" << 0;
    // The bitmap is read before anything is replaced, so the old crosshair stays and no copy is
    // kept. The reason is taken from systemreason because its wording depends on the platform.
    QTest::newRow("install a missing file")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"install", "bitmaps/gone.bmp"}) << 1 << none
        << QStringLiteral("Could not read bitmaps/gone.bmp: ") + systemreason::missingFile() << "old"
        << "none" << 0;
    // The refusal must also come before a copy is made: the kept count is 0.
    QTest::newRow("install over a read-only crosshair")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("read-only")} << saved
        << QStringList{QStringLiteral("install"), pick} << 1 << none
        << QStringLiteral("{base}/h_reticle.bmp is read-only, so it was left in place") << "old"
        << "none" << 0;
    // Written out to the line end, so nothing may follow the advice. Two rows share it, one with
    // no startup file and one with an empty record in it.
    const QString noBase = QStringLiteral(
        "vantori-cli: no Tribes base folder is set: give one with --base DIR or save one with set-base DIR\n");
    QTest::newRow("no base folder set") << none << QString() << QStringList{QStringLiteral("install"), pick} << 1
                                        << none << noBase << "none"
                                        << "none" << 0;
    QTest::newRow("empty base folder saved")
        << none << QStringLiteral("empty record") << args({"status"}) << 1 << none << noBase << "none"
        << "none" << 0;
    // Different from having nothing saved: the file is there but cannot be read, so the program
    // says so and does not ask for a folder to be given.
    QTest::newRow("unreadable startup file") << none << QStringLiteral("unreadable") << args({"default"}) << 1 << none
                                             << QStringLiteral("Could not read the saved base folder from ") << "none"
                                             << "none" << 0;
    QTest::newRow("base folder missing")
        << none << saved << args({"status", "--base", "{root}/nowhere"}) << 1 << none
        << QStringLiteral("vantori-cli: the Tribes base folder {root}/nowhere given with --base does not exist\n")
        << "none"
        << "none" << 0;
    QTest::newRow("--base names a file")
        << none << saved << args({"default", "--base", "{bitmaps}/old.bmp"}) << 1 << none
        << QStringLiteral("vantori-cli: the Tribes base folder {bitmaps}/old.bmp given with --base is not a folder\n")
        << "none"
        << "none" << 0;
    // An empty value must not be treated as if the option were missing. The program would then use
    // the saved folder, and "default" would remove the old crosshair that the row expects to find.
    QTest::newRow("--base given empty") << QStringList{QStringLiteral("old.bmp")} << saved
                                        << QStringList{QStringLiteral("default"), QStringLiteral("--base="),} << 1
                                        << none << QStringLiteral("vantori-cli: --base was given an empty folder\n")
                                        << "old"
                                        << "none" << 0;
    // The advice differs from that for --base: a folder that was saved can be corrected with
    // set-base, so the message names both ways out.
    QTest::newRow("saved base folder missing")
        << none << QStringLiteral("{root}/gone") << QStringList{QStringLiteral("install"), pick} << 1 << none
        << QStringLiteral("vantori-cli: the saved Tribes base folder {root}/gone does not exist: give another with "
                          "--base DIR or set-base DIR\n")
        << "none"
        << "none" << 0;
    QTest::newRow("saved base folder is a file")
        << none << QStringLiteral("{bitmaps}/old.bmp") << args({"restore"}) << 1 << none
        << QStringLiteral("vantori-cli: the saved Tribes base folder {bitmaps}/old.bmp is not a folder: give another "
                          "with --base DIR or set-base DIR\n")
        << "none"
        << "none" << 0;
    // Only the report is left out. The install takes place and the old crosshair is kept as it
    // would be without the option.
    QTest::newRow("--quiet install") << QStringList{QStringLiteral("old.bmp")} << saved
                                     << QStringList{QStringLiteral("install"), pick, QStringLiteral("--quiet")} << 0
                                     << none << QString() << "pick"
                                     << "none" << 1;
    QTest::newRow("-q default") << QStringList{QStringLiteral("old.bmp")} << saved << args({"-q", "default"}) << 0
                                << none << QString() << "none"
                                << "none" << 1;
    QTest::newRow("--quiet status") << none << saved << args({"status", "--quiet"}) << 0 << none << QString() << "none"
                                    << "none" << 0;
    // --quiet silences results, not failures; the message still goes to standard error with exit
    // code 1.
    QTest::newRow("--quiet still tells errors")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"--quiet", "install", "bitmaps/gone.bmp"}) << 1
        << none << QStringLiteral("vantori-cli: Could not read bitmaps/gone.bmp: ") << "old"
        << "none" << 0;
    QTest::newRow("default") << QStringList{QStringLiteral("old.bmp")} << saved << args({"default"}) << 0
                             << QStringList{QStringLiteral("Removed {base}/h_reticle.bmp: Tribes draws its own "
                                                           "crosshair."),
                                            QStringLiteral("is kept as ")}
                             << QString() << "none"
                             << "none" << 1;
    // Having nothing to remove is a success, because the state asked for is already there.
    QTest::newRow("default with none installed")
        << none << saved << args({"default"}) << 0
        << QStringList{QStringLiteral("No crosshair of your own is installed in {base}: Tribes already draws its own.")}
        << QString() << "none"
        << "none" << 0;
    // The setup leaves old.bmp installed and pick.bmp kept. Restoring puts pick.bmp back and keeps
    // old.bmp in turn, while the copy restored from stays in the list: one copy before, two
    // afterwards.
    QTest::newRow("restore") << QStringList{QStringLiteral("pick.bmp"), QStringLiteral("old.bmp")} << saved
                             << args({"restore"}) << 0
                             << QStringList{QStringLiteral("Restored the crosshair kept on "),
                                            QStringLiteral(" as {base}/h_reticle.bmp."), QStringLiteral("is kept as ")}
                             << QString() << "pick"
                             << "none" << 2;
    // Three installs leave junk.bmp in place, with old.bmp as number 1 and pick.bmp as number 2,
    // since the newest comes first. "restore 2" therefore brings pick.bmp back, and keeping
    // junk.bmp makes three copies.
    QTest::newRow("restore N") << QStringList{QStringLiteral("pick.bmp"), QStringLiteral("old.bmp"),
                                              QStringLiteral("junk.bmp")}
                               << saved << args({"restore", "2"}) << 0
                               << QStringList{QStringLiteral("Restored the crosshair kept on "),
                                              QStringLiteral("is kept as ")}
                               << QString() << "pick"
                               << "none" << 3;
    // One copy is kept, so 5 is out of range. The message gives the length of the list, and
    // neither the crosshair nor the list changes.
    QTest::newRow("restore N past the end")
        << QStringList{QStringLiteral("pick.bmp"), QStringLiteral("old.bmp")} << saved << args({"restore", "5"}) << 1
        << none
        << QStringLiteral("There is no kept crosshair number 5 of {base}: the list of its kept crosshairs holds 1")
        << "old"
        << "none" << 1;
    QTest::newRow("list with nothing kept")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"list"}) << 0
        << QStringList{QStringLiteral("No crosshair of {base} has been kept.\n")} << QString() << "old"
        << "none" << 0;
    // Kept crosshairs belong to the base folder they came from. The one copy in this row is of
    // {base}, so the list of {other} is empty although the count at the end is 1.
    QTest::newRow("list of another base folder")
        << QStringList{QStringLiteral("pick.bmp"), QStringLiteral("old.bmp")} << saved
        << args({"list", "--base", "{other}"}) << 0
        << QStringList{QStringLiteral("No crosshair of {other} has been kept.\n")} << QString() << "old"
        << "none" << 1;
    QTest::newRow("restore with nothing kept")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"restore"}) << 1 << none
        << QStringLiteral("No earlier crosshair has been kept in ") << "old"
        << "none" << 0;
    // The parts end in a line end wherever the whole rest of the line matters. The size is that of
    // smallBitmap(): 54 bytes of headers and 96 of pixels.
    QTest::newRow("status of a bitmap") << QStringList{QStringLiteral("pick.bmp")} << saved << args({"status"}) << 0
                                        << QStringList{QStringLiteral("Base folder: {base}\n"),
                                                       QStringLiteral("Crosshair: your own, {base}/h_reticle.bmp\n"),
                                                       QStringLiteral("Size: 150 bytes\n"),
                                                       QStringLiteral("Picture: 8 x 4 pixels, 24 bits per pixel\n"),
                                                       QStringLiteral("Kept crosshairs: none\n")}
                                        << QString() << "pick"
                                        << "none" << 0;
    QTest::newRow("status of the game's own")
        << none << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Crosshair: the game's own (no h_reticle.bmp)\n")} << QString() << "none"
        << "none" << 0;
    // status describes what it finds, so a file that is no bitmap is a result on standard output
    // with exit code 0 and not an error.
    QTest::newRow("status of a file that is no bitmap")
        << QStringList{QStringLiteral("junk.bmp")} << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Size: 20 bytes\n"),
                       QStringLiteral("Picture: {base}/h_reticle.bmp is not a bitmap: it does not start with \"BM\"")}
        << QString() << "junk"
        << "none" << 0;
    QTest::newRow("status of a one-byte file")
        << QStringList{QStringLiteral("byte.bmp")} << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Size: 1 byte\n")} << QString() << "byte"
        << "none" << 0;
    // junk.bmp is installed last and is the crosshair now, so of the three bitmaps the two earlier
    // ones count as kept.
    QTest::newRow("status counts kept crosshairs")
        << QStringList{QStringLiteral("pick.bmp"), QStringLiteral("old.bmp"), QStringLiteral("junk.bmp")} << saved
        << args({"status"}) << 0 << QStringList{QStringLiteral("Kept crosshairs: 2, the newest from ")} << QString()
        << "junk"
        << "none" << 2;
    // A file the program's own header reader refuses is installed only when
    // asked for by --force, and then byte for byte.
    QTest::newRow("install a file the game cannot read")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"install", "{bitmaps}/junk.bmp"}) << 1 << none
        << QStringLiteral("vantori-cli: {bitmaps}/junk.bmp is not a bitmap the game can read: it does not start with "
                          "\"BM\"; give --force to install it anyway\n")
        << "old"
        << "none" << 0;
    // One the game's loader would read past the end of says so.
    QTest::newRow("install a file the game may crash on")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"install", "{bitmaps}/cut.bmp"}) << 1 << none
        << QStringLiteral("vantori-cli: {bitmaps}/cut.bmp is not a bitmap the game can read: it is cut short: its "
                          "pixels need 150 bytes but the file holds 140, so the game may crash on it; give --force "
                          "to install it anyway\n")
        << "old"
        << "none" << 0;
    // --force skips the check of the file and nothing else: the crosshair that was there is kept
    // as usual.
    QTest::newRow("install it with --force")
        << QStringList{QStringLiteral("old.bmp")} << saved << args({"--force", "install", "{bitmaps}/junk.bmp"}) << 0
        << QStringList{QStringLiteral("Installed {bitmaps}/junk.bmp as {base}/h_reticle.bmp.")} << QString() << "junk"
        << "none" << 1;
    QTest::newRow("--force after FILE") << none << saved << args({"install", "{bitmaps}/junk.bmp", "--force"}) << 0
                                        << QStringList{QStringLiteral("Installed")} << QString() << "junk"
                                        << "none" << 0;
    // The option may be given for a bitmap that passes the check anyway, and changes nothing then.
    // Here it stands between the command and FILE, the third place it has to work in.
    QTest::newRow("--force with a bitmap") << none << saved << args({"install", "--force", "{bitmaps}/pick.bmp"}) << 0
                                           << QStringList{QStringLiteral("Installed")} << QString() << "pick"
                                           << "none" << 0;
#ifdef Q_OS_WIN
    // On NTFS a name in another letter case is the crosshair file itself,
    // as the game opens it: one file, whatever case it was written in.
    QTest::newRow("status of H_Reticle.BMP")
        << QStringList{QStringLiteral("variant H_Reticle.BMP")} << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Crosshair: your own, {base}/h_reticle.bmp\n"), QStringLiteral("Size: 20 bytes")}
        << QString() << "junk"
        << "none" << 0;
    // The second step overwrites the 3000 bytes of old.bmp with the 20 of kJunk, because both
    // names mean one file here. The size shows that the later contents are read.
    QTest::newRow("status of two crosshair files")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("variant H_RETICLE.BMP")} << saved << args({"status"})
        << 0
        << QStringList{QStringLiteral("Crosshair: your own, {base}/h_reticle.bmp\n"), QStringLiteral("Size: 20 bytes")}
        << QString() << "junk"
        << "none" << 0;
    // One file means one kept copy, with no note about several names; the Linux row of the same
    // setup expects two.
    QTest::newRow("install over two crosshair files")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("variant H_RETICLE.BMP")} << saved
        << QStringList{QStringLiteral("install"), pick} << 0
        << QStringList{QStringLiteral("Installed {bitmaps}/pick.bmp as {base}/h_reticle.bmp.\n"),
                       QStringLiteral("The crosshair it replaced is kept as ")}
        << QString() << "pick"
        << "none" << 1;
    // The file is reported under its usual name, whatever case it was written in.
    QTest::newRow("default over H_Reticle.BMP")
        << QStringList{QStringLiteral("variant H_Reticle.BMP")} << saved << args({"default"}) << 0
        << QStringList{QStringLiteral("Removed {base}/h_reticle.bmp: Tribes draws its own crosshair."),
                       QStringLiteral("The crosshair it replaced is kept as ")}
        << QString() << "none"
        << "none" << 1;
#else
    // Crosshair files under other letter cases, which Wine reads as the
    // crosshair: seen, kept, then replaced or removed.
    QTest::newRow("status of H_Reticle.BMP")
        << QStringList{QStringLiteral("variant H_Reticle.BMP")} << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Crosshair: your own, {base}/H_Reticle.BMP\n"), QStringLiteral("Size: 20 bytes")}
        << QString() << "none"
        << "none" << 0;
    // The exact name is listed first and is the one described, while the note names both files.
    // Nothing is changed by looking, so no copy is kept.
    QTest::newRow("status of two crosshair files")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("variant H_RETICLE.BMP")} << saved << args({"status"})
        << 0
        << QStringList{QStringLiteral("Crosshair: your own, {base}/h_reticle.bmp\n"),
                       QStringLiteral("Note: The base folder holds 2 crosshair files whose names differ only in letter "
                                      "case: h_reticle.bmp, H_RETICLE.BMP. Tribes may draw any of them")}
        << QString() << "old"
        << "none" << 0;
    // Each of the two files gets a copy and a line of its own before both make way for the new
    // one, so the player loses neither whichever of them the game was drawing.
    QTest::newRow("install over two crosshair files")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("variant H_RETICLE.BMP")} << saved
        << QStringList{QStringLiteral("install"), pick} << 0
        << QStringList{QStringLiteral("Installed {bitmaps}/pick.bmp as {base}/h_reticle.bmp.\n"),
                       QStringLiteral("held 2 crosshair files whose names differ only in letter case: h_reticle.bmp, "
                                      "H_RETICLE.BMP. A copy of each was kept, and h_reticle.bmp is now the only one."),
                       QStringLiteral("{base}/h_reticle.bmp is kept as "),
                       QStringLiteral("{base}/H_RETICLE.BMP is kept as ")}
        << QString() << "pick"
        << "none" << 2;
    // crosshairTag() looks for the exact name, so it would say "none" even without the command.
    // The kept count of 1 and the message are what show that the other file was found and removed.
    QTest::newRow("default over H_Reticle.BMP")
        << QStringList{QStringLiteral("variant H_Reticle.BMP")} << saved << args({"default"}) << 0
        << QStringList{QStringLiteral("Removed {base}/H_Reticle.BMP: Tribes draws its own crosshair."),
                       QStringLiteral("The crosshair it replaced is kept as ")}
        << QString() << "none"
        << "none" << 1;
    // With several files the message gives their number instead of a single path.
    QTest::newRow("default over two crosshair files")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("variant H_RETICLE.BMP")} << saved << args({"default"})
        << 0
        << QStringList{QStringLiteral("Removed 2 crosshair files from {base}: Tribes draws its own crosshair."),
                       QStringLiteral("A copy of each was kept, and all were removed.")}
        << QString() << "none"
        << "none" << 2;
#endif
#ifdef Q_OS_WIN
    // Named as a console finds it, not by the full path of the .exe.
    const QString usageLine = QStringLiteral("Usage: vantori-cli [options] command");
#else
    // The program is started by its full path in these tests, and that path appears in the usage
    // line.
    const QString usageLine = QStringLiteral("Usage: {program}/vantori-cli [options] command");
#endif
    // Needs no base folder and no startup file. The line ends and blanks in front of the command
    // names make sure that these are entries of the command list and not words in some sentence.
    QTest::newRow("--help") << none << QString() << args({"--help"}) << 0
                            << QStringList{usageLine,
                                           QStringLiteral("install FILE"),
                                           QStringLiteral("--base <DIR>"),
                                           QStringLiteral("--force "),
                                           QStringLiteral("\n  find "),
                                           QStringLiteral("\n  set-base DIR ")}
                            << QString() << "none"
                            << "none" << 0;
    // The compiler joins the adjacent literals into one text. With the line end at its close,
    // nothing may follow the version on that line.
    QTest::newRow("--version") << none << QString() << args({"--version"}) << 0
                               << QStringList{QStringLiteral("vantori-cli " VANTORI_VERSION "\n")} << QString()
                               << "none"
                               << "none" << 0;

    // Wrong usage has a fixed shape: exit code 2, one line naming the problem, then the pointer to
    // --help. A crosshair is installed beforehand so that the row also shows that nothing was
    // touched. The lambda uses the locals above by reference, so it works within this method
    // alone.
    const auto usageRow = [&](const char *name, const QStringList &arguments, const QString &problem) {
        QTest::newRow(name) << QStringList{QStringLiteral("old.bmp")} << saved << arguments << 2 << none
                            << QStringLiteral("vantori-cli: ") + problem + QLatin1Char('\n') + usage << "old"
                            << "none" << 0;
    };
    // Things that are not files, where the program reads one: each refused
    // at once with what it is, nothing installed, nothing kept.
#ifdef Q_OS_WIN
    QTest::newRow("install a named pipe")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("pipe server")} << saved << args({"install", "{pipe}"})
        << 1 << none << QStringLiteral("Could not read {pipe}: it is a named pipe, not a file") << "old"
        << "none" << 0;
    // A device's name stands for the device in every folder.
    QTest::newRow("install NUL") << QStringList{QStringLiteral("old.bmp")} << saved
                                 << args({"install", "{bitmaps}/NUL"}) << 1 << none
                                 << QStringLiteral("Could not read {bitmaps}/NUL: it is a device, not a file") << "old"
                                 << "none" << 0;
    // Windows reserves the device's name in any letter case and with an extension too, so this
    // path opens the console and not a bitmap.
    QTest::newRow("install con.bmp") << QStringList{QStringLiteral("old.bmp")} << saved
                                     << args({"install", "{bitmaps}/con.bmp"}) << 1 << none
                                     << QStringLiteral("Could not read {bitmaps}/con.bmp: it is a device, not a file")
                                     << "old"
                                     << "none" << 0;
#else
    // Opening a pipe that has no writer waits for one. The program therefore has to look at the
    // kind of file first, or this row would run into the time limit of run().
    QTest::newRow("install a named pipe")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("pipe in bitmaps")} << saved
        << args({"install", "{bitmaps}/pipe.bmp"}) << 1 << none
        << QStringLiteral("Could not read {bitmaps}/pipe.bmp: it is a named pipe, not a file") << "old"
        << "none" << 0;
    // Reading /dev/zero has no end, so the kind of file has to be checked before its contents are
    // loaded.
    QTest::newRow("install /dev/zero") << QStringList{QStringLiteral("old.bmp")} << saved
                                       << args({"install", "/dev/zero"}) << 1 << none
                                       << QStringLiteral("Could not read /dev/zero: it is a character device, not a "
                                                         "file")
                                       << "old"
                                       << "none" << 0;
#endif
    // The trailing separator comes back in the message as it was typed.
    QTest::newRow("install a folder") << QStringList{QStringLiteral("old.bmp")} << saved
                                      << args({"install", "bitmaps/"}) << 1 << none
                                      << QStringLiteral("bitmaps/ is a folder, not a bitmap") << "old"
                                      << "none" << 0;
#ifdef Q_OS_UNIX
    // Only Unix puts a named pipe in a folder.
    QTest::newRow("install over a named pipe")
        << QStringList{QStringLiteral("pipe crosshair")} << saved << QStringList{QStringLiteral("install"), pick} << 1
        << none << QStringLiteral("{base}/h_reticle.bmp is a named pipe, not a crosshair file, so it was left in place")
        << "not a file"
        << "none" << 0;
    // "default" has to refuse as well: removing the pipe would delete something that is no
    // crosshair. The status row below reports the same thing as a result, with exit code 0.
    QTest::newRow("default with a named pipe")
        << QStringList{QStringLiteral("pipe crosshair")} << saved << args({"default"}) << 1 << none
        << QStringLiteral("is a named pipe, not a crosshair file") << "not a file"
        << "none" << 0;
    QTest::newRow("status of a named pipe")
        << QStringList{QStringLiteral("pipe crosshair")} << saved << args({"status"}) << 0
        << QStringList{QStringLiteral("Crosshair: {base}/h_reticle.bmp is a named pipe, not a crosshair file\n")}
        << QString() << "not a file"
        << "none" << 0;
    // The file that holds the setting may itself be something that blocks. {root}/program is the
    // folder the copy runs in, so this is the path of its own ini folder.
    QTest::newRow("startup file is a named pipe")
        << none << QStringLiteral("pipe") << args({"status"}) << 1 << none
        << QStringLiteral("Could not read the saved base folder from {root}/program/ini/startup.vtr: it is a named "
                          "pipe, not a file")
        << "none"
        << "none" << 0;
#endif
    // Damaged startup files: said for what they are, quoted only in part.
    QTest::newRow("startup file with a byte order mark")
        << none << QStringLiteral("byte order mark") << args({"status"}) << 0
        << QStringList{QStringLiteral("Base folder: {base}\n")} << QString() << "none"
        << "none" << 0;
    // The doubled backslashes stand for the visible text \0\0\0: the zero bytes are shown as
    // escapes, so none of them reaches the terminal.
    QTest::newRow("startup file of NULs") << none << QStringLiteral("NULs") << args({"status"}) << 1 << none
                                          << QStringLiteral("is damaged: it holds a NUL character (\\0\\0\\0") << "none"
                                          << "none" << 0;
    // The same run as the row above, looking at the end of the message. The closing bracket ends
    // the quoted piece of the file, and the advice after it is the way to repair the setting.
    QTest::newRow("startup file of NULs, mended from the command line")
        << none << QStringLiteral("NULs") << args({"status"}) << 1 << none
        << QStringLiteral("); give the folder again with set-base DIR\n") << "none"
        << "none" << 0;
#ifdef Q_OS_UNIX
    // On Windows QFile::link makes a shortcut, a file of its own.
    QTest::newRow("startup file is a link loop")
        << none << QStringLiteral("link loop") << args({"status"}) << 1 << none
        << QStringLiteral("startup.vtr: Too many levels of symbolic links") << "none"
        << "none" << 0;
#endif
    // The letters break off with "..." before the reason, so the reason and the advice stay
    // readable behind a path of more than 5000 characters.
    QTest::newRow("very long base folder saved")
        << none << QStringLiteral("long") << args({"status"}) << 1 << none
        << QStringLiteral("aaaa... does not exist: give another with --base DIR or set-base DIR\n") << "none"
        << "none" << 0;
    // Another Vantori in the middle of an operation on the same base folder.
    QTest::newRow("another Vantori at work")
        << QStringList{QStringLiteral("old.bmp"), QStringLiteral("locked")} << saved
        << QStringList{QStringLiteral("install"), pick} << 1 << none
        << QStringLiteral("Another Vantori is changing the crosshair just now ({base} is in use), so nothing was "
                          "changed: try again in a moment")
        << "old"
        << "none" << 0;

    usageRow("no command", none, QStringLiteral("no command given"));
    usageRow("unknown command", args({"remove"}), QStringLiteral("unknown command \"remove\""));
    usageRow("install without FILE", args({"install"}), QStringLiteral("install needs the FILE to install"));
    usageRow("install with two files", args({"install", "a.bmp", "b.bmp"}),
             QStringLiteral("too many arguments for install: b.bmp"));
    usageRow("default with an argument", args({"default", "now"}),
             QStringLiteral("too many arguments for default: now"));
    // A word and a zero get the same answer, as the numbers begin at 1. A number beyond the end of
    // the list is a different case: the command line is right and the exit code is 1.
    usageRow("restore with a word", args({"restore", "last"}),
             QStringLiteral("restore takes the number of a kept crosshair (1 is the newest), not \"last\""));
    usageRow("restore 0", args({"restore", "0"}),
             QStringLiteral("restore takes the number of a kept crosshair (1 is the newest), not \"0\""));
    usageRow("restore with two numbers", args({"restore", "1", "2"}),
             QStringLiteral("too many arguments for restore: 2"));
    usageRow("list with an argument", args({"list", "all"}), QStringLiteral("too many arguments for list: all"));
    // Shares its first letters with --force but must not be accepted as that option.
    usageRow("unknown option", args({"status", "--forcefully"}), QStringLiteral("Unknown option 'forcefully'."));
    usageRow("--force with status", args({"status", "--force"}), QStringLiteral("--force goes only with install"));
    usageRow("--base without DIR", args({"status", "--base"}), QStringLiteral("Missing value after '--base'."));
    usageRow("set-base without DIR", args({"set-base"}), QStringLiteral("set-base needs the DIR to save"));
    usageRow("set-base with two folders", args({"set-base", "{base}", "{other}"}),
             QStringLiteral("too many arguments for set-base: {other}"));
    usageRow("find with an argument", args({"find", "everywhere"}),
             QStringLiteral("too many arguments for find: everywhere"));
    // set-base is given its folder as an argument, so a second folder by option would leave open
    // which one is meant; the program refuses instead of choosing.
    usageRow("--base with set-base", args({"set-base", "{other}", "--base", "{base}"}),
             QStringLiteral("--base does not go with set-base"));
    usageRow("--base with find", args({"--base", "{base}", "find"}), QStringLiteral("--base does not go with find"));
    // Qt's own help option brings --help-all; this program has no Qt options to show.
    usageRow("--help-all", args({"--help-all"}), QStringLiteral("Unknown option 'help-all'."));
    usageRow("--json with another command", args({"default", "--json"}),
             QStringLiteral("--json goes only with status, list and find"));
    // One option asks for output and the other for none, so the pair is refused before any work is
    // done.
    usageRow("--json with --quiet", args({"status", "--json", "-q"}),
             QStringLiteral("--json and --quiet cannot be used together"));
}

void TestCli::command()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, saved);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, out);
    QFETCH(QString, err);
    QFETCH(QString, base);
    QFETCH(QString, other);
    QFETCH(int, kept);
    // The row's failure would otherwise be reported as the program's: arrange() returns here even
    // when one of its steps went wrong.
    arrange(setup, saved);
    if (QTest::currentTestFailed())
        return;
    // Read, a pipe in its place would block the test.
    const auto startupContent = [this] {
        // A file that is missing, or is no regular file, gives an empty text, so the comparison at
        // the end works for those rows too.
        return QFileInfo(StartupFile(m_program)).isFile() ? fixture::readFile(StartupFile(m_program)) : QByteArray();
    };
    const QByteArray startup = startupContent();

    QProcess *cli = run(copyProgramInto(m_program), expand(arguments));
    const QString stdOut = PrintedText(cli->readAllStandardOutput());
    const QString stdErr = PrintedText(cli->readAllStandardError());

    // Checked before the exit code, which means nothing when the process has crashed.
    QCOMPARE(cli->exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli->exitCode() == exitCode,
             qPrintable(QStringLiteral("exit %1\nout: %2\nerr: %3").arg(cli->exitCode()).arg(stdOut, stdErr)));
    // The program shows paths with the platform's separators, the rows
    // write them with "/".
    for (const QString &part : expand(out))
        QVERIFY2(stdOut.contains(QDir::toNativeSeparators(part)), qPrintable(stdOut));
    // Every text contains the empty one, so this passes for a row without an expected error. The
    // silence of such rows is demanded further down, by exit code.
    QVERIFY2(stdErr.contains(QDir::toNativeSeparators(expand(err))), qPrintable(stdErr));
    // Reports go to one stream: results to standard output, failures to
    // standard error, each of them after the program's name.
    if (exitCode == 0)
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
    else
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
    // Together with the checks around it this sets the rule for scripts: with a code other than 0
    // standard output is empty and the message starts with the program's name.
    if (exitCode != 0)
        QVERIFY2(stdErr.startsWith(QLatin1String("vantori-cli: ")), qPrintable(stdErr));
    if (out.isEmpty())
        QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));

    QCOMPARE(crosshairTag(m_base), base);
    QCOMPARE(crosshairTag(m_other), other);
    // What an install or a removal leaves is h_reticle.bmp or nothing.
    if (exitCode == 0
        && (arguments.contains(QLatin1String("install")) || arguments.contains(QLatin1String("default")))) {
        // Looks at the names themselves, since crosshairTag() would not notice a file left over
        // under another letter case.
        for (const QString &name : fixture::entries(m_base))
            QVERIFY2(!IsCrosshairFileName(name) || name == CrosshairFileName(), qPrintable(name));
    }
    // Copies of both base folders are added up. A row that works on {other} through --base thus
    // uses the same column as one that works on the saved folder.
    QCOMPARE(CrosshairBackups(m_base, m_folders).size() + CrosshairBackups(m_other, m_folders).size(), kept);
    // None of the commands in this table may write the setting, not even those that find it
    // damaged.
    QCOMPARE(startupContent(), startup);
    // No message floods the terminal, whatever the files hold.
    QVERIFY2(stdErr.size() < 1024, qPrintable(QString::number(stdErr.size())));
}

#ifndef Q_OS_WIN
void TestCli::find_data()
{
    // Each gets a Tribes.exe and a base folder beside it, the two things that make up an
    // installation for these rows.
    QTest::addColumn<QStringList>("installs");    // folders given a Tribes.exe and a base folder
    QTest::addColumn<QStringList>("files");       // "path = text"
    QTest::addColumn<QStringList>("environment"); // "NAME=value", beyond a home folder of its own
    QTest::addColumn<QStringList>("expected");    // the outcome

    const QStringList none;
    // The folders are made in another order than they are expected in, so the order has to come
    // from the program: Wine's own prefix, then Lutris, then ~/Games, then Steam. Sources inside
    // the home folder are shown with "~", others in full.
    QTest::newRow("several, the likeliest first")
        << QStringList{QStringLiteral("home/.local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/Tribes"),
                       QStringLiteral("home/Games/Tribes"), QStringLiteral("lutris/t/drive_c/Tribes"),
                       QStringLiteral("home/.wine/drive_c/Dynamix/Tribes")}
        << QStringList{QStringLiteral("config/lutris/games/tribes-1.yml = game:\n  prefix: {root}/lutris/t\n")} << none
        << QStringList{QStringLiteral("exit 0"),
                       QStringLiteral("out: {root}/home/.wine/drive_c/Dynamix/Tribes/base\tWine: ~/.wine"),
                       QStringLiteral("out: {root}/lutris/t/drive_c/Tribes/base\tLutris: {root}/lutris/t"),
                       QStringLiteral("out: {root}/home/Games/Tribes/base\tFolder: ~/Games/Tribes"),
                       QStringLiteral(
                           "out: {root}/home/.local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/Tribes/"
                           "base\tSteam (Proton): ~/.local/share/Steam/steamapps/compatdata/1234/pfx")};
    // The prefix from the variable comes first, but the one in the home folder is still searched
    // and listed after it.
    QTest::newRow("WINEPREFIX before the home folder's")
        << QStringList{QStringLiteral("home/.wine/drive_c/Tribes"), QStringLiteral("wine/tribes/drive_c/Tribes")}
        << none << QStringList{QStringLiteral("WINEPREFIX={root}/wine/tribes")}
        << QStringList{QStringLiteral("exit 0"),
                       QStringLiteral("out: {root}/wine/tribes/drive_c/Tribes/base\tWine: {root}/wine/tribes"),
                       QStringLiteral("out: {root}/home/.wine/drive_c/Tribes/base\tWine: ~/.wine")};
    // The launcher's file is in its Flatpak folder under the home folder, while the winetricks
    // prefixes follow XDG_DATA_HOME. Both have to be found in the same run.
    QTest::newRow("Flatpak Heroic, with XDG data elsewhere")
        << QStringList{QStringLiteral("data/wineprefixes/w/drive_c/Tribes"),
                       QStringLiteral("prefixes/h/drive_c/Tribes")}
        << QStringList{QStringLiteral("home/.var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/h.json = "
                                      "{\"h\": {\"winePrefix\": \"{root}/prefixes/h\"}}")}
        << QStringList{QStringLiteral("XDG_DATA_HOME={root}/data")}
        << QStringList{QStringLiteral("exit 0"),
                       QStringLiteral("out: {root}/prefixes/h/drive_c/Tribes/base\tHeroic: {root}/prefixes/h"),
                       QStringLiteral("out: {root}/data/wineprefixes/w/drive_c/Tribes/base\tWine (winetricks): "
                                      "{root}/data/wineprefixes/w")};
    // Tribes.exe is there but has no base folder beside it, so it does not count as an
    // installation, and finding nothing is exit code 1.
    QTest::newRow("none found")
        << none << QStringList{QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/Tribes.exe = MZ")} << none
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral(
                           "err: vantori-cli: Tribes was not found in the usual places: save its base folder with "
                           "\"vantori-cli set-base DIR\"")};
}

void TestCli::find()
{
    QFETCH(QStringList, installs);
    QFETCH(QStringList, files);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, expected);
    for (const QString &install : installs) {
        QVERIFY(QDir().mkpath(m_root + QLatin1Char('/') + install + QStringLiteral("/base")));
        fixture::writeFile(m_root + QLatin1Char('/') + install + QStringLiteral("/Tribes.exe"), "MZ");
    }
    for (const QString &file : files) {
        // Splits at the first " = " and skips its three characters, so the text of a file may hold
        // the same sign again. Placeholders are expanded in the text alone, because the path is
        // already meant from the temporary folder.
        const qsizetype equals = file.indexOf(QStringLiteral(" = "));
        const QString path = m_root + QLatin1Char('/') + file.left(equals);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        fixture::writeFile(path, expand(file.mid(equals + 3)).toUtf8());
    }
    QVERIFY(WriteStartupFile(m_base, m_folders).ok);
    // Read back before the run, so that the checks can show that find reports installations
    // without saving one of them as the base folder.
    const QByteArray startup = fixture::readFile(StartupFile(m_program));

    // The search's places are the home and XDG folders the environment
    // names: here all of them in the temporary folder.
    QProcessEnvironment places;
    places.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
    // Emptied so that a prefix or data folder set for the person running the tests is not
    // searched. The row's own values are inserted after these and replace them.
    places.insert(QStringLiteral("WINEPREFIX"), QString());
    places.insert(QStringLiteral("XDG_DATA_HOME"), QString());
    // The name ends at the first "=", and section() from there on keeps any further ones as part
    // of the value.
    for (const QString &variable : expand(environment))
        places.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    const QString program = copyProgramInto(m_program);
    QProcess *cli = run(program, {QStringLiteral("find")}, places);
    // Compares the whole output, so an installation listed twice or one from outside the temporary
    // folder would fail here.
    QCOMPARE(outcome(cli), expand(expected));
    QCOMPARE(fixture::readFile(StartupFile(m_program)), startup);

    // --json lists the same installations, in the same order, with the same
    // exit status and error.
    cli = run(program, {QStringLiteral("find"), QStringLiteral("--json")}, places);
    // The code is taken from the first expected line, so both forms of the command are held to the
    // same result by one row.
    QCOMPARE(cli->exitCode(), expected.first() == QLatin1String("exit 0") ? 0 : 1);
    QJsonParseError error{};
    const QJsonObject printed = QJsonDocument::fromJson(cli->readAllStandardOutput(), &error).object();
    // Has to hold for the row that finds nothing as well: a script gets a valid object with an
    // empty list and not an empty output.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(printed.value(QStringLiteral("version")).toInt(), 1);
    QStringList lines;
    // Turns each entry back into the line that the text form prints, folder, tab and label. The
    // list can then be compared with the expected lines that begin with "out: "; for "none found"
    // both are empty.
    for (const QJsonValue install : printed.value(QStringLiteral("installations")).toArray())
        lines << QStringLiteral("out: ") + install[u"baseFolder"].toString() + u'\t' + install[u"label"].toString();
    QCOMPARE(lines, expand(expected).filter(QRegularExpression(QStringLiteral("^out: "))));
}

void TestCli::windowsPathGoesThroughThePrefixes_data()
{
    QTest::addColumn<QStringList>("layout"); // folders ("x/") and links ("x -> y") under the temporary folder
    QTest::addColumn<QString>("saved");      // what the startup file holds before
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("expected"); // the outcome
    QTest::addColumn<QString>("savedAfter");   // what it holds afterwards

    // A prefix that has a drive_c but not the game, for the rows where a search has to come back
    // empty or go by way of another drive.
    const QString wine = QStringLiteral("home/.wine/drive_c/");
    const QString game = QStringLiteral("home/.wine/drive_c/Dynamix/Tribes/base/");
    const QString path = QStringLiteral("C:\\Dynamix\\Tribes\\base");
    const QString found = QStringLiteral("{root}/home/.wine/drive_c/Dynamix/Tribes/base");
    // The note shared by several rows. Which stream it comes on depends on the command, so the
    // rows add "out: " or "err: " themselves.
    const QString taken = QStringLiteral("C:\\Dynamix\\Tribes\\base is a Windows path: taken as ") + found
                          + QStringLiteral(", in the Wine prefix {root}/home/.wine");
    const QString notKept = QStringLiteral("out: No crosshair of %1 has been kept.");
    const QString before = QStringLiteral("{other}");

    // The note goes to standard error here although the command succeeds, so standard output holds
    // the list's own line and nothing else. The startup file keeps its former folder.
    QTest::newRow("--base: the one prefix holding it")
        << QStringList{game} << before << QStringList{QStringLiteral("--base"), path, QStringLiteral("list")}
        << QStringList{QStringLiteral("exit 0"), notKept.arg(found), QStringLiteral("err: vantori-cli: ") + taken}
        << before;
    // The link d: in dosdevices is how Wine maps a drive, here to {root}/games. The rest of the
    // path is matched without regard to case, and the folder is reported as it is really written,
    // Tribes/BASE.
    QTest::newRow("--base: another case, on drive D:")
        << QStringList{wine, QStringLiteral("games/Tribes/BASE/"), QStringLiteral("home/.wine/dosdevices/d: -> games")}
        << before << QStringList{QStringLiteral("--base"), QStringLiteral("d:/tribes/base"), QStringLiteral("list")}
        << QStringList{QStringLiteral("exit 0"), notKept.arg(QStringLiteral("{root}/games/Tribes/BASE")),
                       QStringLiteral("err: vantori-cli: d:/tribes/base is a Windows path: taken as "
                                      "{root}/games/Tribes/BASE, in the Wine prefix {root}/home/.wine")}
        << before;
    // A Windows path may also come from the saved setting. It is translated for this run, and the
    // file keeps the path as it was.
    QTest::newRow("the startup file's") << QStringList{game} << path << QStringList{QStringLiteral("list")}
                                        << QStringList{QStringLiteral("exit 0"), notKept.arg(found),
                                                       QStringLiteral("err: vantori-cli: ") + taken}
                                        << path;
    // Never the folder of that name in the current folder.
    QTest::newRow("no prefix holds it")
        << QStringList{wine, path + QLatin1Char('/')} << before
        << QStringList{QStringLiteral("--base"), path, QStringLiteral("default")}
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral("err: vantori-cli: C:\\Dynamix\\Tribes\\base is a Windows path, and none of "
                                      "the Wine prefixes found holds it: {root}/home/.wine")}
        << before;
    // Not even an empty prefix exists, so the message cannot name the places searched and differs
    // from the one above.
    QTest::newRow("no prefix at all")
        << QStringList{} << path << QStringList{QStringLiteral("default")}
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral("err: vantori-cli: C:\\Dynamix\\Tribes\\base is a Windows path, and no Wine "
                                      "prefix was found to look for it in")}
        << path;
    // The program does not pick one of the two, as it could change the crosshair of the wrong
    // game. It lists both and asks for the exact path.
    QTest::newRow("several prefixes hold it")
        << QStringList{game, QStringLiteral("home/Games/t/drive_c/Dynamix/Tribes/base/")} << before
        << QStringList{QStringLiteral("--base"), path, QStringLiteral("list")}
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral("err: vantori-cli: C:\\Dynamix\\Tribes\\base is a Windows path, and more "
                                      "than one Wine prefix holds it: ")
                           + found
                           + QStringLiteral(", {root}/home/Games/t/drive_c/Dynamix/Tribes/base. Give the Linux path "
                                            "of the one you mean")}
        << before;
    // What is saved is the Linux folder and not the Windows path, so later runs need no search.
    // The note comes on standard output, being part of this command's result.
    QTest::newRow("set-base saves the prefix's folder")
        << QStringList{game} << before << QStringList{QStringLiteral("set-base"), path}
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: ") + taken,
                       QStringLiteral("out: Saved the base folder: ") + found}
        << found;
    // Elsewhere set-base saves folders that do not exist. A Windows path that no prefix holds is
    // the exception: there is no Linux path to save, and the old setting stays.
    QTest::newRow("set-base refuses what no prefix holds")
        << QStringList{wine} << before << QStringList{QStringLiteral("set-base"), path}
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral("err: vantori-cli: C:\\Dynamix\\Tribes\\base is a Windows path, and none of "
                                      "the Wine prefixes found holds it: {root}/home/.wine")}
        << before;
}

void TestCli::windowsPathGoesThroughThePrefixes()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, saved);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, expected);
    QFETCH(QString, savedAfter);
    for (const QString &entry : layout) {
        // "home/.wine/dosdevices/d: -> games" makes the link d: point to {root}/games: the part
        // before the arrow is the link, and its four characters are skipped to reach the target.
        // An entry without an arrow is a folder.
        const qsizetype arrow = entry.indexOf(QStringLiteral(" -> "));
        if (arrow < 0) {
            QVERIFY(QDir().mkpath(m_root + u'/' + entry));
            continue;
        }
        const QString link = m_root + u'/' + entry.left(arrow);
        QVERIFY(QDir().mkpath(QFileInfo(link).path()));
        QVERIFY(QFile::link(m_root + u'/' + entry.mid(arrow + 4), link));
    }
    QVERIFY(WriteStartupFile(expand(saved), m_folders).ok);

    QProcessEnvironment places;
    places.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
    // Emptied so that a prefix set for the person running the tests cannot add to the ones a row
    // lays out, which would change the "several" and "no prefix" rows.
    places.insert(QStringLiteral("WINEPREFIX"), QString());
    QProcess *cli = run(copyProgramInto(m_program), expand(arguments), places);
    QCOMPARE(outcome(cli), expand(expected));
    QCOMPARE(ReadStartupFile(m_folders).baseFolder, expand(savedAfter));
    // Nothing is made under the current folder, whatever it holds.
    const QString literal = m_root + QStringLiteral("/C:\\Dynamix\\Tribes\\base");
    // On Linux a backslash is an ordinary character, so the whole Windows path is the name of one
    // folder in the working folder. The row that creates it expects it unused and still empty.
    QVERIFY(!QFileInfo::exists(literal) || QDir(literal).isEmpty());
}
#endif

void TestCli::setBase_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("expected"); // the outcome
    QTest::addColumn<QString>("saved");        // what the startup file holds afterwards

    const QString before = QStringLiteral("{other}");
    QTest::newRow("a folder") << QString() << QStringLiteral("{base}")
                              << QStringList{QStringLiteral("exit 0"),
                                             QStringLiteral("out: Saved the base folder: {base}")}
                              << QStringLiteral("{base}");
    // Saved in full, because the program may be started from another folder next time.
    QTest::newRow("a folder relative to the current one")
        << QString() << QStringLiteral("Tribes/base")
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: Saved the base folder: {base}")}
        << QStringLiteral("{base}");
    // The shell does not replace a "~" inside quotes, so the program has to. The second line
    // expected presumes that the home folder of whoever runs the test has no Tribes/base in it.
    QTest::newRow("a folder in the home folder, as ~/ given in quotes")
        << QString() << QStringLiteral("~/Tribes/base")
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: Saved the base folder: {home}/Tribes/base"),
                       QStringLiteral("out: Note: {home}/Tribes/base is not a folder that exists now.")}
        << QStringLiteral("{home}/Tribes/base");
    // "./" is dropped, "Other Tribes/.." cancels out and the last separator goes, which leaves
    // {root}/Tribes/base, the same as {base}.
    QTest::newRow("dots and a trailing separator")
        << QString() << QStringLiteral("./Other Tribes/../Tribes/base/")
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: Saved the base folder: {base}")}
        << QStringLiteral("{base}");
    // A folder may be on a drive that is not there at the moment, so it is saved with a note and
    // exit code 0.
    QTest::newRow("a folder that does not exist is saved, and said")
        << QString() << QStringLiteral("{root}/nowhere")
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: Saved the base folder: {root}/nowhere"),
                       QStringLiteral("out: Note: {root}/nowhere is not a folder that exists now.")}
        << QStringLiteral("{root}/nowhere");
    // The way to clear the setting. The file is still written, with an empty pair of quotes.
    QTest::newRow("an empty DIR sets none")
        << QString() << QString()
        << QStringList{QStringLiteral("exit 0"), QStringLiteral("out: Saved an empty base folder: none is set now.")}
        << QString();
    // The quote would end the record early when read back. The text is refused before writing, so
    // the former folder is still in the file.
    QTest::newRow("text the startup file cannot hold")
        << QString() << QStringLiteral("{root}/say \"cheese\"")
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral(
                           "err: vantori-cli: The base folder cannot be saved: it contains a double quote (\"), "
                           "which the startup file cannot hold.")}
        << before;
    QTest::newRow("a startup file that cannot be written")
        << QStringLiteral("folder in its place") << QStringLiteral("{base}")
        << QStringList{QStringLiteral("exit 1"),
                       QStringLiteral("err: vantori-cli: Could not save the base folder to <startup file>")}
        << QStringLiteral("(a folder)");
}

void TestCli::setBase()
{
    QFETCH(QString, setup);
    QFETCH(QString, folder);
    QFETCH(QStringList, expected);
    QFETCH(QString, saved);
    if (setup.isEmpty()) {
        // A folder is saved beforehand so that a refused row has something to find unchanged, and
        // an accepted row something to replace.
        QVERIFY(WriteStartupFile(QDir::toNativeSeparators(m_other), m_folders).ok);
    } else {
        // A folder in the file's place: it cannot be replaced.
        QVERIFY(QDir().mkpath(StartupFile(m_program)));
        // Makes the folder a non-empty one, which a rename cannot replace and a plain removal
        // cannot delete.
        fixture::writeFile(StartupFile(m_program) + QStringLiteral("/keep"), "x");
    }

    QProcess *cli = run(copyProgramInto(m_program), {QStringLiteral("set-base"), expand(folder)});
    QStringList lines = outcome(cli);
    const QString program = QDir::toNativeSeparators(StartupFile(m_program));
    for (QString &line : lines) {
        // The rest of the line is the system's reason, whose wording depends on the platform. The
        // line is cut down to the part that the row can state.
        if (line.startsWith(QStringLiteral("err: vantori-cli: Could not save the base folder to ") + program))
            line = QStringLiteral("err: vantori-cli: Could not save the base folder to <startup file>");
    }
    // The rows' lines hold no "/" but the paths', shown with the platform's separators.
    QStringList shown = expand(expected);
    for (QString &line : shown)
        line = QDir::toNativeSeparators(line);
    QCOMPARE(lines, shown);
    // There is no record to read in this row. What counts is that the folder put in the file's
    // place has survived the failed save.
    if (saved == QLatin1String("(a folder)")) {
        QVERIFY(QFileInfo(StartupFile(m_program)).isDir());
        return;
    }
    // Saved as "Use this Location" saves: one quoted record, read back.
    QCOMPARE(fixture::readFile(StartupFile(m_program)),
             '"' + QFile::encodeName(QDir::toNativeSeparators(expand(saved))) + "\"\r\n");
}

#ifndef Q_OS_WIN
void TestCli::argumentsAreReadAsBytes_data()
{
    // The arguments after the program's name, as a shell gives them: each
    // "\\351" is the byte 0xE9, Latin-1's e with an acute accent, which is
    // no UTF-8.
    QTest::addColumn<QString>("words");
    QTest::addColumn<QByteArray>("crosshair"); // the base folder whose crosshair is then pick.bmp, or empty
    QTest::addColumn<QByteArray>("saved");     // the startup file's base folder afterwards, or empty
    // The row's text holds a backslash and three digits; it is printf in the shell that makes one
    // byte of them. A QString argument to QProcess could not be relied on to carry a byte that is
    // no UTF-8.
    QTest::newRow("install FILE") << QStringLiteral("install {bitmaps}/lat\\351.bmp") << QByteArray("Tribes/base")
                                  << QByteArray();
    QTest::newRow("--base DIR") << QStringLiteral("--base {root}/caf\\351 install {bitmaps}/pick.bmp")
                                << QByteArray("caf\xe9") << QByteArray();
    QTest::newRow("set-base DIR") << QStringLiteral("set-base {root}/caf\\351") << QByteArray()
                                  << QByteArray("caf\xe9");
}

void TestCli::argumentsAreReadAsBytes()
{
    QFETCH(QString, words);
    QFETCH(QByteArray, crosshair);
    QFETCH(QByteArray, saved);
    const QByteArray root = QFile::encodeName(m_root);
    // Made with the system call, since the name has to hold the raw byte. In the same way the
    // bitmap below is first copied under a plain name and then renamed with bytes.
    QVERIFY(::mkdir((root + "/caf\xe9").constData(), 0755) == 0);
    QVERIFY(QFile::copy(m_bitmaps + QStringLiteral("/pick.bmp"), m_bitmaps + QStringLiteral("/lat.tmp")));
    QVERIFY(::rename(QFile::encodeName(m_bitmaps + QStringLiteral("/lat.tmp")).constData(),
                     (QFile::encodeName(m_bitmaps) + "/lat\xe9.bmp").constData())
            == 0);
    QVERIFY(WriteStartupFile(m_base, m_folders).ok);
    // printf writes each byte; the shell splits its output at the blanks
    // (the temporary folder's path has none) and hands the words on.
    const QString script = QStringLiteral("exec \"$0\" $(printf -- \"%1\")").arg(expand(words));
    // With sh -c the first word after the script becomes $0, here the program's path. exec
    // replaces the shell by the program, so the exit code and the output are the program's own.
    QProcess *cli = run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, copyProgramInto(m_program)});
    const QStringList lines = outcome(cli);
    QVERIFY2(cli->exitCode() == 0, qPrintable(lines.join(u'\n')));
    if (!crosshair.isEmpty()) {
        // By its own bytes: the folder's name is no UTF-8.
        QFile installed;
        QString reason;
        // Opens the file under the name decoded from the raw bytes and checks on the way that it
        // is a regular file. Had the program changed the byte, the folder's name would differ and
        // nothing would be found here.
        QVERIFY2(OpenRegularFile(installed, DecodeFileName(root + '/' + crosshair + "/h_reticle.bmp"), &reason),
                 qPrintable(reason));
        QCOMPARE(installed.readAll(), smallBitmap());
    }
    // Compared as bytes from end to end, because turning the name into text and back could hide a
    // byte that had been replaced.
    if (!saved.isEmpty())
        QCOMPARE(fixture::readFile(StartupFile(m_program)), "\"" + root + '/' + saved + "\"\r\n");
}
#endif

void TestCli::statusJson_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Compared as a whole and not by parts, so a field that is added to the output, or left out of
    // it, needs a change in the rows.
    QTest::addColumn<QString>("json"); // the whole object printed

    const QStringList none;
    const QStringList status{QStringLiteral("status"), QStringLiteral("--json")};
    // The part that most rows share, put in at their %1 before the placeholders are expanded.
    const QString fromStartupFile = QStringLiteral(R"("base": {"folder": "{base}", "from": "startup file",
                                                     "startupFile": "{program}/ini/startup.vtr", "problem": null})");

    // With nothing saved there is no ini folder yet: a save would go to the
    // user's settings folder, so that is the file named.
    QTest::newRow("nothing saved") << none << QString() << status << 1 << QStringLiteral(R"({"version": 1,
        "base": {"folder": null, "from": null, "startupFile": "{settings}/startup.vtr",
                 "problem": "no Tribes base folder is set: give one with --base DIR or save one with set-base DIR"},
        "crosshair": null, "keptCopies": []})");
    // No crosshair file is the game's own crosshair, shown as null with exit code 0.
    QTest::newRow("the game's own")
        << none << QStringLiteral("{base}") << status << 0
        << QStringLiteral(R"({"version": 1, %1, "crosshair": null, "keptCopies": []})").arg(fromStartupFile);
    QTest::newRow("crosshair installed") << QStringList{QStringLiteral("pick.bmp")} << QStringLiteral("{base}")
                                         << status << 0
                                         << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "file", "linkTarget": null, "size": 150,
                          "readOnly": false, "problem": null,
                          "picture": {"width": 8, "height": 4, "bitsPerPixel": 24, "compression": "none",
                                      "topDown": false}},
            "keptCopies": []})")
                                                .arg(fromStartupFile);
    // The folder comes from --base, so "from" says "option". The single install replaces nothing
    // and keeps nothing, so no ini folder has come into being and the file named is still the one
    // in the settings folder.
    QTest::newRow("read-only, no bitmap, --base")
        << QStringList{QStringLiteral("junk.bmp"), QStringLiteral("read-only")} << QString()
        << QStringList{QStringLiteral("status"), QStringLiteral("--base"), QStringLiteral("{base}"),
                       QStringLiteral("--json")}
        << 0 << QStringLiteral(R"({"version": 1,
            "base": {"folder": "{base}", "from": "option", "startupFile": "{settings}/startup.vtr",
                     "problem": null},
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "file", "linkTarget": null, "size": 20,
                          "readOnly": true, "picture": null,
                          "problem": "{base}/h_reticle.bmp is not a bitmap: it does not start with \"BM\""},
            "keptCopies": []})");
#ifdef Q_OS_UNIX
    // Links (on Windows QFile::link makes a shortcut, a file of its own).
    QTest::newRow("link") << QStringList{QStringLiteral("link:{bitmaps}/pick.bmp")} << QStringLiteral("{base}")
                          << status << 0
                          << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "link", "linkTarget": "{bitmaps}/pick.bmp",
                          "size": 150, "readOnly": false, "problem": null,
                          "picture": {"width": 8, "height": 4, "bitsPerPixel": 24, "compression": "none",
                                      "topDown": false}},
            "keptCopies": []})")
                                 .arg(fromStartupFile);
    // The link itself exists, so it is reported with its target. Size and picture are null because
    // there is nothing behind it to read, and the reason is given under "problem" while the exit
    // code stays 0.
    QTest::newRow("link to nothing") << QStringList{QStringLiteral("link:{root}/gone.bmp")} << QStringLiteral("{base}")
                                     << status << 0
                                     << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "link", "linkTarget": "{root}/gone.bmp",
                          "size": null, "readOnly": false, "picture": null,
                          "problem": "Could not read {base}/h_reticle.bmp: No such file or directory"},
            "keptCopies": []})")
                                            .arg(fromStartupFile);
#endif
    // Something that is no file still fills the "crosshair" field, with its type and a problem,
    // since null would claim that nothing is there.
    QTest::newRow("a folder in its place")
        << QStringList{QStringLiteral("folder")} << QStringLiteral("{base}") << status << 0
        << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "folder", "linkTarget": null, "size": null,
                          "readOnly": false, "picture": null,
                          "problem": "{base}/h_reticle.bmp is a folder, not a crosshair file"},
            "keptCopies": []})")
               .arg(fromStartupFile);
#ifdef Q_OS_UNIX
    // Only Unix puts a named pipe in a folder.
    QTest::newRow("a named pipe in its place")
        << QStringList{QStringLiteral("pipe crosshair")} << QStringLiteral("{base}") << status << 0
        << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "special", "linkTarget": null, "size": null,
                          "readOnly": false, "picture": null,
                          "problem": "{base}/h_reticle.bmp is a named pipe, not a crosshair file"},
            "keptCopies": []})")
               .arg(fromStartupFile);
#endif
#ifdef Q_OS_WIN
    // NTFS names ignore case: H_RETICLE.BMP is the crosshair, written over.
    QTest::newRow("two crosshair files") << QStringList{QStringLiteral("pick.bmp"),
                                                        QStringLiteral("variant H_RETICLE.BMP")}
                                         << QStringLiteral("{base}") << status << 0
                                         << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp"], "type": "file",
                          "linkTarget": null, "size": 20, "readOnly": false, "picture": null,
                          "problem": "{base}/h_reticle.bmp is not a bitmap: it does not start with \"BM\""},
            "keptCopies": []})")
                                                .arg(fromStartupFile);
#else
    // Every crosshair file, names in other letter cases included.
    QTest::newRow("two crosshair files") << QStringList{QStringLiteral("pick.bmp"),
                                                        QStringLiteral("variant H_RETICLE.BMP")}
                                         << QStringLiteral("{base}") << status << 0
                                         << QStringLiteral(R"({"version": 1, %1,
            "crosshair": {"path": "{base}/h_reticle.bmp", "variants": ["{base}/h_reticle.bmp", "{base}/H_RETICLE.BMP"],
                          "type": "file", "linkTarget": null, "size": 150, "readOnly": false, "problem": null,
                          "picture": {"width": 8, "height": 4, "bitsPerPixel": 24, "compression": "none",
                                      "topDown": false}},
            "keptCopies": []})")
                                                .arg(fromStartupFile);
#endif
    // The older copy is arranged first and expected last: the output is sorted with the newest in
    // front. The time is read from the file name as UTC, so 093015-250 becomes 09:30:15.250Z.
    // Nothing was recorded for these copies, hence the null for source and installed.
    QTest::newRow("kept copies") << QStringList{QStringLiteral("kept:20261223-093015-250:junk.bmp"),
                                                QStringLiteral("kept:20261224-100000-000:old.bmp")}
                                 << QStringLiteral("{base}") << status << 0
                                 << QStringLiteral(R"({"version": 1, %1, "crosshair": null,
            "keptCopies": [
                {"path": "{program}/ini/backup/h_reticle-20261224-100000-000.bmp", "time": "2026-12-24T10:00:00.000Z",
                 "size": 3000, "source": null, "installed": null},
                {"path": "{program}/ini/backup/h_reticle-20261223-093015-250.bmp", "time": "2026-12-23T09:30:15.250Z",
                 "size": 20, "source": null, "installed": null}]})")
                                        .arg(fromStartupFile);

    // list --json: the same base folder and kept copies, and nothing else.
    const QStringList list{QStringLiteral("list"), QStringLiteral("--json")};
    QTest::newRow("list, nothing saved") << none << QString() << list << 1 << QStringLiteral(R"({"version": 1,
        "base": {"folder": null, "from": null, "startupFile": "{settings}/startup.vtr",
                 "problem": "no Tribes base folder is set: give one with --base DIR or save one with set-base DIR"},
        "keptCopies": []})");
    // The folder that was asked for is named even though it cannot be used, and the problem stands
    // beside it; the exit code is 1.
    QTest::newRow("list, a missing folder given")
        << none << QString()
        << QStringList{QStringLiteral("list"), QStringLiteral("--json"), QStringLiteral("--base"),
                       QStringLiteral("{root}/gone")}
        << 1 << QStringLiteral(R"({"version": 1,
        "base": {"folder": "{root}/gone", "from": "option", "startupFile": "{settings}/startup.vtr",
                 "problem": "the Tribes base folder {root}/gone given with --base does not exist"},
        "keptCopies": []})");
    QTest::newRow("list, kept copies") << QStringList{QStringLiteral("kept:20261224-100000-000:old.bmp")}
                                       << QStringLiteral("{base}") << list << 0
                                       << QStringLiteral(R"({"version": 1, %1,
            "keptCopies": [
                {"path": "{program}/ini/backup/h_reticle-20261224-100000-000.bmp", "time": "2026-12-24T10:00:00.000Z",
                 "size": 3000, "source": null, "installed": null}]})")
                                              .arg(fromStartupFile);
}

void TestCli::statusJson()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, saved);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, json);
    arrange(setup, saved);
    if (QTest::currentTestFailed())
        return;
    QJsonParseError error{};
    // The row's own text is checked for mistakes before the program runs, so that a typing error
    // in the table is reported as such.
    const QJsonDocument expected = expandJson(json, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    QProcess *cli = run(copyProgramInto(m_program), expand(arguments));
    const QByteArray stdOut = cli->readAllStandardOutput();
    const QString stdErr = PrintedText(cli->readAllStandardError());
    QCOMPARE(cli->exitCode(), exitCode);
    const QJsonDocument printed = QJsonDocument::fromJson(stdOut, &error);
    // On failure shows the parser's complaint together with the raw output, as the program may
    // have printed plain text instead of JSON.
    QVERIFY2(printed.isObject(), qPrintable(error.errorString() + u'\n' + QString::fromUtf8(stdOut)));
    // Compares the parsed documents, so neither the order of keys nor the spacing matters. An
    // entry too many or of another type does.
    QVERIFY2(printed == expected,
             qPrintable(QString::fromUtf8(printed.toJson() + "\nexpected:\n" + expected.toJson())));
    // A base folder that cannot be used is an error as well as part of the object.
    if (exitCode == 0)
        QVERIFY2(stdErr.isEmpty(), qPrintable(stdErr));
    else
        QCOMPARE(stdErr, QStringLiteral("vantori-cli: ") + printed[u"base"][u"problem"].toString() + u'\n');
}

// One line a copy, newest first: its number, the local time it was
// installed, the file it was installed from; "restore N" takes that number.
void TestCli::listShowsNumberTimeAndSource()
{
    fixture::writeFile(m_bitmaps + QStringLiteral("/red-dot.bmp"), kJunk);
    QVERIFY(WriteStartupFile(QDir::toNativeSeparators(m_base), m_folders).ok);
    // Three installs, each over the one before: old.bmp ends up installed, red-dot.bmp is the
    // newest kept copy and pick.bmp the older one.
    for (const char *name : {"pick.bmp", "red-dot.bmp", "old.bmp"})
        QVERIFY(InstallThisCrosshair(m_bitmaps, QString::fromLatin1(name), m_base, m_folders).ok);
    const QString program = copyProgramInto(m_program);

    QProcess *cli = run(program, {QStringLiteral("list")});
    QCOMPARE(cli->exitCode(), 0);
    const QStringList lines = PrintedText(cli->readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The shape of the time alone; the value of the first line is compared separately below. The
    // expressions run from "^" to "$", so no further column may appear on the line.
    const QString time = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
    const QStringList expected{QStringLiteral("^ 1  %1  red-dot\\.bmp$").arg(time),
                               QStringLiteral("^ 2  %1  pick\\.bmp$").arg(time)};
    // Compared before the loop, which uses the index of one list for the other.
    QCOMPARE(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(QRegularExpression(expected.at(i)).match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
    // Local time, to the second, of the install it names.
    const QDateTime installed = KeptCrosshairTime(KeptCrosshairs(m_base, m_folders).first());
    QVERIFY2(lines.first().contains(installed.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
             qPrintable(lines.first()));

    // status --json says the same of each copy.
    cli = run(program, {QStringLiteral("status"), QStringLiteral("--json")});
    const QJsonObject newest = QJsonDocument::fromJson(cli->readAllStandardOutput())
                                   .object()
                                   .value(QStringLiteral("keptCopies"))
                                   .toArray()
                                   .first()
                                   .toObject();
    QCOMPARE(newest.value(QStringLiteral("source")).toString(), QStringLiteral("red-dot.bmp"));
    // The text form cuts the time to the second and gives it in local time, while the JSON form
    // keeps the milliseconds. Parsed, it has to be the same moment that the core reports.
    QCOMPARE(QDateTime::fromString(newest.value(QStringLiteral("installed")).toString(), Qt::ISODateWithMs), installed);

    // list --json is status --json's base folder and kept copies, and the
    // versioned object alone.
    const QJsonObject fromStatus = [&] {
        // This run destroys the process that `cli` still points to, so `cli` is not used again
        // until it is set anew.
        QProcess *again = run(program, {QStringLiteral("status"), QStringLiteral("--json")});
        return QJsonDocument::fromJson(again->readAllStandardOutput()).object();
    }();
    cli = run(program, {QStringLiteral("list"), QStringLiteral("--json")});
    QCOMPARE(cli->exitCode(), 0);
    const QJsonObject listed = QJsonDocument::fromJson(cli->readAllStandardOutput()).object();
    // keys() returns them sorted, which is why they are written in alphabetical order here.
    // "crosshair" must be missing: it belongs to status alone.
    QCOMPARE(listed.keys(),
             (QStringList{QStringLiteral("base"), QStringLiteral("keptCopies"), QStringLiteral("version")}));
    QCOMPARE(listed.value(QStringLiteral("version")), fromStatus.value(QStringLiteral("version")));
    QCOMPARE(listed.value(QStringLiteral("base")), fromStatus.value(QStringLiteral("base")));
    QCOMPARE(listed.value(QStringLiteral("keptCopies")), fromStatus.value(QStringLiteral("keptCopies")));
    QCOMPARE(listed.value(QStringLiteral("keptCopies")).toArray().size(), lines.size());

    // Number 2 is the number the list has just shown for pick.bmp. The list and restore have to
    // count alike, or a user would get another crosshair than the one chosen.
    cli = run(program, {QStringLiteral("restore"), QStringLiteral("2")});
    QVERIFY2(cli->exitCode() == 0, cli->readAllStandardError().constData());
    QCOMPARE(crosshairTag(m_base), QStringLiteral("pick"));
    cli = run(program, {QStringLiteral("list")});
    const QString after = PrintedText(cli->readAllStandardOutput());
    // old.bmp was replaced by the restore and is now kept as the newest, so it belongs at the top
    // of the list.
    QVERIFY2(after.contains(QStringLiteral("  old.bmp\n")) && after.startsWith(QStringLiteral(" 1  ")),
             qPrintable(after));
}

void TestCli::controlCharactersAreEscaped_data()
{
    QTest::addColumn<QString>("name");  // part of a folder's and a bitmap's name
    QTest::addColumn<QString>("shown"); // how the text output writes it

#ifndef Q_OS_WIN
    // Windows names hold neither controls below a blank nor backslashes.
    QTest::newRow("an escape sequence") << QStringLiteral("red\x1b[31mdot\x1b[0m")
                                        << QStringLiteral("red\\x1b[31mdot\\x1b[0m");
    // Written raw, this name would turn one line of output into two, and a script reading lines
    // would take the second half for an entry.
    QTest::newRow("a newline") << QStringLiteral("two\nlines") << QStringLiteral("two\\nlines");
    QTest::newRow("a tab and a carriage return") << QStringLiteral("a\tb\rc") << QStringLiteral("a\\tb\\rc");
#endif
    // A control character above the ASCII range, which some terminals obey like an escape
    // sequence. Windows allows it in names, so the row runs on both platforms.
    QTest::newRow("a C1 control") << QStringLiteral("csi\u009b2J") << QStringLiteral("csi\\u009b2J");
    // Printed as it is, this character would make the rest of the line appear in reverse order and
    // could show a false extension.
    QTest::newRow("a right-to-left override") << QStringLiteral("gpj\u202e.bmp") << QStringLiteral("gpj\\u202e.bmp");
#ifdef Q_OS_WIN
    QTest::newRow("letters stay") << QStringLiteral("caf\u00e9 x") << QStringLiteral("caf\u00e9 x");
#else
    // Neither is a control character, so both are printed unchanged. A single backslash in a name
    // thus stays single and is not doubled.
    QTest::newRow("backslashes and letters stay")
        << QStringLiteral("caf\u00e9 \\ x") << QStringLiteral("caf\u00e9 \\ x");
#endif
}

// A name can neither drive the terminal nor split a line of list, status,
// find or an error; --json holds it as it is.
void TestCli::controlCharactersAreEscaped()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // One folder serves all the commands: it bears the name under test, is a Wine prefix with an
    // installation in it, and its base folder is the one given to status.
    const QString folder = m_root + u'/' + name;
    const QString prefixBase = folder + QStringLiteral("/drive_c/Tribes/base");
    QVERIFY(QDir().mkpath(prefixBase));
    fixture::writeFile(folder + QStringLiteral("/drive_c/Tribes/Tribes.exe"), "MZ");
    fixture::writeFile(m_bitmaps + u'/' + name + QStringLiteral(".bmp"), kOld);
    QVERIFY(WriteStartupFile(m_base, m_folders).ok);
    // Installed first and then replaced by pick.bmp, so the name under test becomes the source of
    // the one kept copy, which is where list prints it.
    QVERIFY(InstallThisCrosshair(m_bitmaps, name + QStringLiteral(".bmp"), m_base, m_folders).ok);
    QVERIFY(InstallThisCrosshair(m_bitmaps, QStringLiteral("pick.bmp"), m_base, m_folders).ok);
    const QString program = copyProgramInto(m_program);
    QProcessEnvironment places;
    places.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
    places.insert(QStringLiteral("WINEPREFIX"), folder);

    // Joins both streams, since the tests below look at results and errors alike. With another
    // exit code it prints what came and returns an empty text, which fails whichever check
    // follows.
    const auto textOf = [&](const QStringList &arguments, int exitCode) {
        QProcess *cli = run(program, arguments, places);
        const QString text = PrintedText(cli->readAllStandardOutput() + cli->readAllStandardError());
        if (cli->exitCode() != exitCode)
            qWarning("%s", qPrintable(text));
        return cli->exitCode() == exitCode ? text : QString();
    };
    const QString list = textOf({QStringLiteral("list")}, 0);
    QVERIFY2(list.endsWith(QStringLiteral("  ") + shown + QStringLiteral(".bmp\n")), qPrintable(list));
    // One copy, one line: a line end that got through from the name would make it two.
    QCOMPARE(list.count(u'\n'), 1);
    const QString shownFolder = QDir::toNativeSeparators(m_root + u'/' + shown);
#ifndef Q_OS_WIN
    // Only Linux looks for the game in Wine prefixes.
    const QString find = textOf({QStringLiteral("find")}, 0);
    QCOMPARE(find, shownFolder + QStringLiteral("/drive_c/Tribes/base\tWine: ") + shownFolder + u'\n');
#endif
    // The base folder is passed with its raw name and has to come back escaped, in the first line
    // of the report.
    const QString status = textOf({QStringLiteral("status"), QStringLiteral("--base"), prefixBase}, 0);
    QVERIFY2(status.startsWith(QStringLiteral("Base folder: ") + shownFolder
                               + QDir::toNativeSeparators(QStringLiteral("/drive_c/Tribes/base\n"))),
             qPrintable(status));
    QCOMPARE(status.count(u'\n'), 3); // base folder, crosshair, kept crosshairs
    // A missing file inside the folder puts the name into an error message, which has to stay on
    // one line like the others.
    const QString error = textOf({QStringLiteral("install"), folder + QStringLiteral("/gone.bmp")}, 1);
    QVERIFY2(error.startsWith(QStringLiteral("vantori-cli: "))
                 && error.contains(shownFolder + QDir::toNativeSeparators(QStringLiteral("/gone.bmp")))
                 && error.count(u'\n') == 1,
             qPrintable(error));

    // Scripts read the names whole from --json.
    QProcess *cli = run(program, {QStringLiteral("list"), QStringLiteral("--json")}, places);
    const QJsonObject listed = QJsonDocument::fromJson(cli->readAllStandardOutput()).object();
    QCOMPARE(listed[u"keptCopies"][0][u"source"].toString(), name + QStringLiteral(".bmp"));
#ifndef Q_OS_WIN
    cli = run(program, {QStringLiteral("find"), QStringLiteral("--json")}, places);
    const QJsonObject found = QJsonDocument::fromJson(cli->readAllStandardOutput()).object();
    // JSON has escapes of its own, so the parsed value must equal the real path. A script could
    // not open a file by the form shown to people.
    QCOMPARE(found[u"installations"][0][u"baseFolder"].toString(), prefixBase);
    QCOMPARE(found[u"installations"][0][u"source"].toString(), folder);
#endif
}

#ifndef Q_OS_WIN
void TestCli::lostOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    // The whole of standard error: one line that names the lost output and the system's reason for
    // it.
    const QString lost = QStringLiteral("vantori-cli: write error: No space left on device\n");
    const auto row = [&](const char *name, const QStringList &arguments) {
        QTest::newRow(name) << arguments << 1 << lost;
    };
    row("status", {QStringLiteral("status")});
    row("status --json", {QStringLiteral("status"), QStringLiteral("--json")});
    row("list", {QStringLiteral("list")});
    row("list --json", {QStringLiteral("list"), QStringLiteral("--json")});
    row("find", {QStringLiteral("find")});
    row("find --json", {QStringLiteral("find"), QStringLiteral("--json")});
    row("--help", {QStringLiteral("--help")});
    row("--version", {QStringLiteral("--version")});
    // The install itself may well have worked, but its report was lost, so the exit code still has
    // to be 1.
    row("install", {QStringLiteral("install"), QStringLiteral("{bitmaps}/pick.bmp")});
    // Nothing written, nothing lost.
    QTest::newRow("--quiet install") << QStringList{QStringLiteral("-q"), QStringLiteral("install"),
                                                    QStringLiteral("{bitmaps}/pick.bmp")}
                                     << 0 << QString();
}

// Output written to a full disk is a failure, as coreutils have it.
void TestCli::lostOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QVERIFY2(QFileInfo::exists(QStringLiteral("/dev/full")), "Linux has /dev/full, a disk that is always full");
    // An installation to find, so that the two find rows have something to write. Without it they
    // would end in exit code 1 for another reason.
    const QString game = m_root + QStringLiteral("/home/.wine/drive_c/Tribes");
    QVERIFY(QDir().mkpath(game + QStringLiteral("/base")));
    fixture::writeFile(game + QStringLiteral("/Tribes.exe"), "MZ");
    // Two installs leave a crosshair in place and one kept, which gives status and list something
    // to print.
    QVERIFY(InstallThisCrosshair(m_bitmaps, QStringLiteral("pick.bmp"), m_base, m_folders).ok);
    QVERIFY(InstallThisCrosshair(m_bitmaps, QStringLiteral("junk.bmp"), m_base, m_folders).ok);
    QVERIFY(WriteStartupFile(m_base, m_folders).ok);

    // Started by hand and not through run(), because standard output has to go to a file here.
    // Writes to /dev/full fail as they would on a full disk, while standard error is still read
    // through the pipe.
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("WINEPREFIX"), QString());
    cli.setProcessEnvironment(environment);
    cli.setStandardOutputFile(QStringLiteral("/dev/full"));
    cli.start(copyProgramInto(m_program), expand(arguments));
    QVERIFY(cli.waitForFinished(60000));
    // Compared before the exit code, so a failing row shows the message first, which says more
    // about the cause than a number.
    QCOMPARE(PrintedText(cli.readAllStandardError()), err);
    QCOMPARE(cli.exitCode(), exitCode);
}
#endif

#ifndef Q_OS_WIN
void TestCli::countsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // At most 2: countsInTheLanguage() has two bitmaps to install before the last one.
    QTest::addColumn<int>("kept"); // crosshairs kept before
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a part of what it prints

    const QStringList status{QStringLiteral("status")};
    // Number 5 is beyond the end in each of these rows. The message then tells how many copies
    // there are, which is where the plural form shows.
    const QStringList restore{QStringLiteral("restore"), QStringLiteral("5")};
    QTest::newRow("en, bytes grouped") << QStringLiteral("en_US.UTF-8") << 0 << status
                                       << QStringLiteral("Size: 188,054 bytes");
    QTest::newRow("de, bytes grouped") << QStringLiteral("de_DE.UTF-8") << 0 << status
                                       << QStringLiteral("Größe: 188.054 Byte");
    // One copy takes the singular "Eintrag" and the next row's two the plural "Einträge", so the
    // number has to choose the form.
    QTest::newRow("de, one kept") << QStringLiteral("de_DE.UTF-8") << 1 << restore
                                  << QStringLiteral("aufbewahrten Fadenkreuze hat 1 Eintrag\n");
    QTest::newRow("de, two kept") << QStringLiteral("de_DE.UTF-8") << 2 << restore
                                  << QStringLiteral("aufbewahrten Fadenkreuze hat 2 Einträge\n");
    QTest::newRow("en, one kept") << QStringLiteral("en_GB.UTF-8") << 1 << restore
                                  << QStringLiteral("the list of its kept crosshairs holds 1\n");
}

// Counts take the language's plural form, and sizes its digit grouping.
void TestCli::countsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(int, kept);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QVERIFY(WriteStartupFile(m_base, m_folders).ok);
    const QStringList bitmaps{QStringLiteral("old.bmp"), QStringLiteral("junk.bmp")};
    // Each install keeps the crosshair before it, and large.bmp is the last. With `kept` at 2,
    // old.bmp goes in, junk.bmp replaces it and large.bmp replaces that: two copies. With 0 the
    // loop is skipped and large.bmp replaces nothing.
    for (int i = 0; i < kept; ++i)
        QVERIFY(InstallThisCrosshair(m_bitmaps, bitmaps.at(i), m_base, m_folders).ok);
    // Large enough for a group separator, a comma in English and a point in German. The contents
    // are no bitmap, which status reports without failing.
    fixture::writeFile(m_bitmaps + QStringLiteral("/large.bmp"), fixture::pattern('l', 188054));
    QVERIFY(InstallThisCrosshair(m_bitmaps, QStringLiteral("large.bmp"), m_base, m_folders).ok);
    QCOMPARE(KeptCrosshairs(m_base, m_folders).size(), kept);

    QProcessEnvironment language;
    // LC_ALL outranks the other locale variables, and LANG is set to match. LANGUAGE is emptied
    // because it may list other languages for the messages, which would override the row's choice
    // for whoever runs the test.
    for (const char *name : {"LC_ALL", "LANG"})
        language.insert(QString::fromLatin1(name), locale);
    language.insert(QStringLiteral("LANGUAGE"), QString());
    QProcess *cli = run(copyProgramInto(m_program), arguments, language);
    const QString printed = PrintedText(cli->readAllStandardOutput() + cli->readAllStandardError());
    QVERIFY2(printed.contains(expected), qPrintable(printed));
}
#endif

void TestCli::usesTheIniFolderBesideItself()
{
    // A copy of the program in a folder of its own finds the startup file
    // and keeps copies beside itself.
    const QString folder = m_root + QStringLiteral("/installed");
    QVERIFY(QDir().mkpath(folder));
    // The second member stays empty: the folders are to be found beside the program, and the core
    // functions called here have to use the same place as the copy.
    const ProgramFolders folders{folder, QString()};
    QVERIFY(WriteStartupFile(QDir::toNativeSeparators(m_base), folders).ok);
    // Written straight into the base folder, as a player would have put it there by hand. It must
    // be kept all the same, though the program did not install it.
    fixture::writeFile(CrosshairFile(m_base), kOld);

    QProcess *cli = run(copyProgramInto(folder), {QStringLiteral("install"), m_bitmaps + QStringLiteral("/pick.bmp")});
    QVERIFY2(cli->exitCode() == 0, cli->readAllStandardError().constData());
    QCOMPARE(crosshairTag(m_base), QStringLiteral("pick"));
    QCOMPARE(CrosshairBackups(m_base, folders).size(), 1);
    // The copy holds the old bytes, and it is found through the core with the new folder, so it
    // went beside this program and not into some other ini folder.
    QCOMPARE(fixture::readFile(CrosshairBackups(m_base, folders).first()), kOld);
}

void TestCli::usesTheUserSettingsFolderWithoutAnIniFolder()
{
    // Installed system-wide, the program has no ini folder beside it: the
    // setting lives in the player's settings folder, the kept copies in the
    // player's data folder.
    const QString folder = m_root + QStringLiteral("/usr/bin");
    const QString settings = m_settings;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QDir().mkpath(settings));
    // Written by hand into the settings folder, since m_folders and the other folders used here
    // name no user settings folder to the core.
    fixture::writeFile(settings + QStringLiteral("/startup.vtr"), '"' + QFile::encodeName(m_base) + "\"\r\n");
    fixture::writeFile(CrosshairFile(m_base), kOld);

    QProcess *cli = run(copyProgramInto(folder), {QStringLiteral("install"), m_bitmaps + QStringLiteral("/pick.bmp")});
    const QString stdOut = PrintedText(cli->readAllStandardOutput());
    QVERIFY2(cli->exitCode() == 0, cli->readAllStandardError().constData());
    QCOMPARE(crosshairTag(m_base), QStringLiteral("pick"));
    // Each base folder has a folder of its own under "backup". Its name is made from the path with
    // the platform's separators, so another spelling of the same path would give another name
    // here.
    const QString keptFolder = m_data + QStringLiteral("/backup/")
                               + KeptCopiesFolderName(QDir::toNativeSeparators(m_base));
    QStringList kept = fixture::entries(keptFolder);
    // The index lies among the copies but is none, so it is taken out before counting.
    kept.removeOne(KeptCopyIndexName());
    QCOMPARE(kept.size(), 1);
    QVERIFY2(stdOut.contains(
                 QDir::toNativeSeparators(QStringLiteral("is kept as %1/%2.").arg(keptFolder, kept.first()))),
             qPrintable(stdOut));
    QCOMPARE(fixture::readFile(keptFolder + QLatin1Char('/') + kept.first()), kOld);
    // Windows keeps both in Local AppData, so there the one holds the other.
    if (m_settings != m_data)
        QVERIFY(!QFileInfo::exists(settings + QStringLiteral("/backup")));
    // The program's own file is still the only entry. Installed system-wide, the folder may not be
    // writable for the player, so no ini folder may be attempted there.
    QCOMPARE(fixture::entries(folder), QStringList{QFileInfo(QStringLiteral(VANTORI_CLI_PATH)).fileName()});
}

// A QCoreApplication is enough here, as the windows belong to other programs' tests; the test can
// then run without a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
