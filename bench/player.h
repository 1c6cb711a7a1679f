#pragma once

// What the player's benchmarks share: the programs they drive, how they
// run them in turn, and where Form1's controls lie.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace bench {

struct Bench;

// In Form1's client area at 96 dots per inch; bench_minimal_flow puts its
// own lists, picture and button in the same places.
namespace place {
inline const QString kFirstRow = QStringLiteral("525,31");  // File1's first row
inline const QString kSecondRow = QStringLiteral("525,44"); // and its second
inline const QString kPicture = QStringLiteral("25,30,260,160");
inline const QString kFile1 = QStringLiteral("506,27,172,234");
inline const QString kDir1 = QStringLiteral("322,50,172,210");
inline const QString kPreviewTitle = QStringLiteral("12,2,200,22");
inline const QString kInstallButton = QStringLiteral("80,244"); // "Install This Crosshair"
} // namespace place

// xprobe steps that wait until File1 shows its names, which it reads off
// the window's thread: a click on a row before they came would select
// nothing.
inline QStringList untilFile1Filled()
{
    return {QStringLiteral("--region=") + place::kFile1, QStringLiteral("--step=-:shown:-"),
            QStringLiteral("--region=0,0,0,0")};
}

struct Programs
{
    QString probe;
    QString vantori;
    QString minimal;
};

// Vantori's samples of a key, and the minimal program's.
struct Samples
{
    QVector<double> vantori;
    QVector<double> minimal;
};

// The player's steps, in both programs in turn, `runs` times after one run
// each to warm the caches: the KEY=VALUE lines `keys` each run printed.
QMap<QString, Samples> inTurn(const Programs &p, const QStringList &options, const QString &folder, int runs,
                              const QStringList &keys);
// The same for the samples of xprobe's --step lists, each run's appended.
QMap<QString, Samples> stepsInTurn(const Programs &p, const QStringList &options, const QString &folder, int runs,
                                   const QStringList &keys);

// The worst of a figure over all runs against two frames at 60 Hz.
void addLongestWait(const Bench &b, const QString &figure, const Samples &waits, double goalMs = 33);

// Dir1 into large folders, the gallery, installs and the largest picture,
// each from outside (playerlists.cpp, playerinstalls.cpp).
void benchPlayerFolders(const Bench &b, const Programs &p, const QString &work);
void benchPlayerGallery(const Bench &b, const Programs &p, const QString &work);
void benchPlayerInstalls(const Bench &b, const Programs &p, const QString &work);
void benchPlayerLargePicture(const Bench &b, const Programs &p, const QString &work);

} // namespace bench
