#include "artwork.h"
#include "filelistbox.h"
#include "fixture.h"
#include "framebox.h"
#include "systemreason.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>

// The preview frame's context menu: show the installed crosshair, restore
// the one it replaced, open the base folder, and what each says when it
// cannot; the background and zoom it offers, and the kept copies it can
// restore.
class TestPreviewMenu : public WindowTest
{
    Q_OBJECT

private slots:
    void previewMenu_data();
    void previewMenu();
    void previewBackground_data();
    void previewBackground();
    void restoreMenuListsEveryKeptCopy();
};

void TestPreviewMenu::previewMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QSize>("preview");   // the picture shown afterwards, if any
    QTest::addColumn<QString>("caption"); // the frame's afterwards

    const QString plain = QStringLiteral("Preview");
    const QString installed = QStringLiteral("Preview - installed");
    QTest::newRow("show installed") << QStringLiteral("showInstalledAction") << QStringLiteral("installed") << QString()
                                    << QString() << QSize(12, 10) << installed;
    QTest::newRow("show installed, none") << QStringLiteral("showInstalledAction") << QString() << QString()
                                          << QStringLiteral("The game's own crosshair is in use") << QSize() << plain;
#ifndef Q_OS_WIN
    // The link is what an install would replace: it is not taken for the
    // game's own crosshair. (QFile::link makes a shortcut on Windows, a
    // file of its own, not a link.)
    QTest::newRow("show installed, a link to nowhere")
        << QStringLiteral("showInstalledAction") << QStringLiteral("broken link")
        << QStringLiteral("h_reticle.bmp: ") + systemreason::missingFile() << QString() << QSize() << plain;
#endif
    QTest::newRow("show installed, no base folder")
        << QStringLiteral("showInstalledAction") << QStringLiteral("no base") << QStringLiteral("No Tribes base folder")
        << QString() << QSize() << plain;
    QTest::newRow("restore previous") << QStringLiteral("restorePreviousAction") << QStringLiteral("replaced")
                                      << QString() << QString() << QSize(12, 10) << installed;
    QTest::newRow("restore with nothing kept") << QStringLiteral("restorePreviousAction") << QStringLiteral("installed")
                                               << QStringLiteral("nothing to restore") << QString() << QSize() << plain;
    QTest::newRow("open base folder") << QStringLiteral("openBaseFolderAction") << QString() << QString() << QString()
                                      << QSize() << plain;
    QTest::newRow("open base folder, missing")
        << QStringLiteral("openBaseFolderAction") << QStringLiteral("missing base") << QStringLiteral("does not exist")
        << QString() << QSize() << plain;
}

