#include "filelistbox.h"

#include "currentfoldertest.h"
#include "fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vantori;

namespace {

#ifdef Q_OS_WIN
bool underWine()
{
    return QLibrary::resolve(QStringLiteral("ntdll"), "wine_get_version") != nullptr;
}
#endif

} // namespace

// The file list: which names a pattern shows, how a pick is reported, and
// a folder read off the window's thread, however large or wherever it went.
class TestFileListBox : public CurrentFolderTest
{
    Q_OBJECT

private slots:
    void startAtCurrentFolder();
    void fileFilter_data();
    void fileFilter();
    void fileClick();
    void fileSuperseded();
    void fileLoadFailed_data();
    void fileLoadFailed();
    void fileHugeFolderKeepsWindowLive();
    void fileKeysFromNothingSelected_data();
    void fileKeysFromNothingSelected();
    void fileReadAgain();
    void fileHugeFolderEndAndSelectionWhileLaidOut();
};

void TestFileListBox::startAtCurrentFolder()
{
    makeEntries(tempPath(), {QStringLiteral("sub/"), QStringLiteral("here.bmp")});
    FileListBox files;
    QCOMPARE(files.path(), QDir::toNativeSeparators(tempPath()));
    QSignalSpy loaded(&files, &FileListBox::Loaded);
    QVERIFY(loaded.wait());
    QCOMPARE(files.fileNames(), QStringList{QStringLiteral("here.bmp")});
}

void TestFileListBox::fileFilter_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("expected");

    const QString bmp = QStringLiteral("*.bmp");
    QTest::newRow("extension in any case")
        << bmp
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp"),
                       QStringLiteral("d.txt"), QStringLiteral("e.bmP")}
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("B.BMP"), QStringLiteral("c.Bmp"),
                       QStringLiteral("e.bmP")};
    QTest::newRow("pattern in capitals") << "*.BMP"
                                         << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.Bmp"),
                                                        QStringLiteral("c.png")}
                                         << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.Bmp")};
    QTest::newRow("folder named like a picture")
        << bmp << QStringList{QStringLiteral("x.bmp/"), QStringLiteral("y.bmp")}
        << QStringList{QStringLiteral("y.bmp")};
    QTest::newRow("longer or later extensions")
        << bmp
        << QStringList{QStringLiteral("x.bmpx"), QStringLiteral("x.bmp.txt"), QStringLiteral("xbmp"),
                       QStringLiteral("x.bmp"), QStringLiteral("x.bm")}
        << QStringList{QStringLiteral("x.bmp")};
    QTest::newRow("names without extension")
        << bmp << QStringList{QStringLiteral("README"), QStringLiteral("bmp"), QStringLiteral("pic.bmp")}
        << QStringList{QStringLiteral("pic.bmp")};
    QTest::newRow("hidden files left out")
        << bmp << QStringList{QStringLiteral(".hidden.bmp"), QStringLiteral(".bmp"), QStringLiteral("shown.bmp")}
        << QStringList{QStringLiteral("shown.bmp")};
#ifndef Q_OS_WIN
    // QFile::link makes shortcuts on Windows: files of their own.
    QTest::newRow("links to files, not to folders or nothing")
        << bmp
        << QStringList{QStringLiteral("real.bmp"), QStringLiteral("link.bmp->real.bmp"),
                       QStringLiteral("dangling.bmp->missing.bmp"), QStringLiteral("sub/"),
                       QStringLiteral("dir.bmp->sub/")}
        << QStringList{QStringLiteral("link.bmp"), QStringLiteral("real.bmp")};
