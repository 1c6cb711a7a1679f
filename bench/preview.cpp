// The preview: a bitmap picked in File1 until it is painted, against
// QImageReader alone, and the memory it takes.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "filelistbox.h"
#include "mainwindow.h"
#include "paintwatcher.h"
#include "previewloader.h"
#include "processmemory.h"
#include "summary.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>

namespace bench {

// Makes the bitmaps and has the measuring done by measurePreview, measurePreviewMemory and
// measureReadMemory further down, which run as processes of their own started through b.measure in
// the previews folder, so bare file names are enough for them. What they print with sample() and
// value() comes back in the ChildRun.
void benchPreview(const Bench &b)
{
    const QString previews = b.work + QStringLiteral("/preview");
    QDir().mkpath(previews);
    saveBitmap(previews + QStringLiteral("/p64.bmp"), 64, 64);
    saveBitmap(previews + QStringLiteral("/p4096.bmp"), 4096, 4096);
    // Selected before each timed run, so that picking the real bitmap is a change of picture every
    // time.
    saveBitmap(previews + QStringLiteral("/reset.bmp"), 1, 1);
    progress(QStringLiteral("Preview: 64 x 64 and 4096 x 4096"));
    const ChildRun preview = b.measure(QStringLiteral("preview"),
                                       {b.program, QStringLiteral("reset.bmp"), QStringLiteral("p64.bmp"),
                                        QString::number(b.reps(31)), QStringLiteral("p4096.bmp"),
                                        QString::number(b.reps(9))},
                                       previews);
    for (const char *side : {"64", "4096"}) {
        // Must match the sample names measurePreview builds from the file's base name: p64.bmp
        // gives "previewp64", to which ".base", ".vantori" and ".loader" are added.
        const QString key = QStringLiteral("previewp") + QLatin1String(side);
        b.summary->ratio(QStringLiteral("Preview %1 x %1, click to picture shown").arg(QLatin1String(side)),
                         preview.samples.value(key + QStringLiteral(".vantori")),
                         preview.samples.value(key + QStringLiteral(".base")), 1.1);
        progress(QStringLiteral("  (%1 x %1: LoadPreviewImage alone %2)")
                     .arg(QLatin1String(side), ms(median(preview.samples.value(key + QStringLiteral(".loader"))))));
    }

    // Memory, each reading in a fresh process.
    QVector<double> previewRise, readRise;
    double imageKb = 0;
    for (int run = 0; run < b.reps(3); ++run) {
        const ChildRun v = b.measure(QStringLiteral("previewmem"), {b.program, QStringLiteral("p4096.bmp")}, previews);
        const ChildRun r = b.measure(QStringLiteral("readmem"), {QStringLiteral("p4096.bmp")}, previews);
        previewRise.append(v.values.value(QStringLiteral("rise_kb")));
        readRise.append(r.values.value(QStringLiteral("rise_kb")));
        // The same file is measured in each run, so keeping the last figure is enough: 4096 x 4096
        // pixels of 4 bytes are 65,536 KB.
        imageKb = v.values.value(QStringLiteral("image_kb"));
    }
    // The rise counted in decoded pictures: with an image of 65,536 KB, the limit of 1.25 allows a
    // rise of 81,920 KB.
    const double images = median(previewRise) / imageKb;
    b.summary->add({QStringLiteral("Preview 4096 x 4096, peak memory rise"), mib(median(previewRise)),
                    mib(median(readRise)), QStringLiteral("%1 images").arg(images, 0, 'f', 2),
                    QStringLiteral("<= 1.25 decoded images of %1").arg(mib(imageKb)), images <= 1.25});
}

// preview PROGRAM RESET_FILE (FILE REPS)...; the files lie in the process's
// current folder.
int measurePreview(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &reset = args.at(1);
    PaintWatcher painted(window.picture1());
    // Picks a file in File1 and returns the milliseconds until Picture1 is painted. The clock
    // starts before the selection, so the list's own work is counted; a negative end or any
    // message in the sink ends the measurement instead of giving a time.
    auto select = [&](const QString &file) {
        const qint64 start = nowNs();
        const qint64 end = painted.runUntilPainted([&] {
            if (!window.file1()->selectFileName(file))
                fail(QStringLiteral("File1 does not show ") + file);
        });
        if (end < 0 || window.sink.messages != 0)
            fail(QStringLiteral("no preview of ") + file + QLatin1Char(' ') + window.sink.last);
        return msBetween(start, end);
    };
    // The first two arguments are the program and the reset file, so the pairs of file and
    // repetitions start at index 2.
    for (const auto &[file, reps] : pairsOf(args, 2)) {
        const QString name = QStringLiteral("preview") + QFileInfo(file).baseName();
        const QString path = QDir::current().absoluteFilePath(file);
        // One selection whose time is dropped, so that first-use costs stay out of the samples.
        select(file);
        for (int rep = 0; rep < reps; ++rep) {
            select(reset);
            // Lets work left over from the reset finish before the clocks start.
            settle(20);
            {
                const qint64 start = nowNs();
                QImageReader reader(path);
                QImage image;
                if (!reader.read(&image))
                    fail(reader.errorString());
                // Taken while the image is still alive, so freeing it is not part of the time.
                sample(name + QStringLiteral(".base"), msBetween(start, nowNs()));
            }
            sample(name + QStringLiteral(".vantori"), select(file));
            {
                // The loader alone, to tell decoding from showing.
                const qint64 start = nowNs();
                if (!vantori::LoadPreviewImage(path).ok())
                    fail(QStringLiteral("LoadPreviewImage failed"));
                sample(name + QStringLiteral(".loader"), msBetween(start, nowNs()));
            }
        }
    }
    return 0;
}

// previewmem PROGRAM FILE: how far the resident size rises above where it
// stood while the main window shows the preview of FILE for the first time.
int measurePreviewMemory(const QStringList &args)
{
    MainWindow window(args.at(0));
    const QString &file = args.at(1);
    PaintWatcher painted(window.picture1());
    settle(200);
    // Read before the peak is reset and before the selection: the rise is the later peak less this
    // figure, so anything allocated earlier does not count.
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    painted.runUntilPainted([&] { window.file1()->selectFileName(file); });
    if (window.sink.messages != 0)
        fail(window.sink.last);
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    // Asked for after the rise is reported, so this reader cannot add to it.
    const QSize size = QImageReader(file).size();
    // The width is widened first so that the product is worked out in 64 bits; four bytes a pixel,
    // whatever depth the file has.
    value(QStringLiteral("image_kb"), double(qint64(size.width()) * size.height() * 4) / 1024);
    return 0;
}

// readmem FILE: the same for QImageReader::read alone.
int measureReadMemory(const QStringList &args)
{
    // No window is made here, so the rise is that of the reader and its image, taken in the same
    // order as in measurePreviewMemory.
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    QImageReader reader(args.at(0));
    const QImage image = reader.read();
    if (image.isNull())
        fail(reader.errorString());
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    return 0;
}

// The largest gap between ticks of a fast timer while it runs: how long

} // namespace bench
