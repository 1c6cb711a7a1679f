/*
 * Each test writes small picture files into a fresh temporary folder, hands them to the gallery
 * code and checks what comes back. The tests work from the inside out: one file turned into a
 * tile, then the threaded maker behind a semaphore, then the model, then a real window driven by
 * mouse and keys. Tiles arrive asynchronously, so the tests poll with the QTRY macros, which keep
 * the event loop turning. A plain QVERIFY or QCOMPARE marks something that must already hold when
 * the call before it returns.
 */
#include "bitmapwriter.h"
#include "fixture.h"
#include "gallerymodel.h"
#include "gallerytile.h"
#include "gallerywindow.h"
#include "previewloader.h"
#include "systemreason.h"
#include "tilemaker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using vantori::GalleryModel;
using vantori::GalleryTile;
using vantori::GalleryWindow;
using vantori::TileMaker;

namespace {

QByteArray bitmap(int width, int height, quint16 bits = 24)
{
    bitmapwriter::Spec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = bits;
    return bitmapwriter::file(spec);
}

// The encoder is picked by the format argument and no file name is involved, so PNG bytes can
// later be written under a .bmp name.
QByteArray savedAs(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// RGB888 has no alpha channel. Saved as BMP, these images are the ones expected to be described as
// "24-bit".
QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

} // namespace

// The gallery's own parts: a tile made from one file, the maker that makes
// them off the window's thread, and the window showing a folder of them.
class TestGallery : public QObject
{
    Q_OBJECT

private slots:
    void init();

    // Qt Test runs each private slot as a test and pairs it with its rows through the _data
    // suffix, so both names must change together and helpers must stay out of this section.
    void makeTile_data();
    void makeTile();
    void tileOfWhatIsNoFile_data();
    void tileOfWhatIsNoFile();
    void makerMakesOnlyTheLatestRequest();
    void folderChangedMidDecodeShowsNoStaleTile();

    void tilesForAFolder();
    void onlyTilesInViewAreMade();
    void clicksAndKeys();
    void emptyFolderSaysSo();

private:
    void write(const QString &name, const QByteArray &content) const
    {
        fixture::writeFile(m_folder + QLatin1Char('/') + name, content);
    }
    // Both ends of the range are included.
    static bool madeAll(const GalleryModel *model, int first, int last);
    // The list is looked up by its object name, so renaming it in the window makes this null and
    // breaks the callers.
    static QListView *tiles(GalleryWindow *window) { return window->findChild<QListView *>(QStringLiteral("Tiles")); }
    static GalleryModel *model(GalleryWindow *window) { return qobject_cast<GalleryModel *>(tiles(window)->model()); }

    // Owns the folder on disk: replacing or destroying it removes the folder with all that the
    // test wrote.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

// Runs before every test and every data row. Each row therefore starts with an empty folder, which
// matters because several rows create the same pick.bmp, and mkfifo and symlink fail on a name
// that already exists.
void TestGallery::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->path();
}

// Only Waiting counts as not made. A tile that ended in an error counts as made, so waiting on
// this also ends for files that are no bitmaps.
bool TestGallery::madeAll(const GalleryModel *model, int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (model->index(row).data(GalleryModel::StateRole).value<GalleryModel::State>()
            == GalleryModel::State::Waiting)
            return false;
    }
    return true;
}

