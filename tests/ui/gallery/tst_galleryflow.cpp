#include "bitmapwriter.h"
#include "dirlistbox.h"
#include "filelistbox.h"
#include "fixture.h"
#include "framebox.h"
#include "gallerymodel.h"
#include "gallerywindow.h"
#include "hostilefiles.h"
#include "windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using vantori::DirListBox;
using vantori::FileListBox;
using vantori::GalleryModel;
using vantori::GalleryTile;
using vantori::GalleryWindow;

// The gallery in the program: opened from the main window, following its
// file list, and acting on it when a tile is clicked or double-clicked.
class TestGalleryFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opens_data();
    void opens();
    void followsFile1();
    void clickSelectsInFile1();
    void activatingKeepsTheSelection_data();
    void activatingKeepsTheSelection();
    void doubleClickInstallsAsTheButtonDoes_data();
    void doubleClickInstallsAsTheButtonDoes();
    void hiddenWithTheMainWindow();
    void hostileFolder();

private:
    void openGallery(const char *from = "Frame2");
    bool madeAll(int first, int last) const;
    QWidget *main() const { return m_fixture->form1(); }
    FileListBox *file1() const { return WindowFixture::control<FileListBox>(main(), "File1"); }
    QLabel *picture1() const { return WindowFixture::control<QLabel>(main(), "Picture1"); }
    GalleryWindow *gallery() const { return m_fixture->flow().galleryWindow(); }
    QListView *tiles() const { return gallery()->findChild<QListView *>(QStringLiteral("Tiles")); }
    GalleryModel *model() const { return qobject_cast<GalleryModel *>(tiles()->model()); }
    QPoint tileAt(int row) const { return tiles()->visualRect(model()->index(row)).center(); }
    QString crosshair() const { return m_fixture->base + QStringLiteral("/h_reticle.bmp"); }

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestGalleryFlow::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    QVERIFY(m_fixture->isValid());
    m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
}

void TestGalleryFlow::cleanup()
{
    m_fixture.reset();
}

void TestGalleryFlow::openGallery(const char *from)
{
    QWidget *owner = WindowFixture::control<QWidget>(main(), from);
    QVERIFY(owner);
    QCOMPARE(owner->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction *show = nullptr;
    for (QAction *action : owner->actions()) {
        if (action->objectName() == QLatin1String("showGalleryAction"))
            show = action;
    }
    if (!show)
        QFAIL(from);
    QCOMPARE(show->text(), QStringLiteral("Show Gallery"));
    show->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(gallery()));
}

bool TestGalleryFlow::madeAll(int first, int last) const
{
    for (int row = first; row <= last; ++row) {
        if (model()->index(row).data(GalleryModel::StateRole).value<GalleryModel::State>()
            == GalleryModel::State::Waiting)
            return false;
    }
    return true;
}

void TestGalleryFlow::opens_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("preview frame's menu") << QStringLiteral("Frame2");
    QTest::newRow("file list's menu") << QStringLiteral("File1");
}