#endif
    QTest::newRow("several patterns") << "*.bmp; *.PNG;;"
                                      << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.png"),
                                                     QStringLiteral("c.jpg"), QStringLiteral("d.Png")}
                                      << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.png"),
                                                     QStringLiteral("d.Png")};
    QTest::newRow("question mark") << "h_?.bmp"
                                   << QStringList{QStringLiteral("h_1.bmp"), QStringLiteral("h_12.bmp"),
                                                  QStringLiteral("h_.bmp")}
                                   << QStringList{QStringLiteral("h_1.bmp")};
    QTest::newRow("empty pattern lists all files")
        << "" << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b"), QStringLiteral("sub/")}
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b")};
    QTest::newRow("empty folder") << bmp << QStringList{QStringLiteral("sub/")} << QStringList{};
    QTest::newRow("sorted without regard to case")
        << bmp << QStringList{QStringLiteral("b.bmp"),  QStringLiteral("a.bmp"),  QStringLiteral("C.bmp"),
                              QStringLiteral("A.bmp"),  QStringLiteral("_x.bmp"), QStringLiteral("9.bmp"),
                              QStringLiteral("10.bmp"), QStringLiteral("B.bmp")}
        << QStringList{QStringLiteral("10.bmp"), QStringLiteral("9.bmp"), QStringLiteral("_x.bmp"),
                       QStringLiteral("A.bmp"),  QStringLiteral("a.bmp"), QStringLiteral("B.bmp"),
                       QStringLiteral("b.bmp"),  QStringLiteral("C.bmp")};
    // Folded as QString::compare folds without regard to case: the Kelvin
    // sign after the k it folds to, ß after ss, a letter beyond the 16-bit
    // range by its folded form and before a full-width letter.
    QTest::newRow("sorted by folded letters beyond ASCII")
        << bmp
        << QStringList{QStringLiteral("Zebra.bmp"),
                       QStringLiteral("\u00e4rger.bmp"),
                       QStringLiteral("\u00c4rger.bmp"),
                       QStringLiteral("apple.bmp"),
                       QStringLiteral("\u00c9clair.bmp"),
                       QStringLiteral("\u00e9clair.bmp"),
                       QStringLiteral("\U00010400x.bmp"),
                       QStringLiteral("\U00010428a.bmp"),
                       QStringLiteral("\uff21.bmp"),
                       QStringLiteral("Stra\u00dfe.bmp"),
                       QStringLiteral("STRASSE.bmp"),
                       QStringLiteral("\u212a.bmp"),
                       QStringLiteral("k.bmp")}
        << QStringList{QStringLiteral("apple.bmp"),       QStringLiteral("k.bmp"),
                       QStringLiteral("\u212a.bmp"),      QStringLiteral("STRASSE.bmp"),
                       QStringLiteral("Stra\u00dfe.bmp"), QStringLiteral("Zebra.bmp"),
                       QStringLiteral("\u00c4rger.bmp"),  QStringLiteral("\u00e4rger.bmp"),
                       QStringLiteral("\u00c9clair.bmp"), QStringLiteral("\u00e9clair.bmp"),
                       QStringLiteral("\U00010428a.bmp"), QStringLiteral("\U00010400x.bmp"),
                       QStringLiteral("\uff21.bmp")};
}

void TestFileListBox::fileFilter()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, expected);
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("pics")));
    makeEntries(tempPath(QStringLiteral("pics")), entries);
#ifdef Q_OS_WIN
    // NTFS names ignore letter case as it folds them: a name made after
    // one that differs from it only so is that file, under the first name.
    const QStringList made = QDir(tempPath(QStringLiteral("pics"))).entryList(QDir::Files | QDir::Hidden);
    expected.removeIf([&made](const QString &name) { return !made.contains(name, Qt::CaseSensitive); });
#endif

    FileListBox box;
    box.setPattern(pattern);
    QCOMPARE(box.pattern(), pattern);
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    box.setPath(tempPath(QStringLiteral("pics")));
    QVERIFY(box.isLoading());
    QVERIFY(loaded.wait());
    QVERIFY(!box.isLoading());
    QCOMPARE(box.fileNames(), expected);
    QCOMPARE(box.model()->rowCount(), expected.size());
}

