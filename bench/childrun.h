#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <sys/types.h>

// The driver runs every measurement in a process of its own and reads what
// it prints: "sample NAME MILLISECONDS", "value NAME NUMBER" or KEY=VALUE
// lines.
namespace bench {

// What one child process printed.
struct ChildRun
{
    qint64 startNs = 0; // just before it was spawned
    pid_t pid = 0;
    QMap<QString, QString> keys;
    QMap<QString, QVector<double>> samples;
    QMap<QString, double> values;

    // The KEY=NANOSECONDS line `key` as milliseconds after the spawn.
    double msAfterStart(const QString &key) const;
};

// Runs `program` in `folder` and waits for it; a failed run ends the
// benchmark.
ChildRun runChild(const QString &program, const QStringList &args, const QString &folder);

// Runs a program found on the PATH and waits for it, as a shell would, its
// output dropped; false if it could not start or did not exit with 0.
bool runCommand(QList<QByteArray> args);

// The same, timed from just before the spawn to its end, in milliseconds;
// a failed run ends the benchmark.
double timedRun(QList<QByteArray> args);

// What a measurement prints for the driver.
void sample(const QString &name, double ms);
void value(const QString &name, double number);

} // namespace bench
