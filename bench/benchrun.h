#pragma once

#include "childrun.h"

#include <QString>
#include <QStringList>

#include <algorithm>

namespace bench {

class Summary;

// One run of the benchmarks: where its data lies, how many times each
// measurement is repeated, and where the figures go.
struct Bench
{
    QString work;
    QString program; // a program folder of its own, with its startup file
    QString base;    // the game's base folder
    QString start;   // where the start-up runs begin: a few files
    QString self;
    QString here;
    bool quick = false;
    Summary *summary = nullptr;

    int reps(int full) const { return quick ? std::min(full, 3) : full; }

    // Runs the in-process measurement `what` in a child of this program.
    ChildRun measure(const QString &what, const QStringList &args, const QString &folder) const
    {
        return runChild(self, QStringList{QStringLiteral("measure"), what} + args, folder);
    }

    // Makes the program folder, its startup file naming the base folder,
    // and the folder the start-up runs begin in.
    void prepareProgram();
};

} // namespace bench
