/*
 * Builds drag-enter and drop events by hand and sends them straight to the main window, so no real
 * drag is needed. Each data row gives the payload or the offered actions, and whether the window
 * should take it. The enter event goes first and its accepted flag is checked; the drop's effect
 * is then read from the folder list, file list, preview and collected warnings.
 */
#include "dirlistbox.h"
#include "filelistbox.h"
#include "fixture.h"
#include "windowtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using vantori::DirListBox;

// Dropping on the main window: a single bitmap opens its folder and shows
// it, always as a copy; anything else is refused with a message.
class TestDrop : public WindowTest
{
    Q_OBJECT

private slots:
    void drop_data();
    void drop();
    void dropIsACopy_data();
    void dropIsACopy();
};

void TestDrop::drop_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a bitmap elsewhere") << QStringLiteral("bitmap") << true;
    QTest::newRow("a bitmap in the folder shown") << QStringLiteral("bitmap here") << true;
    QTest::newRow("a text file") << QStringLiteral("text") << false;
    QTest::newRow("two bitmaps") << QStringLiteral("two") << false;
    QTest::newRow("plain text, no file") << QStringLiteral("words") << false;
    QTest::newRow("a folder named like a bitmap") << QStringLiteral("folder") << false;
}

void TestDrop::drop()
{
    QFETCH(QString, what);
    QFETCH(bool, taken);
    const QString elsewhere = m_fixture->root + QStringLiteral("/downloads/pack");
    QVERIFY(QDir().mkpath(elsewhere));
    // The same 20 by 16 picture in another folder, its extension in capitals: one size check
    // serves both accepted rows, and the filter has to ignore case.
    const QString dropped = elsewhere + QStringLiteral("/Sniper.BMP");
    QVERIFY(QFile::copy(m_fixture->saveBitmap(QStringLiteral("here.bmp"), 20, 16), dropped));
    fixture::writeFile(elsewhere + QStringLiteral("/readme.txt"), "hello");
    // Has the right extension but is a directory, so judging by name alone would accept it.
    QVERIFY(QDir().mkpath(elsewhere + QStringLiteral("/dir.bmp")));
    m_fixture->startAtMainWindow();
    auto *dir1 = WindowFixture::control<DirListBox>(main(), "Dir1");
    const QString before = dir1->path();

    // Must outlive both events below, which keep only a pointer to it.
    QMimeData data;
    if (what == QLatin1String("bitmap"))
        data.setUrls({QUrl::fromLocalFile(dropped)});
    else if (what == QLatin1String("bitmap here"))
        data.setUrls({QUrl::fromLocalFile(m_fixture->bitmaps + QStringLiteral("/here.bmp"))});
    else if (what == QLatin1String("text"))
        data.setUrls({QUrl::fromLocalFile(elsewhere + QStringLiteral("/readme.txt"))});
    else if (what == QLatin1String("two"))
        data.setUrls(
            {QUrl::fromLocalFile(dropped), QUrl::fromLocalFile(m_fixture->bitmaps + QStringLiteral("/here.bmp"))});
    else if (what == QLatin1String("folder"))
        data.setUrls({QUrl::fromLocalFile(elsewhere + QStringLiteral("/dir.bmp"))});
    else
        data.setText(QStringLiteral("h_reticle.bmp"));

    const QPoint at = main()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main(), &enter);
    // Anything but one bitmap file is refused while still dragged.
    QCOMPARE(enter.isAccepted(), taken);
    QVERIFY(m_fixture->sink.warnings.isEmpty());
    // Sent even where the enter was refused, so the drop handler has to turn the payload away by
    // itself.
    QDropEvent dropEvent(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main(), &dropEvent);

    if (!taken) {
        // Nothing is taken and no box comes: the pointer said it already.
        QVERIFY(m_fixture->sink.warnings.isEmpty());
        QCOMPARE(dir1->path(), before);
        QVERIFY(file1()->fileName().isEmpty());
        return;
    }
    // Only the two accepted rows get here: "bitmap" leads to Sniper.BMP in downloads/pack, the
    // other to here.bmp in the fixture's folder.
    const QFileInfo target(what == QLatin1String("bitmap") ? dropped
                                                           : m_fixture->bitmaps + QStringLiteral("/here.bmp"));
    QCOMPARE(dir1->path(), QDir::toNativeSeparators(target.absolutePath()));
    // The folder is expected to change at once, but the name may be selected only after the list
    // has loaded, hence the retry.
    QTRY_COMPARE(file1()->fileName(), target.fileName());
    QCOMPARE(file1()->path(), dir1->path());
    m_fixture->waitForPreview();
    QVERIFY(picture1()->isVisible());
    QCOMPARE(picture1()->pixmap().size(), QSize(20, 16));
    QVERIFY(m_fixture->sink.warnings.isEmpty());
}

void TestDrop::dropIsACopy_data()
{
    QTest::addColumn<int>("offered"); // the actions the source offers
    QTest::addColumn<bool>("taken");
    // Where a move is offered it is the action proposed (as a file manager
    // proposes it within one disk), after which the source would delete its
    // file.
    QTest::newRow("copy or move") << int(Qt::CopyAction | Qt::MoveAction) << true;
    QTest::newRow("copy, move or link") << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction) << true;
    QTest::newRow("copy only") << int(Qt::CopyAction) << true;
    // No copy is on offer to fall back on, so the window must refuse the drag.
    QTest::newRow("move only") << int(Qt::MoveAction) << false;
}

void TestDrop::dropIsACopy()
{
    QFETCH(int, offered);
    QFETCH(bool, taken);
    const QString dropped = m_fixture->saveBitmap(QStringLiteral("here.bmp"), 20, 16);
    m_fixture->startAtMainWindow();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    const auto actions = Qt::DropActions(offered);
    const QPoint at = main()->rect().center();

    // Shift asks for a move, so the event proposes one wherever it can.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(enter.proposedAction(), actions & Qt::MoveAction ? Qt::MoveAction : Qt::CopyAction);
    QCoreApplication::sendEvent(main(), &enter);
    QCOMPARE(enter.isAccepted(), taken);
    if (!taken)
        return;
    // Merely accepting the proposal would leave MoveAction here in the rows that offer a move, so
    // the window must have set the copy itself.
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    // A fresh event proposes the move again: the action set on the enter does not carry over, so
    // the drop handler must choose the copy too.
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(main(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_COMPARE(file1()->fileName(), QStringLiteral("here.bmp"));
    // No drag source exists here to delete anything, so this catches only the window itself
    // removing the file.
    QVERIFY(QFileInfo::exists(dropped));
}

QTEST_MAIN(TestDrop)
#include "tst_drop.moc"
