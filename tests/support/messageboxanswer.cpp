/*
 * Polls every 10 ms for a visible modal message box, notes its text and title, then sends it the
 * key.
 */
#include "messageboxanswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

MessageBoxAnswer::MessageBoxAnswer(Qt::Key key)
    : m_key(key)
{
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxAnswer::answerIfShown);
    m_poll.start(10);
}

void MessageBoxAnswer::answerIfShown()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Stopped first, so one object answers one box only.
    m_poll.stop();
    // Noted only: nothing here may return before the box is closed.
    m_seen = true;
    m_text = box->text();
    m_title = box->windowTitle();
    QTest::keyClick(box, m_key);
}