void TestGallery::makeTile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QSize>("shown"); // the picture's size in the tile; empty: no picture
    // Only the beginning of the text is compared, so a row may stop before details such as byte
    // counts.
    QTest::addColumn<QString>("info");

    QTest::newRow("small, real size") << bitmap(16, 16) << QSize(16, 16) << QStringLiteral("16 x 16, 24-bit");
    QTest::newRow("8-bit") << bitmap(64, 64, 8) << QSize(64, 64) << QStringLiteral("64 x 64, 8-bit");
    QTest::newRow("exactly the tile") << bitmap(128, 128) << QSize(128, 128) << QStringLiteral("128 x 128, 24-bit");
    // The longer side is brought to 128 and the other follows: 150 * 128 / 300 = 64. The scale is
    // 128 / 300 = 42.7%, given as 43%.
    QTest::newRow("wider than the tile, scaled down")
        << bitmap(300, 150) << QSize(128, 64) << QStringLiteral("300 x 150, 24-bit, shown at 43%");
    // In proportion the height would be 128 / 2000 = 0.064 pixels, which must be held at 1 or
    // there would be no picture left. The scale of 6.4% reads as 6%.
    QTest::newRow("a line, never thinner than a pixel")
        << bitmap(2000, 1) << QSize(128, 1) << QStringLiteral("2000 x 1, 24-bit, shown at 6%");
    // 128 / 32768 is 0.39%, which would round to 0%; the text must still say 1%.
    QTest::newRow("widest, still at 1%") << savedAs(filled(32768, 1, Qt::blue), "BMP") << QSize(128, 1)
                                         << QStringLiteral("32768 x 1, 24-bit, shown at 1%");
    QTest::newRow("words") << QByteArray("not a bitmap at all") << QSize()
                           << QStringLiteral("pick.bmp is not a bitmap: it does not start with \"BM\"");
    QTest::newRow("empty") << QByteArray() << QSize() << QStringLiteral("pick.bmp is empty, not a bitmap");
    QTest::newRow("a PNG named .bmp") << savedAs(filled(8, 8, Qt::red), "PNG") << QSize()
                                      << QStringLiteral("pick.bmp is not a bitmap: it does not start with \"BM\"");
    // 64 rows of 64 * 3 bytes need 12288 bytes of pixels. The first 2000 bytes keep the headers
    // whole, so the failure has to be found by comparing sizes, not by a bad header.
    QTest::newRow("cut short") << bitmap(64, 64).left(2000) << QSize()
                               << QStringLiteral("pick.bmp is cut short: its pixels need");
    // A sound header over 30000 x 30000 pixels in a few bytes of run-length
    // data: refused before a byte is decoded.
    bitmapwriter::Spec bomb;
    bomb.width = 30000;
    bomb.height = 30000;
    bomb.bitCount = 8;
    bomb.compression = bitmapwriter::Spec::Rle8;
    // The length is passed with the literal because it begins with a zero byte, where a plain C
    // string would end. The two bytes are the run-length code for the end of the bitmap.
    QTest::newRow("decoding bomb") << bitmapwriter::headers(bomb, 2) + QByteArray("\0\1", 2) << QSize()
                                   << QStringLiteral("pick.bmp is too large to show (30000 x 30000 pixels)");
}

void TestGallery::makeTile()
{
    QFETCH(QByteArray, content);
    QFETCH(QSize, shown);
    QFETCH(QString, info);
    write(QStringLiteral("pick.bmp"), content);

    const GalleryTile tile = vantori::MakeGalleryTile(m_folder + QStringLiteral("/pick.bmp"),
                                                      QStringLiteral("pick.bmp"));

    QVERIFY2(tile.info().startsWith(info), qPrintable(tile.info()));
    QCOMPARE(tile.ok(), shown.isValid());
    // An invalid QSize() is -1 x -1 while a null image reports 0 x 0, so the rows without a
    // picture need this translation.
    QCOMPARE(tile.picture.size(), shown.isValid() ? shown : QSize(0, 0));
    if (tile.ok())
        QCOMPARE(tile.picture.format(), QImage::Format_ARGB32_Premultiplied);
}

void TestGallery::tileOfWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("vanished") << QStringLiteral("missing") << systemreason::missingFile();
    QTest::newRow("a folder named .bmp") << QStringLiteral("folder") << QStringLiteral("it is a folder, not a file");
#ifdef Q_OS_UNIX
    // A FIFO with no writer: opening it for reading would wait forever.
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << QStringLiteral("it is a named pipe, not a file");
    QTest::newRow("a link to a FIFO") << QStringLiteral("link to fifo")
                                      << QStringLiteral("it is a named pipe, not a file");
    // Only a fragment is matched, since the rest of the message is the system's own wording.
    QTest::newRow("a link to itself") << QStringLiteral("loop") << QStringLiteral("symbolic links");
#endif
}

// Builds the kind of entry the row names at pick.bmp, then asks for its tile. For "missing"
// nothing is created. The call has to return at all, which it would not if it opened a FIFO and
// waited for a writer.
void TestGallery::tileOfWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = m_folder + QStringLiteral("/pick.bmp");
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    const QByteArray fifo = QFile::encodeName(m_folder + QStringLiteral("/pipe"));
    // Matches both "fifo" and "link to fifo". The first then moves the pipe to pick.bmp; the
    // second leaves it in place for the link to point at.
    if (kind.contains(QLatin1String("fifo")))
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    if (kind == QLatin1String("fifo"))
        QVERIFY(QFile::rename(QString::fromLocal8Bit(fifo), path));
    // The target is relative, so it is resolved from the link's own folder and finds the pipe made
    // there above.
    if (kind == QLatin1String("link to fifo"))
        QCOMPARE(::symlink("pipe", QFile::encodeName(path).constData()), 0);
    // The link names itself, so following it never arrives at a file and the system gives up with
    // an error.
    if (kind == QLatin1String("loop"))
        QCOMPARE(::symlink("pick.bmp", QFile::encodeName(path).constData()), 0);
