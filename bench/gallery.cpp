// The gallery: opened and scrolled through 10,000 tiles against a plain
// list, and the memory its tiles take.
#include "subjects.h"

#include "benchdata.h"
#include "benchrun.h"
#include "benchsupport.h"
#include "filelistbox.h"
#include "form1.h"
#include "gallerymodel.h"
#include "gallerywindow.h"
#include "mainwindow.h"
#include "pausemeter.h"
#include "previewloader.h"
#include "processmemory.h"
#include "summary.h"

#include <QAction>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include <algorithm>

namespace bench {

namespace {

// What the gallery decodes at once, and the finished tiles it keeps.
constexpr qint64 kGalleryDecodeBudgetMb = vantori::kPreviewAllocationLimitMb;
constexpr qint64 kGalleryCacheMb = vantori::GalleryModel::kCacheBytes / (qint64(1024) * 1024);

} // namespace

void benchGallery(const Bench &b)
{
    const QString galleries = b.work + QStringLiteral("/gallery");
    progress(QStringLiteral("Gallery: making 10,000 bitmaps of 64 x 64 and 200 of 4096 x 4096 (hard links)"));
    const QString small = galleries + QStringLiteral("/small");
    const QString large = galleries + QStringLiteral("/large");
    makeBitmapFolder(small, 10000, 64, false);
    makeBitmapFolder(large, 200, 4096, true);

    progress(QStringLiteral("Gallery: opening and scrolling 10,000 tiles"));
    const ChildRun run = b.measure(QStringLiteral("gallery"), {b.program, small, QString::number(b.reps(5))}, b.start);
    const QVector<double> gaps = run.samples.value(QStringLiteral("gallerygap.vantori"));
    const QVector<double> plain = run.samples.value(QStringLiteral("gallerygap.base"));
    const double worst = *std::max_element(gaps.begin(), gaps.end());
    b.summary->add({QStringLiteral("Gallery, longest pause opening and scrolling 10,000"), ms(worst),
                    ms(*std::max_element(plain.begin(), plain.end())), ms(worst), QStringLiteral("<= 50 ms, worst run"),
                    worst <= 50});
    progress(QStringLiteral("  (opened with its first tiles in %1)")
                 .arg(ms(median(run.samples.value(QStringLiteral("galleryopen"))))));

    // Memory, each reading in a fresh process, against one of the large
    // pictures decoded alone. The bound: what is decoded at once, plus the
    // finished tiles.
    const double boundKb = double(kGalleryDecodeBudgetMb + kGalleryCacheMb) * 1024;
    QVector<double> readRise;
    for (int run = 0; run < b.reps(3); ++run)
        readRise.append(b.measure(QStringLiteral("readmem"), {large + QStringLiteral("/Crosshair_00000.bmp")}, b.start)
                            .values.value(QStringLiteral("rise_kb")));
    for (const auto &[label, folder] : {std::pair{QStringLiteral("10,000 of 64 x 64"), small},
                                        std::pair{QStringLiteral("200 of 4096 x 4096"), large}}) {
        progress(QStringLiteral("Gallery: every tile of %1").arg(label));
        QVector<double> rise;
        QVector<double> closed;
        QVector<double> closing;
        for (int run = 0; run < b.reps(3); ++run) {
            const ChildRun memory = b.measure(QStringLiteral("gallerymem"), {b.program, folder}, b.start);
            rise.append(memory.values.value(QStringLiteral("rise_kb")));
            closed.append(memory.values.value(QStringLiteral("closed_kb")));
            closing.append(memory.values.value(QStringLiteral("close_ms")));
        }
        const double peak = median(rise);
        progress(QStringLiteral("  (closed again: %1 above where it started; closing took %2)")
                     .arg(mib(median(closed)), ms(median(closing))));
        b.summary->add({QStringLiteral("Gallery, peak memory rise, %1").arg(label), mib(peak), mib(median(readRise)),
                        QStringLiteral("%1 of the bound").arg(peak / boundKb, 0, 'f', 2),
                        QStringLiteral("<= %1").arg(mib(boundKb)), peak <= boundKb});
    }
}

namespace {

// As a player drags the scroll bar's thumb from top to bottom in about
// three seconds, then turns the wheel back up a while.
void scrollThrough(QAbstractItemView *view)
{
    QScrollBar *bar = view->verticalScrollBar();
    constexpr int kSteps = 180;
    for (int step = 1; step <= kSteps; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / kSteps));
        settle(16);
    }
    for (int step = 0; step < 60; ++step) {
        bar->setValue(bar->value() - 3 * bar->singleStep());
        settle(16);
    }
}