void TestPreviewMenu::previewMenu()
{
    QFETCH(QString, action);
    QFETCH(QString, setup);
    QFETCH(QString, warning);
    QFETCH(QString, note);
    QFETCH(QSize, preview);
    QFETCH(QString, caption);
    const QString first = m_fixture->saveBitmap(QStringLiteral("first.bmp"), 12, 10);
    const QString second = m_fixture->saveBitmap(QStringLiteral("second.bmp"), 30, 20, Qt::green);
    if (setup == QLatin1String("installed")) {
        QVERIFY(QFile::copy(first, crosshair()));
    } else if (setup == QLatin1String("broken link")) {
        QVERIFY(QFile::link(m_fixture->root + QStringLiteral("/nowhere.bmp"), crosshair()));
    } else if (setup == QLatin1String("no base")) {
        m_fixture->writeStartupFile("\"\"\r\n");
    } else if (setup == QLatin1String("missing base")) {
        QVERIFY(QDir(m_fixture->base).removeRecursively());
    }
    m_fixture->startAtMainWindow();
    if (setup == QLatin1String("replaced")) {
        // Install the first, then the second over it: the first is kept.
        for (const char *name : {"first.bmp", "second.bmp"}) {
            QTRY_VERIFY(file1()->fileNames().contains(QString::fromLatin1(name)));
            QVERIFY(file1()->selectFileName(QString::fromLatin1(name)));
            WindowFixture::click(main(), "Command2");
            m_fixture->waitForCrosshairChange();
        }
        QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(second));
    }

    trigger(action.toLatin1().constData());
    m_fixture->waitForCrosshairChange();

    const RecordingSink &sink = m_fixture->sink;
    QCOMPARE(sink.warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(sink.warnings.first().contains(warning), qPrintable(sink.warnings.first()));
    QCOMPARE(sink.notes.size(), note.isEmpty() ? 0 : 1);
    if (!note.isEmpty())
        QVERIFY2(sink.notes.first().contains(note), qPrintable(sink.notes.first()));
    if (preview.isValid()) {
        QVERIFY(picture1()->isVisible());
        QCOMPARE(picture1()->pixmap().size(), preview);
    }
    if (setup == QLatin1String("replaced"))
        QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(first));
    if (action == QLatin1String("openBaseFolderAction") && warning.isEmpty())
        QCOMPARE(sink.opened, QStringList{m_fixture->base});
    else
        QVERIFY(sink.opened.isEmpty());

    // The caption says what the preview shows, until another file is
    // selected.
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    QCOMPARE(frame->title(), caption);
    const QString other = file1()->fileName() == QLatin1String("first.bmp") ? QStringLiteral("second.bmp")
                                                                            : QStringLiteral("first.bmp");
    QTRY_VERIFY(file1()->fileNames().contains(other));
    QVERIFY(file1()->selectFileName(other));
    m_fixture->waitForPreview();
    QCOMPARE(frame->title(), QStringLiteral("Preview"));
}

void TestPreviewMenu::previewBackground_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QColor>("ground"); // inside the frame, away from the picture; invalid: the scene's own
    QTest::addColumn<int>("border");    // the picture box's, in pixels on each side
    QTest::newRow("black") << QStringLiteral("backgroundBlackAction") << QColor(Qt::black) << 2;
    QTest::newRow("white") << QStringLiteral("backgroundWhiteAction") << QColor(Qt::white) << 2;
    // As the game shows a crosshair: over the scene, without a box round it.
    QTest::newRow("game scene") << QStringLiteral("backgroundGameSceneAction") << QColor() << 0;
}

void TestPreviewMenu::previewBackground()
{
    QFETCH(QString, action);
    QFETCH(QColor, ground);
    QFETCH(int, border);
    m_fixture->saveBitmap(QStringLiteral("pick.bmp"), 8, 8);
    m_fixture->saveBitmap(QStringLiteral("next.bmp"), 10, 10, Qt::blue);
    m_fixture->startAtMainWindow();
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    m_fixture->waitForPreview();
    const QImage before = frame->grab().toImage();
    // At first the window's own colour and no zoom, checked in the menu.
    for (const char *name : {"backgroundWindowAction", "zoom1Action"})
        QVERIFY(frame->findChild<QAction *>(QString::fromLatin1(name))->isChecked());

    trigger(action.toLatin1().constData());
    const QImage shot = frame->grab().toImage();

    // Well inside the frame's bottom-left, away from the picture.
    const QPoint inside(12, frame->height() - 12);
    if (ground.isValid()) {
        QCOMPARE(shot.pixelColor(inside), ground);
    } else {
        // The scene's middle behind the frame's middle.
        const QImage scene = vantori::GameScenePicture().toImage();
        const QPoint offset = frame->rect().center() - QPoint(scene.width() / 2, scene.height() / 2);
        QCOMPARE(shot.pixelColor(inside), scene.pixelColor(inside - offset));
        QCOMPARE(shot.pixelColor(inside.x(), frame->height() / 2),
                 scene.pixelColor(QPoint(inside.x(), frame->height() / 2) - offset));
    }
    // The picture on top, the caption band untouched.
    QCOMPARE(shot.pixelColor(picture1()->geometry().center()), QColor(Qt::red));
    QCOMPARE(picture1()->size(), QSize(8 + 2 * border, 8 + 2 * border));
    QCOMPARE(shot.pixelColor(picture1()->geometry().topLeft()) == QColor(Qt::red), border == 0);
    QCOMPARE(shot.pixelColor(3, 3), before.pixelColor(3, 3));
    QVERIFY(frame->findChild<QAction *>(action)->isChecked());

    // Kept while the program runs: through the options window and another
    // file, with a zoom chosen too.
    trigger("zoom2Action");
    WindowFixture::click(main(), "Command4");
    WindowFixture::click(m_fixture->form2(), "Command2");
    QVERIFY(file1()->selectFileName(QStringLiteral("next.bmp")));
    m_fixture->waitForPreview();
    QCOMPARE(frame->grab().toImage().pixelColor(inside), shot.pixelColor(inside));
    QCOMPARE(picture1()->size(), QSize(20 + 2 * border, 20 + 2 * border));

    // The window's colour again: exactly as before anything was chosen.
    trigger("zoom1Action");
    trigger("backgroundWindowAction");
    QVERIFY(file1()->selectFileName(QStringLiteral("pick.bmp")));
    m_fixture->waitForPreview();
    QCOMPARE(frame->grab().toImage(), before);
}

