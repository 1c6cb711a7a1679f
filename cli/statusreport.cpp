/*
 * Gathers what is known about the installed crosshair and the kept copies into a StatusReport,
 * then writes that report as text or JSON. The caller sets the base folder fields first, because
 * baseUsable decides whether the crosshair is looked at. The gathering functions read the disk and
 * the writers use only the report, so both forms tell the same state. Fields that were not reached
 * keep their defaults, which the writers take as "not known".
 */
#include "statusreport.h"

#include "backup.h"
#include "bmpheader.h"
#include "crosshair.h"
#include "keptcopies.h"
#include "paths.h"
#include "terminaltext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

#include <limits>

namespace vantori {

namespace {

// The object's layout; raised only when a field changes meaning or goes
// away, never for a field added.
constexpr int kStatusJsonVersion = 1;

// The context this file's texts are translated in.
struct CliText
{
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

// The link test must come first: exists, isDir and isFile follow a link, so a link that leads
// nowhere would otherwise count as None and a link to a folder as Folder.
StatusReport::Kind kindOf(const QFileInfo &place)
{
    if (place.isSymLink())
        return StatusReport::Kind::Link;
    if (!place.exists())
        return StatusReport::Kind::None;
    if (place.isDir())
        return StatusReport::Kind::Folder;
    return place.isFile() ? StatusReport::Kind::File : StatusReport::Kind::Special;
}

// On an unreadable header only the problem is set; hasPicture stays false, and the writers then
// leave out the width, height and other picture fields.
void readPicture(StatusReport &report)
{
    const BmpHeader header = ReadBmpHeader(report.crosshairPath);
    if (!header.ok) {
        report.problem = header.message;
        return;
    }
    report.hasPicture = true;
    report.width = header.width;
    report.height = header.height;
    report.bitsPerPixel = header.bitDepth;
    report.compression = BmpCompressionName(header.compression);
    report.topDown = header.topDown;
}

// Fills the crosshair fields step by step and returns as soon as the rest cannot apply. The path
// and the variants are stored before the first return, so they are known even when no crosshair is
// present.
void gatherCrosshair(StatusReport &report)
{
    const CrosshairState installed = InstalledCrosshair(report.baseFolder);
    report.crosshairPath = installed.path;
    report.variants = installed.variants;
    if (!installed.present)
        return;
    const QFileInfo place(installed.path); // follows a link, except for isSymLink()
    report.kind = kindOf(place);
    if (place.isSymLink())
        report.linkTarget = PathForMessage(place.symLinkTarget());
    // The kind describes the entry itself, these flags what it ends at: a link to a folder has
    // kind Link and leadsToFolder true.
    report.leadsToFolder = installed.isFolder;
    report.leadsToSpecial = place.exists() && !place.isFile() && !place.isDir();
    report.readOnly = installed.readOnly;
    if (report.leadsToFolder) {
        report.problem = CliText::tr("%1 is a folder, not a crosshair file").arg(PathForMessage(installed.path));
        return;
    }
    if (report.leadsToSpecial) {
        // Opening a pipe would wait for a writer; nothing is read from one.
        report.problem =
            installed.special.isEmpty()
                ? CliText::tr("%1 leads to something that is not a file, not a crosshair file")
                      .arg(PathForMessage(installed.path))
                : CliText::tr("%1 is %2, not a crosshair file").arg(PathForMessage(installed.path), installed.special);
        return;
    }
    // A link that leads nowhere has no size; reading it says why.
    if (place.exists())
        report.size = place.size();
    readPicture(report);
}

// The count a size's plural form is chosen by: past what an int holds, every
// language takes the form of large numbers.
int pluralCount(qint64 count)
{
    // A size of 3000000000 bytes is passed as 2147483647 to choose the plural form; the number
    // printed is still the full one, put in separately through %L1.
    return int(qMin<qint64>(count, std::numeric_limits<int>::max()));
}

// Local time for a person reading the text; the JSON writes the stored time as it is.
QString keptTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Without a picture the line is the reason why, so the caller can print it either way. Here tr
// itself replaces %n and leaves %1 and %2 for the width and height.
QString pictureLine(const StatusReport &report)
{
    if (!report.hasPicture)
        return report.problem;
    QString line = CliText::tr("%1 x %2 pixels, %n bit(s) per pixel", nullptr, report.bitsPerPixel)
                       .arg(report.width)
                       .arg(report.height);
    if (report.topDown)
        line += CliText::tr(", top row first");
    // The report keeps only the compression's name, so the plain uncompressed form is recognised
    // by comparing names and goes unmentioned.
    if (report.compression != BmpCompressionName(BmpHeader::Rgb))
        line += CliText::tr(", %1 compression").arg(report.compression);
    return line;
}

// CrosshairVariantsNote takes a CrosshairState, so the report's list is wrapped in one; its other
// fields keep their defaults.
CrosshairState variantsOf(const StatusReport &report)
{
    CrosshairState state;
    state.variants = report.variants;
    return state;
}

QJsonArray variantsJson(const StatusReport &report)
{
    QJsonArray paths;
    for (const QString &path : report.variants)
        paths.append(PathForMessage(path));
    return paths;
}

// A default QJsonValue is null, which lets a script tell a missing text from a real one.
QJsonValue textOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// These words are part of the JSON layout and are not translated; Nowhere gives null.
QJsonValue fromJson(StatusReport::From from)
{
    switch (from) {
    case StatusReport::From::Option:
        return QStringLiteral("option");
    case StatusReport::From::StartupFile:
        return QStringLiteral("startup file");
    case StatusReport::From::Nowhere:
        break;
    }
    return {};
}

// None shares the word "file" only to complete the switch: crosshairJson returns null for it
// before asking for a word.
QString kindJson(StatusReport::Kind kind)
{
    switch (kind) {
    case StatusReport::Kind::Link:
        return QStringLiteral("link");
    case StatusReport::Kind::Folder:
        return QStringLiteral("folder");
    case StatusReport::Kind::Special:
        return QStringLiteral("special");
    case StatusReport::Kind::File:
    case StatusReport::Kind::None:
        break;
    }
    return QStringLiteral("file");
}

QJsonObject baseJson(const StatusReport &report)
{
    return {{QStringLiteral("folder"), textOrNull(PathForMessage(report.baseFolder))},
            {QStringLiteral("from"), fromJson(report.from)},
            {QStringLiteral("startupFile"), PathForMessage(report.startupFile)},
            {QStringLiteral("problem"), textOrNull(report.baseProblem)}};
}

// Null instead of an object full of zeros, which could pass for a real picture.
QJsonValue pictureJson(const StatusReport &report)
{
    if (!report.hasPicture)
        return {};
    return QJsonObject{{QStringLiteral("width"), report.width},
                       {QStringLiteral("height"), report.height},
                       {QStringLiteral("bitsPerPixel"), report.bitsPerPixel},
                       {QStringLiteral("compression"), report.compression},
                       {QStringLiteral("topDown"), report.topDown}};
}

// Null when the base folder cannot be used or nothing is at the crosshair's place. Inside the
// object, a size still at -1, as for a folder or a link that leads nowhere, is written as null,
// not as a number.
QJsonValue crosshairJson(const StatusReport &report)
{
    if (!report.baseUsable() || report.kind == StatusReport::Kind::None)
        return {};
    return QJsonObject{{QStringLiteral("path"), PathForMessage(report.crosshairPath)},
                       {QStringLiteral("type"), kindJson(report.kind)},
                       {QStringLiteral("linkTarget"), textOrNull(report.linkTarget)},
                       {QStringLiteral("size"), report.size < 0 ? QJsonValue() : QJsonValue(report.size)},
                       {QStringLiteral("readOnly"), report.readOnly},
                       {QStringLiteral("picture"), pictureJson(report)},
                       {QStringLiteral("problem"), textOrNull(report.problem)},
                       {QStringLiteral("variants"), variantsJson(report)}};
}

// Times are written in ISO form with milliseconds, finer than the seconds of the text output. An
// unknown source or installation time becomes null, so each entry has the same keys.
QJsonArray keptJson(const StatusReport &report)
{
    QJsonArray kept;
    for (const StatusReport::KeptCopy &copy : report.keptCopies) {
        kept.append(QJsonObject{{QStringLiteral("path"), PathForMessage(copy.path)},
                                {QStringLiteral("time"), copy.time.toString(Qt::ISODateWithMs)},
                                {QStringLiteral("size"), copy.size},
                                {QStringLiteral("source"), textOrNull(copy.source)},
                                {QStringLiteral("installed"),
                                 copy.installedAt.isValid() ? QJsonValue(copy.installedAt.toString(Qt::ISODateWithMs))
                                                            : QJsonValue()}});
    }
    return kept;
}

} // namespace

// The kept copies are gathered even when the base folder has a problem, as long as one is named;
// only the crosshair needs a usable folder.
void GatherCrosshairStatus(StatusReport &report, const ProgramFolders &folders)
{
    if (report.baseUsable())
        gatherCrosshair(report);
    GatherKeptCopies(report, folders);
}

void GatherKeptCopies(StatusReport &report, const ProgramFolders &folders)
{
    if (report.baseFolder.isEmpty())
        return;
    // Copies are appended in the order KeptCrosshairs gives them and the list is not cleared
    // first, so a second call on one report would list them twice. QFileInfo gives size 0 for a
    // copy that has vanished meanwhile.
    for (const KeptCrosshair &kept : KeptCrosshairs(report.baseFolder, folders))
        report.keptCopies.append(
            {kept.path, kept.keptAt, QFileInfo(kept.path).size(), kept.record.source, kept.record.installedAt});
}

// What the crosshair leads to is tested through the flags, not the kind, since a link to a folder
// has kind Link and must still be shown as a problem.
void WriteStatusText(const StatusReport &report, QTextStream &out)
{
    out << ForTerminal(CliText::tr("Base folder: %1").arg(PathForMessage(report.baseFolder))) << Qt::endl;
    if (report.kind == StatusReport::Kind::None) {
        out << ForTerminal(CliText::tr("Crosshair: the game's own (no %1)").arg(CrosshairFileName())) << Qt::endl;
    } else if (report.leadsToFolder || report.leadsToSpecial) {
        out << ForTerminal(CliText::tr("Crosshair: %1").arg(report.problem)) << Qt::endl;
    } else {
        out << ForTerminal(CliText::tr("Crosshair: your own, %1").arg(PathForMessage(report.crosshairPath)))
            << Qt::endl;
        // A link that leads nowhere has no size, so the line is left out and the picture line says
        // what went wrong.
        if (report.size >= 0)
            out << ForTerminal(CliText::tr("Size: %L1 byte(s)", nullptr, pluralCount(report.size)).arg(report.size))
                << Qt::endl;
        out << ForTerminal(CliText::tr("Picture: %1").arg(pictureLine(report))) << Qt::endl;
    }
    if (const QString note = CrosshairVariantsNote(variantsOf(report)); !note.isEmpty())
        out << ForTerminal(CliText::tr("Note: %1").arg(note)) << Qt::endl;

    // The empty list needs its own branch, because first() below requires at least one copy.
    if (report.keptCopies.isEmpty())
        out << ForTerminal(CliText::tr("Kept crosshairs: none")) << Qt::endl;
    else
        out << ForTerminal(CliText::tr("Kept crosshairs: %1, the newest from %2")
                               .arg(report.keptCopies.size())
                               .arg(keptTime(report.keptCopies.first().time)))
            << Qt::endl;
}

// The four keys are present in every case; a crosshair that cannot be told is null, not left out.
QJsonObject StatusJson(const StatusReport &report)
{
    return {{QStringLiteral("version"), kStatusJsonVersion},
            {QStringLiteral("base"), baseJson(report)},
            {QStringLiteral("crosshair"), crosshairJson(report)},
            {QStringLiteral("keptCopies"), keptJson(report)}};
}

// Shares its version number and its builders with StatusJson, so a change to the base or kept copy
// layout affects both outputs.
QJsonObject KeptCopiesJson(const StatusReport &report)
{
    return {{QStringLiteral("version"), kStatusJsonVersion},
            {QStringLiteral("base"), baseJson(report)},
            {QStringLiteral("keptCopies"), keptJson(report)}};
}

} // namespace vantori