// The gallery, opened from the preview frame's menu as a player opens it.
class Gallery
{
public:
    explicit Gallery(MainWindow &window)
        : m_window(window)
    {}

    void open()
    {
        auto *show = m_window.form1()->findChild<QAction *>(QStringLiteral("showGalleryAction"));
        if (!show)
            fail(QStringLiteral("no Show Gallery in the main window"));
        show->trigger();
    }
    void close() { m_window.flow.galleryWindow()->hide(); }
    QListView *tiles() { return m_window.flow.galleryWindow()->findChild<QListView *>(QStringLiteral("Tiles")); }

    // Whether every row in view has its tile.
    bool inViewMade()
    {
        QListView *view = tiles();
        const auto *model = qobject_cast<const vantori::GalleryModel *>(view->model());
        const QRect area = view->viewport()->rect();
        // The first row in view, by halving: rows are laid out in order.
        int low = 0;
        int high = std::max(0, model->rowCount() - 1);
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (view->visualRect(model->index(middle)).bottom() < 0)
                low = middle + 1;
            else
                high = middle;
        }
        for (int row = low; row < model->rowCount(); ++row) {
            const QRect cell = view->visualRect(model->index(row));
            if (cell.top() >= area.bottom())
                break;
            if (cell.intersects(area)
                && model->index(row).data(vantori::GalleryModel::StateRole).value<vantori::GalleryModel::State>()
                       == vantori::GalleryModel::State::Waiting)
                return false;
        }
        return true;
    }

private:
    MainWindow &m_window;
};

void showFolder(MainWindow &window, const QString &folder)
{
    window.file1()->setPath(folder);
    if (!waitFor([&] { return !window.file1()->isLoading(); }))
        fail(QStringLiteral("File1 never filled"));
}

} // namespace

// gallery PROGRAM FOLDER REPS: the longest pause while the gallery opens on
// the folder and is scrolled through, against a plain list of the same
// names scrolled the same way.
int measureGallery(const QStringList &args)
{
    MainWindow window(args.at(0));
    showFolder(window, args.at(1));
    const int reps = args.at(2).toInt();
    Gallery gallery(window);
    QListView plain;
    QStringListModel names(window.file1()->fileNames());
    plain.setModel(&names);
    plain.setUniformItemSizes(true);
    plain.resize(800, 600);
    PauseMeter pauses;
    for (int rep = 0; rep < reps; ++rep) {
        pauses.start();
        const qint64 start = nowNs();
        gallery.open();
        if (!waitFor([&] { return gallery.inViewMade(); }))
            fail(QStringLiteral("the gallery's first tiles never came"));
        sample(QStringLiteral("galleryopen"), msBetween(start, nowNs()));
        scrollThrough(gallery.tiles());
        settle(100);
        sample(QStringLiteral("gallerygap.vantori"), pauses.stopMs());
        gallery.close();
        settle(50);

        plain.show();
        pauses.start();
        scrollThrough(&plain);
        settle(100);
        sample(QStringLiteral("gallerygap.base"), pauses.stopMs());
        plain.hide();
        settle(50);
    }
    return 0;
}

// gallerymem PROGRAM FOLDER: how far the resident size rises while the
// gallery opens on the folder and every tile is made, a screenful at a time.
int measureGalleryMemory(const QStringList &args)
{
    MainWindow window(args.at(0));
    showFolder(window, args.at(1));
    Gallery gallery(window);
    settle(200);
    const qint64 before = memory::residentKb();
    memory::resetPeakResident();
    gallery.open();
    QScrollBar *bar = gallery.tiles()->verticalScrollBar();
    for (;;) {
        if (!waitFor([&] { return gallery.inViewMade(); }, 120000))
            fail(QStringLiteral("the gallery's tiles never came"));
        if (bar->value() == bar->maximum())
            break;
        bar->setValue(bar->value() + bar->pageStep());
    }
    value(QStringLiteral("rise_kb"), double(memory::peakResidentKb() - before));
    // Hidden, the gallery lets go of its tiles and gives the pages back.
    const qint64 closing = nowNs();
    gallery.close();
    value(QStringLiteral("close_ms"), msBetween(closing, nowNs()));
    settle(200);
    value(QStringLiteral("closed_kb"), double(memory::residentKb() - before));
    return 0;
}

} // namespace bench