void TestFileListBox::fileClick()
{
    makeEntries(tempPath(),
                {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp"), QStringLiteral("d.txt")});
    FileListBox box;
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    QSignalSpy click(&box, &FileListBox::Click);
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY(box.hasFocus());
    // A view taking the focus with names in it makes the first one current,
    // unselected; read the folder again with the focus already in, so that
    // the first Down starts from no row whichever came first.
    box.refresh();
    QTRY_VERIFY(!box.isLoading());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    QCOMPARE(box.fileName(), QString());

    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(click.count(), 1);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));
    QTest::keyClick(&box, Qt::Key_Down);
    QCOMPARE(click.count(), 2);
    QCOMPARE(box.fileName(), QStringLiteral("b.bmp"));

    const QRect third = box.visualRect(box.model()->index(2, 0));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(click.count(), 3);
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));

    QVERIFY(box.selectFileName(QStringLiteral("a.bmp")));
    QCOMPARE(click.count(), 4);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));
    QVERIFY(!box.selectFileName(QStringLiteral("d.txt")));
    QCOMPARE(click.count(), 4);
    QCOMPARE(box.fileName(), QStringLiteral("a.bmp"));

    // A refill clears the selection without a Click.
    loaded.clear();
    box.refresh();
    QCOMPARE(box.fileName(), QString());
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileName(), QString());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    box.setPattern(QStringLiteral("*.txt"));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), QStringList{QStringLiteral("d.txt")});
    QCOMPARE(click.count(), 4);
}

void TestFileListBox::fileSuperseded()
{
    makeEntries(tempPath(), {QStringLiteral("old/"), QStringLiteral("old/stale.bmp"), QStringLiteral("new/"),
                             QStringLiteral("new/fresh.bmp")});
    FileListBox box;
    QTRY_VERIFY(!box.isLoading());
    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    QStringList shownWhenLoaded;
    connect(&box, &FileListBox::Loaded, this, [&] { shownWhenLoaded.append(box.fileNames().join(QLatin1Char(','))); });

    // Each read is queued before the first is back; only the last counts.
    box.setPath(tempPath(QStringLiteral("old")));
    box.setPath(tempPath(QStringLiteral("missing")));
    box.setPath(tempPath(QStringLiteral("new")));
    QTRY_VERIFY(!shownWhenLoaded.isEmpty());
    QCOMPARE(shownWhenLoaded, QStringList{QStringLiteral("fresh.bmp")});
    QCOMPARE(box.path(), QDir::toNativeSeparators(tempPath(QStringLiteral("new"))));
    QVERIFY(!box.isLoading());

    // Anything still on its way for the older folders is dropped.
    box.setPath(tempPath(QStringLiteral("new")));
    QTRY_COMPARE(shownWhenLoaded.size(), 2);
    QCOMPARE(shownWhenLoaded.last(), QStringLiteral("fresh.bmp"));
    QCOMPARE(failed.count(), 0);
}

void TestFileListBox::fileLoadFailed_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "nowhere"
                             << "it does not exist";
    QTest::newRow("a file") << "pics/a.bmp"
                            << "it is not a folder";
    QTest::newRow("vanished after listing") << "pics"
                                            << "it does not exist";
}

void TestFileListBox::fileLoadFailed()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    makeEntries(tempPath(), {QStringLiteral("pics/"), QStringLiteral("pics/a.bmp")});
    FileListBox box;
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    box.setPath(tempPath(QStringLiteral("pics")));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), QStringList{QStringLiteral("a.bmp")});
    QVERIFY(box.selectFileName(QStringLiteral("a.bmp")));
    if (QTest::currentDataTag() == QByteArray("vanished after listing"))
        QVERIFY(QDir(tempPath(QStringLiteral("pics"))).removeRecursively());

    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    QSignalSpy click(&box, &FileListBox::Click);
    loaded.clear();
    box.setPath(tempPath(target));
    QVERIFY(failed.wait());
    const QString message = failed.first().first().toString();
    QVERIFY2(message.contains(QDir::toNativeSeparators(tempPath(target))), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(box.fileNames(), QStringList());
    QCOMPARE(box.fileName(), QString());
    QVERIFY(!box.isLoading());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(click.count(), 0);
}

