/*
 * Drives the modal questions of DialogMessageSink with synthetic key presses and checks the
 * answers that come back. Each sink call blocks until its dialog closes, so whatever presses the
 * keys is set up before the call and acts while the dialog is open. Results gathered during that
 * time are compared only after the call returns.
 */
#include "messageboxanswer.h"
#include "messagesink.h"

#include <QApplication>
#include <QInputDialog>
#include <QListView>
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
    void choiceListShowsEveryEntryWhole();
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
    // Blocks until the box is closed; `enter` has to exist by now, or nothing would press the key.
    const bool given = noByDefault ? sink.askNoByDefault(&parent, question) : sink.ask(&parent, question);
    QVERIFY(enter.seen());
    QCOMPARE(enter.text(), question);
    QCOMPARE(enter.title(), QStringLiteral("Vantori"));
    QCOMPARE(given, answer);
}

// The install choice: a long entry (a Steam library's game folder) is not
// cut by the list.
void TestMessageSink::choiceListShowsEveryEntryWhole()
{
    const QStringList options{
        QStringLiteral("C:\\Dynamix\\Tribes\\base"),
        QStringLiteral("Steam (Tribes) - /home/player/.local/share/Steam/steamapps/common/Tribes/base"),
    };
    // Stays -1 if no dialog was ever inspected and becomes -2 if it held no list, so only a
    // measured list with nothing cut gives 0.
    int cut = -1;
    QTimer pick;
    connect(&pick, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        // Ticks that come before the dialog is visible are skipped, and the next one tries again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before the keys are sent, so that a later tick cannot measure and press again.
        pick.stop();
        auto *list = dialog->findChild<QListView *>();
        cut = 0;
        for (int row = 0; list && row < list->model()->rowCount(); ++row) {
            const QRect item = list->visualRect(list->model()->index(row, 0));
            const int needed = list->fontMetrics().horizontalAdvance(options.at(row));
            // The text's full width is counted from the item's left edge: at left 0, a 500 pixel
            // entry in a 480 pixel viewport counts as cut.
            if (item.left() + needed > list->viewport()->width())
                ++cut;
        }
        if (!list)
            cut = -2;
        // Down moves from the first entry to the second, so the expected index 1 also shows that
        // the selection, not just the default, is returned.
        QTest::keyClick(list ? static_cast<QWidget *>(list) : dialog, Qt::Key_Down);
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    pick.start(10);

    QWidget parent;
    DialogMessageSink sink;
    const int chosen = sink.choose(&parent, QStringLiteral("Install where?"), options);
    QCOMPARE(cut, 0);
    QCOMPARE(chosen, 1);
}

QTEST_MAIN(TestMessageSink)
#include "tst_messagesink.moc"
