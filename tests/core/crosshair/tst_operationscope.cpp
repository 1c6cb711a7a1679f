/*
 * Checks when an operation on a base folder may begin, and what a refusal reports. Each row of the
 * table sets whether the base folder exists and whether the operation's own check passed. The test
 * builds those folders afresh, hands the check's result to begin(), and compares the result and
 * the traces left on disk.
 */
#include "crosshair.h"
#include "fixture.h"
#include "operationscope.h"
#include "paths.h"
#include "programfolders.h"
#include "result.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vantori;

// The test table stores and fetches its cells by meta type, so Fault needs one to be a column.
Q_DECLARE_METATYPE(vantori::Fault)

class TestOperationScope : public QObject
{
    Q_OBJECT

private slots:
    void beginsOnlyWhenBaseFolderAndOperationAllow_data();
    void beginsOnlyWhenBaseFolderAndOperationAllow();
};

void TestOperationScope::beginsOnlyWhenBaseFolderAndOperationAllow_data()
{
    QTest::addColumn<bool>("baseExists");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Fault>("fault");

    QTest::newRow("both allow") << true << true << QString() << Fault::None;
    // The text must match the one the test passes to begin() when ready is false.
    QTest::newRow("operation refuses") << true << false << QStringLiteral("not ready") << Fault::None;
    // The base folder's refusal comes first, whatever the operation says:
    // a fault for each program to word, about the base folder.
    QTest::newRow("base folder missing") << false << true << QString() << Fault::BaseFolderMissing;
    // begin() is handed "not ready" here, yet the message expected is empty: the fault replaces
    // the operation's refusal and is not added to it.
    QTest::newRow("both refuse") << false << false << QString() << Fault::BaseFolderMissing;
}

void TestOperationScope::beginsOnlyWhenBaseFolderAndOperationAllow()
{
    QFETCH(bool, baseExists);
    QFETCH(bool, ready);
    QFETCH(QString, message);
    QFETCH(Fault, fault);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.path() + QStringLiteral("/base");
    // Only named here, not made, so that finding it after begin() shows that begin() made it.
    const QString data = dir.path() + QStringLiteral("/data");
    const ProgramFolders folders{dir.path() + QStringLiteral("/program"), dir.path() + QStringLiteral("/settings"),
                                 data};
    if (baseExists) {
        QVERIFY(QDir().mkpath(base));
        fixture::writeFile(CrosshairFile(base), fixture::pattern('o', 100));
    }

    OperationScope scope(base, folders);
    const Result begun = scope.begin(ready ? Result::success() : Result::failure(QStringLiteral("not ready")));

    // Success needs both empty: "operation refuses" has a message but no fault, "base folder
    // missing" a fault but no message, and both expect ok to be false.
    QCOMPARE(begun.ok, message.isEmpty() && fault == Fault::None);
    QCOMPARE(begun.message, message);
    QCOMPARE(begun.fault, fault);
    // The subject goes with the fault: "operation refuses" has no fault, so it names no folder
    // even though the base folder exists.
    QCOMPARE(begun.subject, fault == Fault::None ? QString() : base);
    // A refused operation makes nothing, not even the data folder the kept
    // copies go in.
    QCOMPARE(QFileInfo::exists(data), begun.ok);
    if (begun.ok) {
        QCOMPARE(scope.installed().size(), 1);
        QCOMPARE(scope.installed().first().path, CrosshairFile(base));
        QVERIFY(scope.installed().first().present);
    }
}

QTEST_GUILESS_MAIN(TestOperationScope)
#include "tst_operationscope.moc"