void TestFileListBox::fileHugeFolderKeepsWindowLive()
{
#ifdef Q_OS_WIN
    // Wine makes each new name cost a look through the whole folder, so a
    // hundred thousand take minutes to make; a tenth still takes the reader
    // long enough to see the window stay live.
    constexpr int kFiles = 10000;
#else
    constexpr int kFiles = 100000;
#endif
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("huge")));
    for (int i = 0; i < kFiles; ++i) {
        QFile file(
            tempPath(QStringLiteral("huge/"))
            + QStringLiteral("pic%1.%2").arg(i, 6, 10, QLatin1Char('0')).arg(QLatin1String(i % 2 ? "BMP" : "bmp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    fixture::writeFile(tempPath(QStringLiteral("huge/notes.txt")), {});

    FileListBox box;
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(!box.isLoading());

    // The largest gap between ticks of a 5 ms timer is how long the
    // window's thread was held up.
    QTimer ticker;
    ticker.setInterval(5);
    QElapsedTimer sinceTick;
    qint64 largestGap = 0;
    int ticks = 0;
    connect(&ticker, &QTimer::timeout, this, [&] {
        largestGap = std::max(largestGap, sinceTick.restart());
        ++ticks;
    });
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start();
    box.setPath(tempPath(QStringLiteral("huge")));
    // The folder is read elsewhere: setPath returns at once, and the
    // window's thread goes on serving its timer until the list arrives.
    QVERIFY(box.isLoading());
    QCOMPARE(loaded.count(), 0);
    int ticksWhileLoading = 0;
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (box.isLoading())
            ++ticksWhileLoading;
    });
    QTRY_COMPARE_WITH_TIMEOUT(loaded.count(), 1, 60000);
    QVERIFY(ticksWhileLoading > 0);
    // A few more ticks take in the view's layout and painting of the list.
    ticks = 0;
    QTRY_VERIFY(ticks >= 5);
    ticker.stop();

    QCOMPARE(box.fileNames().size(), kFiles);
    QCOMPARE(box.fileNames().first(), QStringLiteral("pic000000.bmp"));
    QCOMPARE(box.fileNames().last(), QStringLiteral("pic%1.BMP").arg(kFiles - 1, 6, 10, QLatin1Char('0')));
    qInfo("%d files listed in %lld ms; the window's thread was held up %lld ms at most", kFiles, total.elapsed(),
          largestGap);
    // How long it was held up is a figure for the benchmarks, not a test.
}

void TestFileListBox::fileKeysFromNothingSelected_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Down") << int(Qt::Key_Down) << "a.bmp";
    QTest::newRow("Up") << int(Qt::Key_Up) << "a.bmp";
    QTest::newRow("Home") << int(Qt::Key_Home) << "a.bmp";
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << "a.bmp";
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << "a.bmp";
    QTest::newRow("End") << int(Qt::Key_End) << "c.bmp";
}

