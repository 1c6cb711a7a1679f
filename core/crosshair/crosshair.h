#pragma once

#include "heldfiles.h"
#include "programfolders.h"
#include "result.h"
#include "safefile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace vantori {

// What is at the crosshair file's place, baseFolder + "\" + "h_reticle.bmp",
// or, when no entry has that exact name, at the first one named so in
// another letter case (crosshairvariants.h): the file Wine opens when the
// game asks for "h_reticle.bmp".
struct CrosshairState
{
    QString path;
    // Something is there: a crosshair is installed. A link counts even when
    // it points nowhere, since it is the link that gets replaced or removed.
    bool present = false;
    bool isLink = false;
    // A folder, or a link to one: not a crosshair file.
    bool isFolder = false;
    // A file (not a link) with its read-only flag set: the owner's write bit
    // is clear. Checked by the program itself, since the system lets root
    // write anyway.
    bool readOnly = false;
    // What it is when it is a named pipe, a device or a socket (not a link
    // to one): "a named pipe"; never opened, so never read or replaced.
    QString special;
    // Every entry of the base folder named "h_reticle.bmp" in some letter
    // case, `path` first; more than one when the folder holds several, and
    // empty when there is none.
    QStringList variants;
    // The look at `path` the fields above come from.
    EntryInfo entry;
};

CrosshairState InstalledCrosshair(const QString &baseFolder);

// One crosshair file an operation replaced or removed.
struct CrosshairFileChange
{
    QString path;
    // The copy kept of it; empty when the newest copy already held it.
    QString keptCopy;
    // Gone now, rather than replaced under its own name.
    bool removed = false;
};

// What an operation on the installed crosshair did.
struct CrosshairChange
{
    // The copy kept of the crosshair it replaced or removed (of the first
    // one, when there were several); empty when it kept none (nothing was
    // installed, or the newest copy already held it).
    QString keptCopy;
    // InstallDefaultCrosshair: a crosshair file was there and is now gone.
    bool removed = false;
    // RestorePreviousCrosshair: the kept copy now installed.
    QString restoredFrom;
    // Every crosshair file it replaced or removed, in the order of
    // CrosshairState::variants. An install or a restore replaces the one
    // named "h_reticle.bmp" and removes those named so in other letter
    // cases; the default removes them all.
    QList<CrosshairFileChange> files;
    // ContentDigest::text() of the bytes it wrote to the crosshair file,
    // when they passed through the program; empty otherwise (a reflink, a
    // link, the default). Tells the window whether the picture it shows
    // already is the one now installed.
    QString installedDigest;
    // The crosshair file it replaced or removed, held open: its blocks are
    // freed when the last copy of this change goes, which the window lets
    // happen off its own thread once it has shown the result.
    std::shared_ptr<HeldFiles> held;
};

// Each operation that replaces or removes an installed crosshair first keeps
// a copy of it in the base folder's kept-copies folder (see keptcopies.h,
// backup.h), records where the crosshair it puts in place came from, and
// stops, touching nothing, when that copy cannot be made. Each holds the
// OperationLock of the base folder and of the kept copies' folder for its whole
// run, so operations of several Vantori processes on one base folder take
// turns; one that cannot have the lock within a few seconds changes nothing
// and says that another Vantori is at work. Holding it, an operation first
// removes the staging files killed runs left in the folders it writes.

// Every operation works on all the crosshair files of the base folder
// (CrosshairState::variants): it keeps a copy of each before it changes
// any, and refuses, changing nothing, when any of them is read-only, a
// folder or not a file. An install leaves one crosshair file, named
// "h_reticle.bmp"; the default one leaves none.

// Puts sourceFolder + "\" + fileName in place as the game's crosshair,
// baseFolder + "\" + "h_reticle.bmp", copied byte for byte, and then removes
// the crosshair files named so in other letter cases. Each crosshair file
// is at every instant the old one whole or the new one whole: an old one
// under another name goes only once the new one is in place. A read-only
// crosshair file is left in place and the result says so.
ResultOf<CrosshairChange> InstallThisCrosshair(const QString &sourceFolder, const QString &fileName,
                                               const QString &baseFolder, const ProgramFolders &folders);

// Removes baseFolder + "\" + "h_reticle.bmp", and the files named so in
// other letter cases, so that the game draws its own crosshair. Succeeds
// without doing anything when none is installed.
ResultOf<CrosshairChange> InstallDefaultCrosshair(const QString &baseFolder, const ProgramFolders &folders);

// Installs the newest kept crosshair that differs from the one installed,
// the same way as InstallThisCrosshair, keeping a copy of what it replaces:
// two restores in a row swap back and forth.
ResultOf<CrosshairChange> RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders);

// Installs number `number` (1 = the newest) of baseFolder's kept copies as
// KeptCrosshairs lists them, the same way.
ResultOf<CrosshairChange> RestoreKeptCrosshair(const QString &baseFolder, int number, const ProgramFolders &folders);

// Installs the kept copy of baseFolder named `keptName` (its file name), the
// same way: for a list the player picked from, which may be out of date by
// the time the pick is made.
ResultOf<CrosshairChange> RestoreKeptCrosshair(const QString &baseFolder, const QString &keptName,
                                               const ProgramFolders &folders);

// What the player is told, besides what every install or removal says,
// when the base folder holds several crosshair files: their names, and that
// Tribes may draw any of them, or that all were handled. Empty for one or
// none.
QString CrosshairVariantsNote(const CrosshairState &state);
QString CrosshairChangeNote(const CrosshairChange &change);

// Whether baseFolder can be used as the game's base folder, and if not why.
enum class BaseFolderState { Usable, NotSet, Missing, NotAFolder };
BaseFolderState InspectBaseFolder(const QString &baseFolder);

// The same as a result: on failure its fault (a Windows path is one too)
// with the folder as its subject, for each program to word.
Result CheckBaseFolder(const QString &baseFolder);

} // namespace vantori
