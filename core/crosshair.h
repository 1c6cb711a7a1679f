#pragma once

#include "programfolders.h"
#include "result.h"

#include <QString>

namespace vantori {

// What is at the crosshair file's place, baseFolder + "\" + "h_reticle.bmp".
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
};

CrosshairState InstalledCrosshair(const QString &baseFolder);

// What an operation on the installed crosshair did.
struct CrosshairChange
{
    // The copy kept of the crosshair it replaced or removed; empty when it
    // kept none (nothing was installed, or the newest copy already held it).
    QString keptCopy;
    // InstallDefaultCrosshair: a crosshair file was there and is now gone.
    bool removed = false;
    // RestorePreviousCrosshair: the kept copy now installed.
    QString restoredFrom;
};

// Each operation that replaces or removes an installed crosshair first keeps
// a copy of it in the settings folder's backup folder (see backup.h) and
// stops, touching nothing, when that copy cannot be made. Each holds the
// OperationLock of the base folder and of the settings folder for its whole
// run, so operations of several Vantori processes on one base folder take
// turns; one that cannot have the lock within a few seconds changes nothing
// and says that another Vantori is at work. Holding it, an operation first
// removes the staging files killed runs left in the folders it writes.

// Puts sourceFolder + "\" + fileName in place as the game's crosshair,
// baseFolder + "\" + "h_reticle.bmp", copied byte for byte. The crosshair
// file is at every instant the old one whole or the new one whole. A
// read-only crosshair file is left in place and the result says so.
ResultOf<CrosshairChange> InstallThisCrosshair(const QString &sourceFolder, const QString &fileName,
                                               const QString &baseFolder, const ProgramFolders &folders);

// Removes baseFolder + "\" + "h_reticle.bmp" so that the game draws its own
// crosshair. Succeeds without doing anything when none is installed.
ResultOf<CrosshairChange> InstallDefaultCrosshair(const QString &baseFolder, const ProgramFolders &folders);

// Installs the newest kept crosshair that differs from the one installed,
// the same way as InstallThisCrosshair, keeping a copy of what it replaces:
// two restores in a row swap back and forth.
ResultOf<CrosshairChange> RestorePreviousCrosshair(const QString &baseFolder, const ProgramFolders &folders);

// Whether baseFolder can be used as the game's base folder, and if not why.
enum class BaseFolderState { Usable, NotSet, Missing, NotAFolder };
BaseFolderState InspectBaseFolder(const QString &baseFolder);

// The same as a result, its message in the windows' words (Options).
Result CheckBaseFolder(const QString &baseFolder);

} // namespace vantori
