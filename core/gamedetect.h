#pragma once

#include <QString>
#include <QStringList>

namespace vantori {

// Where to look for an installed Tribes. Only the usual install folders
// are tried, each a fixed path under a root, and prefixes are enumerated
// one level deep: the search never walks a disk.
struct TribesSearchPlaces
{
    // Drive roots as Windows names them, without a trailing separator
    // ("C:"); each is searched with its Program Files folders.
    QStringList drives;
    // Further Program Files folders, as the system names them.
    QStringList programFilesFolders;
    // Wine prefixes searched before those found under the home folder.
    QStringList winePrefixes;
    // The home folder holding Wine, Lutris, Bottles and PlayOnLinux
    // prefixes; empty to search none.
    QString home;
};

// This machine's places: drives and Program Files folders on Windows; the
// home folder and $WINEPREFIX elsewhere.
TribesSearchPlaces DefaultTribesSearchPlaces();

// The base folders of the Tribes installations found, the likeliest first:
// drives, Program Files folders, then Wine prefixes (the given ones, the
// default one, ~/Games, winetricks', Bottles', Bottles' Flatpak, and
// PlayOnLinux's). A folder "base" counts when the folder holding it also
// holds Tribes.exe. Folder and file names match in any case, as Wine
// matches them; each installation is listed once.
QStringList FindTribesBaseFolders(const TribesSearchPlaces &places);

} // namespace vantori
