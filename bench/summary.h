#pragma once

#include <QList>
#include <QString>
#include <QVector>

namespace bench {

// How a figure is written: "1.23 ms", "35.8 MiB" (from KiB), "79.9 M".
QString ms(double value);
QString mib(double kb);
QString millions(double count);
// A count as written in English, "100,000".
QString count(qsizetype n);
using Unit = QString (*)(double);

struct Row
{
    QString figure;
    QString vantori;
    QString baseline;
    QString result;
    QString goal;
    bool met = false;
    bool context = false; // shown beside the figures, with no goal
};

// The figures of a run: each printed as it comes, then all of them as a
// table at the end.
class Summary
{
public:
    explicit Summary(bool verbose);

    // The ratio of the medians against the highest ratio allowed.
    void ratio(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline, double goal,
               bool memory = false);
    // The same for counts of instructions.
    void instructions(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                      double goal);
    // A ratio shown for what it says, with no goal of its own.
    void context(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                 Unit unit = ms);

    bool verbose() const { return m_verbose; }
    void add(const Row &row);
    void print(const QString &machine) const;

private:
    void ratioIn(Unit unit, const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                 double goal);
    void printSpread(Unit unit, const QVector<double> &vantori, const QVector<double> &baseline) const;

    bool m_verbose;
    QList<Row> m_rows;
};

} // namespace bench
