#include "messagesink.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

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
    QString text;
    // Presses Enter in the box once it is up, from inside its own loop.
    QTimer press;
    connect(&press, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        press.stop();
        text = box->text();
        QCOMPARE(box->windowTitle(), QStringLiteral("Vantori"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    press.start(10);

    QWidget parent;
    DialogMessageSink sink;
    const QString question = QStringLiteral("Install it anyway?");
    const bool given = noByDefault ? sink.askNoByDefault(&parent, question) : sink.ask(&parent, question);
    QCOMPARE(text, question);
    QCOMPARE(given, answer);
}

QTEST_MAIN(TestMessageSink)
#include "tst_messagesink.moc"
