#pragma once

#include "programfolders.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QJsonObject;
class QTextStream;

namespace vantori {

// Everything `status` tells, gathered once and then written as text or as
// the JSON object that the README and the man page describe. Text goes
// through ForTerminal; JSON holds the names as they are.
struct StatusReport
{
    // Where the base folder came from.
    enum class From { Nowhere, Option, StartupFile };
    // What is at the crosshair file's place.
    enum class Kind { None, File, Link, Folder, Special };

    struct KeptCopy
    {
        QString path;
        QDateTime time; // UTC, read from the name
        qint64 size = 0;
        QString source;        // the file it was installed from; empty when not known
        QDateTime installedAt; // UTC; invalid when not known
    };

    QString baseFolder; // empty when none is set
    From from = From::Nowhere;
    QString startupFile; // the file a saved base folder is read from
    QString baseProblem; // why the base folder cannot be used; empty when it can
    // How a base folder written as a Windows path was taken; empty for any other.
    QString baseNote;

    // The crosshair, when the base folder can be used.
    QString crosshairPath;
    Kind kind = Kind::None;
    QString linkTarget;
    bool leadsToFolder = false;  // a folder, or a link to one
    bool leadsToSpecial = false; // a pipe, a device or a socket, or a link to one
    qint64 size = -1;            // -1: there is no file to measure
    bool readOnly = false;
    bool hasPicture = false;
    qint32 width = 0;
    qint32 height = 0;
    int bitsPerPixel = 0;
    QString compression;
    bool topDown = false;
    QString problem; // why the crosshair file is not a readable bitmap
    // Every crosshair file, names in other letter cases included, the one
    // above first; more than one when the base folder holds several.
    QStringList variants;

    QList<KeptCopy> keptCopies; // newest first

    bool baseUsable() const { return !baseFolder.isEmpty() && baseProblem.isEmpty(); }
};

// Fills in the crosshair in report.baseFolder, when that can be used, and
// the base folder's kept copies.
void GatherCrosshairStatus(StatusReport &report, const ProgramFolders &folders);

// Only the base folder's kept copies, newest first, as `list` tells them.
void GatherKeptCopies(StatusReport &report, const ProgramFolders &folders);

// The lines `status` prints for a usable base folder.
void WriteStatusText(const StatusReport &report, QTextStream &out);

// The versioned object `status --json` prints.
QJsonObject StatusJson(const StatusReport &report);

// The versioned object `list --json` prints: the base folder and its kept
// copies, each as in `status --json`.
QJsonObject KeptCopiesJson(const StatusReport &report);

} // namespace vantori
