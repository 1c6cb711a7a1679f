#pragma once

#include <QtGlobal>

// This process's memory as the kernel counts it, for the tests' bounds and
// the benchmarks' figures.
namespace memory {

// Resident memory now, in KiB, from /proc/self/status; -1 where unknown.
qint64 residentKb();

// Peak resident memory, in KiB, from /proc/self/status or else getrusage();
// -1 where unknown.
qint64 peakResidentKb();

// Starts the peak over from the memory in use now; false where the kernel
// cannot.
bool resetPeakResident();

} // namespace memory