void TestGalleryFlow::opens()
{
    QFETCH(QString, from);
    m_fixture->saveBitmap(QStringLiteral("b.bmp"), 8, 8);
    m_fixture->saveBitmap(QStringLiteral("A.BMP"), 8, 8);
    fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/notes.txt"), "x");
    m_fixture->startAtMainWindow();
    QVERIFY(file1()->selectFileName(QStringLiteral("b.bmp")));

    openGallery(from.toLatin1().constData());

    // Beside the main window, showing what File1 lists, its selection
    // marked; a window of its own, not one of the main window's.
    QCOMPARE(gallery()->folder(), file1()->path());
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(model()->nameAt(0), QStringLiteral("A.BMP"));
    QCOMPARE(model()->nameAt(1), QStringLiteral("b.bmp"));
    QCOMPARE(gallery()->currentName(), QStringLiteral("b.bmp"));
    QVERIFY(gallery()->isWindow());
    QVERIFY(gallery()->parentWidget() == nullptr);
    QCOMPARE(m_fixture->visibleWindows().size(), 2);
    QVERIFY(main()->isVisible());
    // On the screen; beside the main window where either side has room for
    // its least width, else against the screen's edge.
    const QRect screen = main()->screen()->availableGeometry();
    const QRect beside = gallery()->frameGeometry();
    const QRect frame1 = main()->frameGeometry();
    QVERIFY(screen.contains(beside));
    if (qMax(screen.right() - frame1.right(), frame1.left() - screen.left()) >= gallery()->minimumWidth())
        QVERIFY(!beside.intersects(frame1));
    else
        QVERIFY(beside.left() == screen.left() || beside.right() == screen.right());
    QTRY_VERIFY(madeAll(0, 1));

    // Closed, it is hidden, not destroyed: the same window opens again.
    GalleryWindow *first = gallery();
    QVERIFY(gallery()->close());
    QVERIFY(!gallery()->isVisible());
    QVERIFY(main()->isVisible());
    openGallery();
    QCOMPARE(gallery(), first);
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestGalleryFlow::followsFile1()
{
    m_fixture->saveBitmap(QStringLiteral("here.bmp"), 8, 8);
    const QString other = m_fixture->root + QStringLiteral("/more");
    QVERIFY(QDir().mkpath(other));
    for (const char *name : {"x.bmp", "y.bmp", "z.bmp"})
        QVERIFY(QFile::copy(m_fixture->bitmaps + QStringLiteral("/here.bmp"),
                            other + QLatin1Char('/') + QLatin1String(name)));
    m_fixture->startAtMainWindow();
    openGallery();
    QCOMPARE(model()->rowCount(), 1);

    QString error;
    QVERIFY2(WindowFixture::control<DirListBox>(main(), "Dir1")->setPath(other, &error), qPrintable(error));
    // Emptied with File1 while the folder is read, never the old folder's
    // tiles under the new folder's name.
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(gallery()->folder(), file1()->path());
    QTRY_COMPARE(model()->rowCount(), 3);
    QCOMPARE(gallery()->folder(), file1()->path());
    QVERIFY(gallery()->windowTitle().endsWith(QDir::toNativeSeparators(file1()->path())));
    QTRY_VERIFY(madeAll(0, 2));

    // A selection made in File1 is marked in the gallery.
    QVERIFY(file1()->selectFileName(QStringLiteral("y.bmp")));
    QCOMPARE(gallery()->currentName(), QStringLiteral("y.bmp"));
}

void TestGalleryFlow::clickSelectsInFile1()
{
    m_fixture->saveBitmap(QStringLiteral("small.bmp"), 12, 10);
    m_fixture->saveBitmap(QStringLiteral("wide.bmp"), 30, 20, Qt::green);
    m_fixture->startAtMainWindow();
    openGallery();

    QTest::mouseClick(tiles()->viewport(), Qt::LeftButton, {}, tileAt(1));
    m_fixture->waitForPreview();

    // As if clicked in File1: selected there, and previewed.
    QCOMPARE(file1()->fileName(), QStringLiteral("wide.bmp"));
    QVERIFY(picture1()->isVisible());
    QCOMPARE(picture1()->pixmap().size(), QSize(30, 20));
    QCOMPARE(gallery()->currentName(), QStringLiteral("wide.bmp"));
    QVERIFY(!QFile::exists(crosshair()));

    // The tile already selected shows its picture again after the preview
    // showed another.
    QAction *installed = nullptr;
    for (QAction *action : WindowFixture::control<vantori::FrameBox>(main(), "Frame2")->actions()) {
        if (action->objectName() == QLatin1String("showInstalledAction"))
            installed = action;
    }
    QVERIFY(QFile::copy(m_fixture->bitmaps + QStringLiteral("/small.bmp"), crosshair()));
    installed->trigger();
    m_fixture->waitForPreview();
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    QTest::mouseClick(tiles()->viewport(), Qt::LeftButton, {}, tileAt(1));
    m_fixture->waitForPreview();
    QCOMPARE(picture1()->pixmap().size(), QSize(30, 20));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestGalleryFlow::activatingKeepsTheSelection_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing selected") << QString();
    QTest::newRow("the first bitmap selected") << QStringLiteral("b000.bmp");
}

// Switching between the windows with the gallery scrolled down: no jump,
// no new selection, and a click picks the tile under the pointer.
void TestGalleryFlow::activatingKeepsTheSelection()
{
    QFETCH(QString, selected);
    const QString first = m_fixture->saveBitmap(QStringLiteral("b000.bmp"), 8, 8);
    for (int i = 1; i < 300; ++i)
        QVERIFY(QFile::copy(first, m_fixture->bitmaps + QStringLiteral("/b%1.bmp").arg(i, 3, 10, QLatin1Char('0'))));
    m_fixture->startAtMainWindow();
    QTRY_VERIFY(!file1()->isLoading());
    openGallery();
    QTRY_VERIFY(gallery()->isActiveWindow());
    // The folder read again, as after a change, leaves the view with no
    // tile it has made current itself.
    file1()->refresh();
    QTRY_VERIFY(!file1()->isLoading());
    QCOMPARE(model()->rowCount(), 300);
    if (!selected.isEmpty())
        QVERIFY(file1()->selectFileName(selected));
    QCOMPARE(gallery()->currentName(), selected);

    QScrollBar *scroll = tiles()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int scrolled = scroll->value();
    for (QWidget *window : {main(), static_cast<QWidget *>(gallery()), main(), static_cast<QWidget *>(gallery())}) {
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
    }
    QTRY_VERIFY(tiles()->hasFocus());
    QCOMPARE(scroll->value(), scrolled);
    QCOMPARE(file1()->fileName(), selected);
    QCOMPARE(gallery()->currentName(), selected);

    const QPoint middle = tiles()->viewport()->rect().center();
    const QModelIndex aimed = tiles()->indexAt(middle);
    QVERIFY(aimed.isValid());
    QVERIFY(aimed.row() > 0);
    QTest::mouseClick(tiles()->viewport(), Qt::LeftButton, {}, middle);
    QCOMPARE(file1()->fileName(), model()->nameAt(aimed.row()));
    QCOMPARE(gallery()->currentName(), model()->nameAt(aimed.row()));
    QCOMPARE(scroll->value(), scrolled);
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestGalleryFlow::doubleClickInstallsAsTheButtonDoes_data()
{
    QTest::addColumn<QByteArray>("content");
    bitmapwriter::Spec spec;
    QTest::newRow("a bitmap") << bitmapwriter::file(spec);
    QTest::newRow("not a bitmap") << QByteArray("no pixels here, only words");
}

void TestGalleryFlow::doubleClickInstallsAsTheButtonDoes()
{
    QFETCH(QByteArray, content);
    struct Outcome
    {
        QByteArray installed;
        QStringList warnings;
        QStringList questions;
        QString selected;
    };
    // Once with the button, once with a double click, each in a program of
    // its own: the same outcome.
    QList<Outcome> outcomes;
    for (const bool byGallery : {false, true}) {
        m_fixture.reset();
        m_fixture = std::make_unique<WindowFixture>();
        m_fixture->writeStartupFile('"' + m_fixture->base.toUtf8() + "\"\r\n");
        m_fixture->saveBitmap(QStringLiteral("first.bmp"), 8, 8);
        fixture::writeFile(m_fixture->bitmaps + QStringLiteral("/pick.bmp"), content);
        m_fixture->startAtMainWindow();
        m_fixture->sink.answer = false;
        if (byGallery) {
            openGallery();
            QTest::mouseClick(tiles()->viewport(), Qt::LeftButton, {}, tileAt(1));
            QTest::mouseDClick(tiles()->viewport(), Qt::LeftButton, {}, tileAt(1));
        } else {
            QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
            WindowFixture::click(main(), "Command2");
        }
        m_fixture->waitForCrosshairChange();
        // Messages name files in each program's own folder, as the system
        // writes paths.
        const auto inRoot = [&](QStringList texts) {
            return texts.replaceInStrings(QDir::toNativeSeparators(m_fixture->root), QStringLiteral("ROOT"));
        };
        outcomes.append({fixture::readFile(crosshair()), inRoot(m_fixture->sink.warnings),
                         inRoot(m_fixture->sink.questions + m_fixture->sink.questionsNoByDefault),
                         file1()->fileName()});
    }
    QCOMPARE(outcomes.at(1).selected, QStringLiteral("pick.bmp"));
    QCOMPARE(outcomes.at(1).installed, outcomes.at(0).installed);
    QCOMPARE(outcomes.at(1).warnings, outcomes.at(0).warnings);
    QCOMPARE(outcomes.at(1).questions, outcomes.at(0).questions);
    if (content.startsWith("BM"))
        QCOMPARE(outcomes.at(1).installed, content);
    // A file the game cannot read is asked about first, both ways.
    QCOMPARE(outcomes.at(1).questions.size(), content.startsWith("BM") ? 0 : 1);
    for (const QString &question : std::as_const(outcomes.at(1).questions))
        QVERIFY2(question.contains(QLatin1String("ROOT")), qPrintable(question));
}

void TestGalleryFlow::hiddenWithTheMainWindow()
{
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);
    m_fixture->startAtMainWindow();
    openGallery();

    // Options: the options window alone, as always.
    WindowFixture::click(main(), "Command4");
    QCOMPARE(m_fixture->visibleWindows(), QList<QWidget *>{m_fixture->form2()});
    // Back: the main window, and the gallery beside it again.
    WindowFixture::click(m_fixture->form2(), "Command2");
    QTRY_VERIFY(gallery()->isVisible());
    QCOMPARE(m_fixture->visibleWindows().size(), 2);
    QTRY_VERIFY(madeAll(0, 0));

    // Closed first, it stays closed.
    gallery()->close();
    WindowFixture::click(main(), "Command4");
    WindowFixture::click(m_fixture->form2(), "Command2");
    QCOMPARE(m_fixture->visibleWindows(), QList<QWidget *>{main()});

    // Exit takes it away with the rest.
    openGallery();
    WindowFixture::click(main(), "Command1");
    QVERIFY(m_fixture->flow().hasEnded());
    QVERIFY(m_fixture->visibleWindows().isEmpty());
}

void TestGalleryFlow::hostileFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<hostile::Entry> entries = hostile::createHostileFiles(dir.path());
    m_fixture->startAtMainWindow();
    QString error;
    QVERIFY2(WindowFixture::control<DirListBox>(main(), "Dir1")->setPath(dir.path(), &error), qPrintable(error));
    QTRY_VERIFY(!file1()->isLoading());
    openGallery();
    const QStringList listed = file1()->fileNames();
    QCOMPARE(model()->rowCount(), listed.size());

    for (const hostile::Entry &entry : entries) {
        const int row = model()->rowOf(entry.name);
        if (row < 0) {
            QVERIFY2(!listed.contains(entry.name), qPrintable(entry.description));
            continue;
        }
        tiles()->scrollTo(model()->index(row));
        QTRY_VERIFY2_WITH_TIMEOUT(madeAll(row, row), qPrintable(entry.description), 20000);
        // A picture for what a preview shows; for anything else a tile that
        // says why, naming the file, as the preview's message does.
        const auto tile = model()->index(row).data(GalleryModel::TileRole).value<GalleryTile>();
        QVERIFY2(tile.ok() == entry.previewShows, qPrintable(entry.description));
        if (tile.ok()) {
            QVERIFY2(!tile.picture.isNull(), qPrintable(entry.description));
            continue;
        }
        const QString why = entry.description + QStringLiteral(": ") + tile.error;
        QVERIFY2(tile.error.contains(entry.name.trimmed()), qPrintable(why));
        QVERIFY2(entry.says.isEmpty() || tile.error.contains(entry.says), qPrintable(why));
        QCOMPARE(model()->index(row).data(Qt::ToolTipRole).toString(), tile.error);
    }
    QVERIFY(gallery()->isVisible());
    QVERIFY(main()->isVisible());
    QVERIFY(m_fixture->sink.warnings.isEmpty());

    // Walked with the keys, each tile previewed in the main window: what
    // cannot be shown is said in its frame, never in a box.
    tiles()->setFocus();
    QTest::keyClick(tiles(), Qt::Key_Home);
    for (int i = 1; i < model()->rowCount(); ++i)
        QTest::keyClick(tiles(), Qt::Key_Right);
    QCOMPARE(file1()->fileName(), listed.constLast());
    QTest::keyClick(tiles(), Qt::Key_Home);
    QTest::keyClick(tiles(), Qt::Key_PageDown);
    QCOMPARE(file1()->fileName(), gallery()->currentName());
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    hostile::removeUndecodableNames(dir.path());
}

QTEST_MAIN(TestGalleryFlow)
#include "tst_galleryflow.moc"
