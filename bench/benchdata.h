#pragma once

#include <QByteArray>
#include <QString>

// The benchmarks' data, all made by the benchmark itself.
namespace bench {

void writeFile(const QString &path, const QByteArray &content);

// A 24-bit bitmap with a pattern, so that no two rows are alike.
void saveBitmap(const QString &path, int width, int height);

// The 54-byte header of a 24-bit bitmap of width x height.
QByteArray bitmapHeader(int width, int height);

// A square 24-bit bitmap written row by row, its pattern set by `seed`, so
// that two of one size differ throughout; no picture of that size is held
// in memory.
void streamBitmap(const QString &path, int side, int seed);
// The same, width x height.
void streamBitmap(const QString &path, int width, int height, int seed);

// A square 24-bit bitmap that takes no disk: its header and a mark of its
// own, the rest a hole, which reads as zeros.
void sparseBitmap(const QString &path, int side, int mark);

// `count` empty files, half of them bitmaps under extensions in mixed case.
void makeFolder(const QString &folder, int count);

// `count` empty sub-folders.
void makeSubfolders(const QString &folder, int count);

// A folder of `count` copies of one bitmap, each under its own name; hard
// links when `link` is set, so that 200 large ones cost the disk one.
void makeBitmapFolder(const QString &folder, int count, int side, bool link);

} // namespace bench
