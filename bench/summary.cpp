/*
 * Turns paired samples, Vantori's and a baseline's, into rows that compare their medians. The
 * ratio calls reach ratioIn with a formatter as the unit, which builds a row and hands it to add;
 * context builds its own row without a goal. add prints the row at once and keeps it, so print,
 * called last, can repeat them all as a Markdown table and close with one overall verdict.
 */
#include "summary.h"

#include "benchsupport.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

QString ms(double value)
{
    // The decimals are chosen before rounding, so 9.996 is written "10.00 ms" but 10 is written
    // "10.0 ms".
    return QString::number(value, 'f', value < 10 ? 2 : 1) + QStringLiteral(" ms");
}

QString mib(double kb)
{
    return QString::number(kb / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

QString millions(double count)
{
    return QString::number(count / 1e6, 'f', 1) + QStringLiteral(" M");
}

QString count(qsizetype n)
{
    return QLocale(QLocale::English).toString(n);
}

namespace {

const char *verdict(const Row &row, const char *missed)
{
    // Tested first because context rows are stored with met set and would otherwise read "met".
    if (row.context)
        return "context";
    return row.met ? "met" : missed;
}

// The middle half of the samples, to show how far one run strays.
QString spread(QVector<double> values, Unit unit)
{
    // Sorts the by-value copy; the caller's samples keep their order.
    std::sort(values.begin(), values.end());
    // Nearest rank, without interpolation: ten samples give indexes 2 and 7. There must be at
    // least one sample.
    const auto at = [&](double q) { return values.at(std::lround(q * double(values.size() - 1))); };
    return QStringLiteral("%1..%2").arg(unit(at(0.25)), unit(at(0.75)));
}

} // namespace

Summary::Summary(bool verbose)
    : m_verbose(verbose)
{}

void Summary::ratio(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline, double goal,
                    bool memory)
{
    ratioIn(memory ? mib : ms, figure, vantori, baseline, goal);
}

void Summary::instructions(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                           double goal)
{
    ratioIn(millions, figure, vantori, baseline, goal);
}

void Summary::context(const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline, Unit unit)
{
    const double v = median(vantori);
    const double b = median(baseline);
    // Marked met so that a row without a goal cannot turn print's closing line into a miss.
    add({figure, unit(v), unit(b), QString::number(v / b, 'f', 2) + QStringLiteral(" x"), QStringLiteral("-"), true,
         true});
    printSpread(unit, vantori, baseline);
}

void Summary::add(const Row &row)
{
    std::printf("%-50s %10s vs %10s = %-7s (goal %s) %s\n", qPrintable(row.figure), qPrintable(row.vantori),
                qPrintable(row.baseline), qPrintable(row.result), qPrintable(row.goal), verdict(row, "MISSED"));
    // Stdout is block-buffered when piped; flushing shows each figure while later ones are still
    // being measured.
    std::fflush(stdout);
    m_rows.append(row);
}

void Summary::print(const QString &machine) const
{
    std::printf("\n%s\n\n", qPrintable(machine));
    std::printf("| Figure | Vantori | Baseline | Result | Goal | |\n|---|---:|---:|---:|---|---|\n");
    for (const Row &row : m_rows)
        std::printf("| %s | %s | %s | %s | %s | %s |\n", qPrintable(row.figure), qPrintable(row.vantori),
                    qPrintable(row.baseline), qPrintable(row.result), qPrintable(row.goal), verdict(row, "**missed**"));
    // With no rows at all this is true as well.
    const bool allMet = std::all_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.met; });
    std::printf("\n%s\n", allMet ? "Every goal was met." : "Some goals were missed.");
}

void Summary::ratioIn(Unit unit, const QString &figure, const QVector<double> &vantori, const QVector<double> &baseline,
                      double goal)
{
    const double v = median(vantori);
    const double b = median(baseline);
    // The goal is held against the unrounded ratio: 1.004 with a goal of 1 prints as "1.00 x" yet
    // is missed.
    add({figure, unit(v), unit(b), QString::number(v / b, 'f', 2) + QStringLiteral(" x"),
         QStringLiteral("<= %1 x").arg(goal, 0, 'f', 2), v / b <= goal});
    printSpread(unit, vantori, baseline);
}

void Summary::printSpread(Unit unit, const QVector<double> &vantori, const QVector<double> &baseline) const
{
    if (m_verbose)
        std::printf("    middle half: Vantori %s, baseline %s, %lld runs each\n", qPrintable(spread(vantori, unit)),
                    qPrintable(spread(baseline, unit)), static_cast<long long>(vantori.size()));
}

} // namespace bench
