#pragma once

#include <QString>
#include <QStringList>

// The benchmarks' subjects, one file each. Each subject's bench* function
// runs in the driver: it makes the data, runs the measurements in child
// processes and adds the figures to the summary. Its measure* functions
// run in such a child ("vantori_bench measure WHAT ARGS...") with a
// QApplication, and print samples and values for the driver.
namespace bench {

struct Bench;

void benchStartup(const Bench &b); // startup.cpp
void benchList(const Bench &b);    // lists.cpp
void benchFolders(const Bench &b); // folders.cpp
void benchDrives(const Bench &b);  // drives.cpp
void benchInstall(const Bench &b); // installs.cpp
void benchPreview(const Bench &b); // preview.cpp
void benchGallery(const Bench &b); // gallery.cpp
void benchPlayer(const Bench &b);  // player.cpp, all of the player's parts
// The player's parts one at a time.
void benchPlayerFolders(const Bench &b);
void benchPlayerGallery(const Bench &b);
void benchPlayerInstalls(const Bench &b);
void benchPlayerLargePicture(const Bench &b);

int measureList(const QStringList &args);
int measureDir1(const QStringList &args);
int measureDrives(const QStringList &args);
int measureInstall(const QStringList &args);
int measureKeptDisk(const QStringList &args);
int measurePreview(const QStringList &args);
int measurePreviewMemory(const QStringList &args);
int measureReadMemory(const QStringList &args);
int measureGallery(const QStringList &args);
int measureGalleryMemory(const QStringList &args);

} // namespace bench