#endif

    const GalleryTile tile = vantori::MakeGalleryTile(path, QStringLiteral("pick.bmp"));

    QVERIFY(!tile.ok());
    QVERIFY(tile.picture.isNull());
    // The message has to name the file as well as give the reason.
    QVERIFY2(tile.error.contains(QLatin1String("pick.bmp")) && tile.error.contains(reason), qPrintable(tile.error));
}

void TestGallery::makerMakesOnlyTheLatestRequest()
{
    write(QStringLiteral("pick.bmp"), bitmap(64, 64));
    const QString path = m_folder + QStringLiteral("/pick.bmp");
    // 500 rows of one file are far more than the threads can take at once, so most are still
    // queued when the second request replaces them.
    QList<TileMaker::Request> first;
    for (int row = 0; row < 500; ++row)
        first.append({row, path, QStringLiteral("pick.bmp")});
    // Row 7 is in both requests, so only the request number tells its tiles apart. The file of row
    // 9000 does not exist and must still be answered, with an error tile.
    const QList<TileMaker::Request> second{{7, path, QStringLiteral("pick.bmp")},
                                           {9000, m_folder + QStringLiteral("/gone.bmp"), QStringLiteral("gone.bmp")}};

    // The whole budget held here: what a thread has taken of the first
    // request cannot be decoded before the second comes.
    QSemaphore budget(vantori::kPreviewAllocationLimitMb);
    // Declared before the maker and so destroyed after it: the maker's threads work with a pointer
    // to this semaphore. It may be released only once both requests are in, or tiles of the first
    // could be finished legitimately.
    budget.acquire(vantori::kPreviewAllocationLimitMb);
    TileMaker maker(&budget);
    QSignalSpy made(&maker, &TileMaker::made);
    maker.request(1, first);
    maker.request(2, second);
    budget.release(vantori::kPreviewAllocationLimitMb);
    // The signal carries the request number, the row and the tile, in that order. This waits for
    // exactly two answers to request 2.
    QTRY_VERIFY(std::count_if(made.cbegin(), made.cend(),
                              [](const QList<QVariant> &call) { return call.at(0).toULongLong() == 2; })
                == 2);

    QMap<int, GalleryTile> latest;
    int earlier = 0;
    for (const QList<QVariant> &call : std::as_const(made)) {
        if (call.at(0).toULongLong() == 1)
            ++earlier;
        else
            latest.insert(call.at(1).toInt(), call.at(2).value<GalleryTile>());
    }
    // Of the first request only what was already being made comes.
    QVERIFY2(earlier <= maker.threadCount(), qPrintable(QString::number(earlier)));
    // QMap returns its keys sorted, so the order in which the threads finished does not matter.
    QCOMPARE(latest.keys(), (QList<int>{7, 9000}));
    QCOMPARE(latest.value(7).picture.size(), QSize(64, 64));
    QVERIFY(latest.value(9000).error.contains(QLatin1String("gone.bmp")));
}