void TestPreviewMenu::restoreMenuListsEveryKeptCopy()
{
    const QString first = m_fixture->saveBitmap(QStringLiteral("first.bmp"), 12, 10);
    m_fixture->saveBitmap(QStringLiteral("second.bmp"), 30, 20, Qt::green);
    m_fixture->saveBitmap(QStringLiteral("third.bmp"), 8, 8, Qt::blue);
    m_fixture->startAtMainWindow();
    auto *frame = WindowFixture::control<vantori::FrameBox>(main(), "Frame2");
    auto *menu = main()->findChild<QMenu *>(QStringLiteral("restoreMenu"));
    QVERIFY(menu);
    QVERIFY(frame->actions().contains(menu->menuAction()));
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("Restore"));
    // Filled as it opens.
    const auto open = [&] { menu->popup(main()->mapToGlobal(QPoint(10, 10))); };

    open();
    QTRY_VERIFY(menu->isVisible());
    QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->text(), QStringLiteral("No crosshair has been kept"));
    QVERIFY(!items.first()->isEnabled());
    menu->hide();

    for (const char *name : {"first.bmp", "second.bmp", "third.bmp"}) {
        QTRY_VERIFY(file1()->fileNames().contains(QString::fromLatin1(name)));
        QVERIFY(file1()->selectFileName(QString::fromLatin1(name)));
        WindowFixture::click(main(), "Command2");
        m_fixture->waitForCrosshairChange();
    }
    open();
    QTRY_VERIFY(menu->isVisible());
    items = menu->actions();
    QCOMPARE(items.size(), 2);
    QVERIFY2(items.at(0)->text().startsWith(QStringLiteral("second.bmp, installed ")), qPrintable(items.at(0)->text()));
    QVERIFY2(items.at(1)->text().startsWith(QStringLiteral("first.bmp, installed ")), qPrintable(items.at(1)->text()));
    // Decoded off the window's thread, set as they come.
    for (QAction *item : items)
        QTRY_VERIFY(!item->icon().isNull());

    items.at(1)->trigger();
    menu->hide();
    m_fixture->waitForCrosshairChange();
    QVERIFY2(m_fixture->sink.warnings.isEmpty(), qPrintable(m_fixture->sink.warnings.join(u'\n')));
    QCOMPARE(fixture::readFile(crosshair()), fixture::readFile(first));
    QVERIFY(picture1()->isVisible());
    QCOMPARE(picture1()->pixmap().size(), QSize(12, 10));
    QCOMPARE(frame->title(), QStringLiteral("Preview - installed"));
    // What it replaced is kept, and listed first.
    open();
    QTRY_VERIFY(menu->isVisible());
    items = menu->actions();
    QCOMPARE(items.size(), 3);
    QVERIFY2(items.at(0)->text().startsWith(QStringLiteral("third.bmp, installed ")), qPrintable(items.at(0)->text()));
    menu->hide();
}

QTEST_MAIN(TestPreviewMenu)
#include "tst_previewmenu.moc"
