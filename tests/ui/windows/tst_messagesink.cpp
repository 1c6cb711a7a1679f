#include "messageboxanswer.h"
#include "messagesink.h"

#include <QApplication>
#include <QTest>

using namespace vantori;

// The running program's questions: what a plain Enter answers.
class TestMessageSink : public QObject
{
    Q_OBJECT

private slots:
    void enterGivesTheDefaultAnswer_data();
    void enterGivesTheDefaultAnswer();
};

void TestMessageSink::enterGivesTheDefaultAnswer_data()
{
    QTest::addColumn<bool>("noByDefault");
    QTest::addColumn<bool>("answer");
    QTest::newRow("a question") << false << true;
    QTest::newRow("a question whose default is No") << true << false;
}

void TestMessageSink::enterGivesTheDefaultAnswer()
{
    QFETCH(bool, noByDefault);
    QFETCH(bool, answer);
    QApplication::setApplicationDisplayName(QStringLiteral("Vantori"));
    // Presses Enter in the box once it is up; what it showed is compared
    // once it is closed.
    const MessageBoxAnswer enter(Qt::Key_Return);

    QWidget parent;
    DialogMessageSink sink;
    const QString question = QStringLiteral("Install it anyway?");
    const bool given = noByDefault ? sink.askNoByDefault(&parent, question) : sink.ask(&parent, question);
    QVERIFY(enter.seen());
    QCOMPARE(enter.text(), question);
    QCOMPARE(enter.title(), QStringLiteral("Vantori"));
    QCOMPARE(given, answer);
}

QTEST_MAIN(TestMessageSink)
#include "tst_messagesink.moc"