// Tiles of the folder left still being made when another is shown come
// after it: none of them may stand for a file of the new folder, though
// its names are the same.
void TestGallery::folderChangedMidDecodeShowsNoStaleTile()
{
    const QString left = m_folder + QStringLiteral("/left");
    const QString shown = m_folder + QStringLiteral("/shown");
    QVERIFY(QDir().mkpath(left) && QDir().mkpath(shown));
    QStringList names;
    // The names are equal in both folders and only the sizes differ, 100 x 100 against 20 x 10, so
    // a tile's size shows which folder it came from.
    for (int i = 0; i < 40; ++i) {
        names.append(QStringLiteral("cross%1.bmp").arg(i));
        fixture::writeFile(left + QLatin1Char('/') + names.last(), bitmap(100, 100));
        fixture::writeFile(shown + QLatin1Char('/') + names.last(), bitmap(20, 10));
    }
    GalleryModel model;
    QStringList wrong;
    // Connected before any folder is set, so no change goes unseen. Mismatches are collected
    // rather than checked here, because a failing QVERIFY would only leave the lambda and the test
    // would run on.
    connect(&model, &GalleryModel::dataChanged, this, [&](const QModelIndex &first, const QModelIndex &last) {
        for (int row = first.row(); row <= last.row(); ++row) {
            const GalleryTile tile = model.index(row).data(GalleryModel::TileRole).value<GalleryTile>();
            if (tile.size != QSize(20, 10))
                wrong.append(QStringLiteral("%1: %2 x %3 %4")
                                 .arg(model.nameAt(row))
                                 .arg(tile.size.width())
                                 .arg(tile.size.height())
                                 .arg(tile.error));
        }
    });
    // In one turn of the event loop, so that the first folder's tiles are
    // all still to come when the second is shown.
    model.setFolder(left, names);
    model.fetch(0, int(names.size()) - 1);
    model.setFolder(shown, names);
    model.fetch(0, int(names.size()) - 1);
    // Also stops at the first wrong tile, so that the next line can report it at once instead of
    // after a timeout.
    QTRY_VERIFY2(madeAll(&model, 0, int(names.size()) - 1) || !wrong.isEmpty(), qPrintable(wrong.join(u',')));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u',')));
    // What was left behind still comes in (and is dropped); once it has, no
    // tile is of the first folder.
    QTRY_VERIFY(!model.isMaking());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u',')));
    // Reads the tiles from the model itself, which also catches one that was replaced without a
    // dataChanged signal.
    for (int row = 0; row < names.size(); ++row)
        QCOMPARE(model.index(row).data(GalleryModel::TileRole).value<GalleryTile>().size, QSize(20, 10));
}

void TestGallery::tilesForAFolder()
{
    write(QStringLiteral("red.bmp"), savedAs(filled(20, 10, Qt::red), "BMP"));
    write(QStringLiteral("big.bmp"), savedAs(filled(512, 256, Qt::green), "BMP"));
    write(QStringLiteral("junk.bmp"), "no pixels here");
    GalleryWindow window;
    // Rows follow this order: 0 is big, 1 is junk, 2 is red.
    const QStringList names{QStringLiteral("big.bmp"), QStringLiteral("junk.bmp"), QStringLiteral("red.bmp")};
    window.showFolder(m_folder, names);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(madeAll(model(&window), 0, 2));

    QCOMPARE(window.windowTitle(), QStringLiteral("Gallery - %1").arg(QDir::toNativeSeparators(m_folder)));
    const auto info = [&](int row) { return model(&window)->index(row).data(Qt::ToolTipRole).toString(); };
    QCOMPARE(info(0), QStringLiteral("512 x 256, 24-bit, shown at 25%"));
    QVERIFY2(info(1).startsWith(QLatin1String("junk.bmp is not a bitmap")), qPrintable(info(1)));
    QCOMPARE(info(2), QStringLiteral("20 x 10, 24-bit"));

    // Drawn at its own size in the middle of its tile, on the dark ground.
    QListView *view = tiles(&window);
    const QImage shot = view->viewport()->grab().toImage();
    const QRect red = view->visualRect(model(&window)->index(2));
    // The point is the centre of the picture area, not of the whole tile, which is why the height
    // is counted from the tile's top.
    const QPoint middle = red.topLeft() + QPoint(red.width() / 2, 6 + 10 + vantori::kTilePictureSide / 2);
    QCOMPARE(shot.pixelColor(middle), QColor(Qt::red));
    // The red picture is 20 x 10, so it reaches 10 pixels to each side of the middle and 5 up and
    // down. 12 to the right and 7 above are just outside it, and would be red had it been scaled
    // up.
    QCOMPARE(shot.pixelColor(middle + QPoint(12, 0)), QColor(24, 25, 28));
    QCOMPARE(shot.pixelColor(middle - QPoint(0, 7)), QColor(24, 25, 28));
    const QRect big = view->visualRect(model(&window)->index(0));
    const QColor green = shot.pixelColor(big.topLeft() + QPoint(big.width() / 2, 6 + 10 + 64));
    // This picture was scaled from 512 x 256 to 128 x 64, so its colour is given a little leeway
    // where the unscaled red must match exactly.
    QVERIFY2(green.green() > 250 && green.red() < 5 && green.blue() < 5, qPrintable(green.name()));
}

