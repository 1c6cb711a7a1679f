/*
 * Runs other programs and turns what they print into figures. runChild() catches a child's stdout
 * through a pipe, waits for its end and hands each line to parseLine(), which fills the ChildRun.
 * sample() and value() are the printing side, so their formats and parseLine() must change
 * together. runCommand() and timedRun() use the exit status and the time instead of the output.
 */
#include "childrun.h"

#include "benchsupport.h"

#include <QFile>

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): POSIX declares it so
extern char **environ;

namespace bench {

namespace {

// posix_spawn wants the arguments as non-const char *.
std::vector<char *> argvOf(QList<QByteArray> &args)
{
    // The pointers lead into `args`, which must stay alive and unchanged until the spawn is done.
    // The null ends the list.
    std::vector<char *> argv;
    for (QByteArray &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return argv;
}

void parseLine(ChildRun &run, const QByteArray &line)
{
    // "sample draw 1.5" appends 1.5 under "draw", while a repeated "value" replaces the earlier
    // one. A name holding a space breaks the three-word form. Lines of no known form are dropped,
    // as is the empty piece after the last newline.
    const QList<QByteArray> words = line.split(' ');
    if (words.size() == 3 && words.at(0) == "sample")
        run.samples[QString::fromLatin1(words.at(1))].append(words.at(2).toDouble());
    else if (words.size() == 3 && words.at(0) == "value")
        run.values[QString::fromLatin1(words.at(1))] = words.at(2).toDouble();
    else if (const qsizetype eq = line.indexOf('='); eq > 0)
        run.keys[QString::fromLatin1(line.left(eq))] = QString::fromLatin1(line.mid(eq + 1));
}

} // namespace

double ChildRun::msAfterStart(const QString &key) const
{
    if (!keys.contains(key))
        fail(QStringLiteral("no %1 in a child's output").arg(key));
    // The child must print a nowNs() reading: 3500000 against a start of 1000000 gives 2.5 ms.
    return double(keys.value(key).toLongLong() - startNs) / 1e6;
}

ChildRun runChild(const QString &program, const QStringList &args, const QString &folder)
{
    int out[2];
    if (pipe(out) != 0)
        fail(QStringLiteral("pipe"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order, so the write end becomes its stdout before the spare
    // descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const QByteArray cwd = QFile::encodeName(folder);
    // Changes the folder in the child only; this process stays where it is.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());

    QList<QByteArray> storage{QFile::encodeName(program)};
    for (const QString &arg : args)
        storage.append(QFile::encodeName(arg));
    std::vector<char *> argv = argvOf(storage);

    ChildRun run;
    // Read after the set-up, so that only the spawn and the child count.
    run.startNs = nowNs();
    const int spawned = posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds the write end open, read() below would never see the end of the
    // output.
    close(out[1]);
    if (spawned != 0)
        fail(QStringLiteral("cannot start ") + program);

    QByteArray output;
    char buffer[4096];
    // Read to the end before waiting: a child that fills the pipe blocks, and waiting for it first
    // would hang both.
    for (ssize_t got = 0; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, got);
    close(out[0]);
    int status = 0;
    waitpid(run.pid, &status, 0);
    // A child ended by a signal counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(QStringLiteral("%1 %2 failed").arg(program, args.join(QLatin1Char(' '))));

    for (const QByteArray &line : output.split('\n'))
        parseLine(run, line);
    return run;
}

bool runCommand(QList<QByteArray> args)
{
    std::vector<char *> argv = argvOf(args);
    // What it prints is no figure of ours; its errors still show.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double timedRun(QList<QByteArray> args)
{
    // Made before the clock starts and before `args` is moved away.
    const QString line = QString::fromLocal8Bit(args.join(' '));
    const qint64 start = nowNs();
    if (!runCommand(std::move(args)))
        fail(QStringLiteral("%1 failed").arg(line));
    return double(nowNs() - start) / 1e6;
}

void sample(const QString &name, double ms)
{
    std::printf("sample %s %.4f\n", qPrintable(name), ms);
    // Stdout into a pipe is block-buffered; flushing passes each line on even if the process later
    // ends abruptly.
    std::fflush(stdout);
}

void value(const QString &name, double number)
{
    // Keeps one decimal, so a count of 1000 travels as 1000.0 and is read back as a double.
    std::printf("value %s %.1f\n", qPrintable(name), number);
    std::fflush(stdout);
}

} // namespace bench
