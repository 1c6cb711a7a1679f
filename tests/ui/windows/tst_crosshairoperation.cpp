// The window's runner of crosshair changes: the files a change let go of
// are freed once the result has been handed over, off the window's thread.
#include "crosshairoperation.h"
#include "fixture.h"
#include "heldfiles.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace vantori;

class TestCrosshairOperation : public QObject
{
    Q_OBJECT

private slots:
    void heldFilesGoAfterTheResult();
};

void TestCrosshairOperation::heldFilesGoAfterTheResult()
{
#ifndef Q_OS_LINUX
    QSKIP("read from /proc");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Canonical because /proc names an open file by its resolved path: a temporary folder reached
    // through a symbolic link would not match.
    const QString replaced = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/h_reticle.bmp");
    fixture::writeFile(replaced, fixture::pattern('a', 5000));
    CrosshairOperation operation;
    QVERIFY(operation.start([replaced] {
        CrosshairChange change;
        change.held = std::make_shared<HeldFiles>();
        // Held before the removal: afterwards the name leads to no file.
        change.held->hold(replaced);
        QFile::remove(replaced);
        return ResultOf<CrosshairChange>::success(change);
    }));
    // -1 marks a handler that did not run, apart from 0 for a file already freed.
    int heldAtTheResult = -1;
    // Counted inside the signal, as a later count could find the file already freed.
    connect(&operation, &CrosshairOperation::finished, this,
            [&] { heldAtTheResult = fixture::heldDeletedFiles(replaced); });
    QSignalSpy finished(&operation, &CrosshairOperation::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(heldAtTheResult, 1);
    QVERIFY(!operation.result().value.held);
    // Retried, because the freeing happens on another thread and may end after the result is read.
    QTRY_COMPARE(fixture::heldDeletedFiles(replaced), 0);
#endif
}

QTEST_GUILESS_MAIN(TestCrosshairOperation)
#include "tst_crosshairoperation.moc"