void TestGallery::onlyTilesInViewAreMade()
{
    const QByteArray one = bitmap(32, 32);
    QStringList names;
    for (int i = 0; i < 2000; ++i) {
        // Padded to four digits, as in cross0007.bmp, so that name order and number order agree.
        names.append(QStringLiteral("cross%1.bmp").arg(i, 4, 10, QLatin1Char('0')));
        write(names.last(), one);
    }
    GalleryWindow window;
    window.showFolder(m_folder, names);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GalleryModel *tilesModel = model(&window);
    QListView *view = tiles(&window);
    // Subtracting (-10, 10) moves 10 pixels right and 10 up from the corner, onto the first tile
    // of the lowest line in view. A miss gives row -1, which the next check refuses.
    const int inView = view->indexAt(view->viewport()->rect().bottomLeft() - QPoint(-10, 10)).row();
    QVERIFY(inView > 0 && inView < 100);
    QTRY_VERIFY(madeAll(tilesModel, 0, inView));
    // The last tile must still be waiting although everything in view is done.
    QVERIFY(!madeAll(tilesModel, 1999, 1999));
    QCOMPARE(tilesModel->index(0).data(Qt::ToolTipRole).toString(), QStringLiteral("32 x 32, 24-bit"));

    // Scrolled to the end, the last ones are made; hidden, all are let go.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QTRY_VERIFY(madeAll(tilesModel, 1999, 1999));
    window.hide();
    // Checked without waiting: hiding must put the tiles back to Waiting before hide() returns,
    // both the one just scrolled to and the first.
    QVERIFY(!madeAll(tilesModel, 1999, 1999));
    QVERIFY(!madeAll(tilesModel, 0, 0));
}

void TestGallery::clicksAndKeys()
{
    for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
        write(QString::fromLatin1(name), bitmap(8, 8));
    GalleryWindow window;
    window.showFolder(m_folder, {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&window, &GalleryWindow::tileClicked);
    QSignalSpy activated(&window, &GalleryWindow::tileActivated);
    QListView *view = tiles(&window);
    // In the viewport's coordinates, so the mouse events below go to the viewport and not to the
    // view. It is worked out on each call, as scrolling would move the tiles.
    const auto at = [&](int row) { return view->visualRect(model(&window)->index(row)).center(); };

    // Set from outside, quietly.
    window.setCurrentName(QStringLiteral("c.bmp"));
    QCOMPARE(window.currentName(), QStringLiteral("c.bmp"));
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(1));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("b.bmp"));
    QCOMPARE(window.currentName(), QStringLiteral("b.bmp"));
    // The same tile again: shown again, once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(1));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(activated.count(), 0);

    // Moving with the arrow keys is reported through tileClicked as well, and Return through
    // tileActivated.
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(clicked.count(), 3);
    QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("c.bmp"));
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.last().at(0).toString(), QStringLiteral("c.bmp"));

    // A double click comes after the click of its first press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at(0));
    // One activation from Return above and one from the double click; the single clicks must have
    // added none.
    QCOMPARE(activated.count(), 2);
    QCOMPARE(activated.last().at(0).toString(), QStringLiteral("a.bmp"));
    QCOMPARE(clicked.last().at(0).toString(), QStringLiteral("a.bmp"));

    // No tile of that name: none is selected.
    window.setCurrentName(QStringLiteral("elsewhere.bmp"));
    QCOMPARE(window.currentName(), QString());
}

// A note in the middle, in the window's light text and larger than the
// list's, rather than an empty dark list; tiles again for a folder that has
// some; Escape closes the window.
void TestGallery::emptyFolderSaysSo()
{
    GalleryWindow window;
    window.showFolder(m_folder, {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *note = window.findChild<QLabel *>(QStringLiteral("Note"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QVERIFY(!tiles(&window)->isVisible());
    QCOMPARE(note->text(), QStringLiteral("No bitmaps in this folder."));
    QVERIFY(note->font().pointSizeF() > tiles(&window)->font().pointSizeF());
    // The label must be at least as wide as its text, or the note would be cut off.
    QVERIFY(note->width() >= note->fontMetrics().horizontalAdvance(note->text()));
    const QColor text = note->palette().color(QPalette::WindowText);
    const QColor ground = window.palette().color(QPalette::Window);
    // Lightness runs from 0 to 255 and the difference is signed, so dark text on a light ground
    // fails as surely as too little contrast.
    QVERIFY(text.lightness() - ground.lightness() > 128);

    write(QStringLiteral("a.bmp"), bitmap(8, 8));
    window.showFolder(m_folder, {QStringLiteral("a.bmp")});
    // The switch from note to tiles must happen within showFolder(), before any tile is made.
    QVERIFY(!note->isVisible());
    QVERIFY(tiles(&window)->isVisible());

    QTest::keyClick(tiles(&window), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// signals and slots to link.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
