#pragma once

#include <QString>
#include <QStringList>

namespace bench {

// Runs one in-process measurement ("list", "dir1", "drives", "install",
// "keptdisk", "preview", "previewmem", "readmem", "gallery", "gallerymem")
// in this process; a QApplication must exist.
int runMeasurement(const QString &what, const QStringList &args);

} // namespace bench