void TestFileListBox::fileKeysFromNothingSelected()
{
    // The list is tabbed into after its names have come: the first key
    // selects from before the first row.
    QFETCH(int, key);
    QFETCH(QString, expected);
    makeEntries(tempPath(), {QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")});
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *box = new FileListBox(&window);
    box->setGeometry(0, 40, 300, 300);
    box->setPattern(QStringLiteral("*.bmp"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTRY_COMPARE(box->fileNames().size(), 3);
    QSignalSpy click(box, &FileListBox::Click);

    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->fileName(), QString());
    QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->fileName(), expected);
    QCOMPARE(click.count(), 1);
    // From there on the keys move as usual.
    QTest::keyClick(box, key == Qt::Key_End ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(box->fileName(), QStringLiteral("b.bmp"));
    QCOMPARE(click.count(), 2);
}

void TestFileListBox::fileReadAgain()
{
    makeEntries(tempPath(), {QStringLiteral("a.bmp"), QStringLiteral("c.bmp")});
    FileListBox box;
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(!box.isLoading());
    QVERIFY(box.selectFileName(QStringLiteral("c.bmp")));
    QSignalSpy click(&box, &FileListBox::Click);
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    makeEntries(tempPath(), {QStringLiteral("b.bmp")});

    // The names stay while the folder is read again; the one selected stays
    // selected after, without a Click.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_F5);
    QVERIFY(box.isLoading());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("c.bmp")}));
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c.bmp")}));
    QCOMPARE(box.fileName(), QStringLiteral("c.bmp"));
    QCOMPARE(box.currentIndex().row(), 2);
    QCOMPARE(click.count(), 0);

    // A selected file gone meanwhile leaves nothing selected.
    QVERIFY(QFile::remove(tempPath(QStringLiteral("c.bmp"))));
    box.readAgain();
    QVERIFY(loaded.wait());
    QCOMPARE(box.fileNames(), (QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")}));
    QCOMPARE(box.fileName(), QString());

    // A folder gone meanwhile empties the list and says why.
    QSignalSpy failed(&box, &FileListBox::LoadFailed);
    box.setPath(tempPath(QStringLiteral("sub")));
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("sub")));
    box.setPath(tempPath(QStringLiteral("sub")));
    QVERIFY(loaded.wait());
    QVERIFY(QDir(tempPath()).rmdir(QStringLiteral("sub")));
    box.readAgain();
    QVERIFY(failed.wait());
    QCOMPARE(box.fileNames(), QStringList());
}

void TestFileListBox::fileHugeFolderEndAndSelectionWhileLaidOut()
{
    // More names than the view lays out in one turn: End, pressed as the
    // names arrive, still reaches the last, and the name kept selected when
    // the folder is read again is scrolled into view once its row is laid out.
#ifdef Q_OS_WIN
    if (underWine())
        QSKIP("Wine makes each new name cost a look through the whole folder (10000 names take 13 s, the time "
              "grows as the square): the 120000 this needs, more than the view lays out in one turn, take it half "
              "an hour");
#endif
    constexpr int kFiles = 120000;
    QVERIFY(QDir(tempPath()).mkdir(QStringLiteral("huge")));
    const QString folder = tempPath(QStringLiteral("huge/"));
    for (int i = 0; i < kFiles; ++i) {
        QFile file(folder + QStringLiteral("pic%1.bmp").arg(i, 6, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString last = QStringLiteral("pic%1.bmp").arg(kFiles - 1, 6, 10, QLatin1Char('0'));

    FileListBox box;
    box.setPattern(QStringLiteral("*.bmp"));
    box.resize(300, 400);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY(!box.isLoading());
    box.setFocus();
    QString selectedOnArrival;
    const auto onLoaded = connect(&box, &FileListBox::Loaded, this, [&] {
        QVERIFY(box.selectFileName(QStringLiteral("pic000000.bmp")));
        QTest::keyClick(&box, Qt::Key_End);
        selectedOnArrival = box.fileName();
    });
    box.setPath(folder);
    QTRY_VERIFY_WITH_TIMEOUT(!box.isLoading(), 60000);
    disconnect(onLoaded);
    QCOMPARE(selectedOnArrival, last);
    QCOMPARE(box.fileNames().size(), kFiles);

    // Back at the top, then read again: the selection stays and comes back
    // into view.
    box.scrollToTop();
    QSignalSpy loaded(&box, &FileListBox::Loaded);
    box.readAgain();
    QVERIFY(loaded.wait(60000));
    QCOMPARE(box.fileName(), last);
    const QModelIndex index = box.model()->index(kFiles - 1, 0);
    QTRY_VERIFY(box.viewport()->rect().contains(box.visualRect(index)));
}

QTEST_MAIN(TestFileListBox)
#include "tst_filelistbox.moc"
