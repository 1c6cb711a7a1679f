#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next message box a test makes the program show, from inside
// the box's own event loop: it notes what the box shows and presses `key`
// on it, whatever it shows. The test compares what was noted once the box
// is closed and the call that showed it has returned: an assertion made
// inside the callback would return from it before the key press, and leave
// the box open until ctest's time limit.
class MessageBoxAnswer : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxAnswer(Qt::Key key = Qt::Key_Return);

    bool seen() const { return m_seen; }
    QString text() const { return m_text; }
    QString title() const { return m_title; }

private:
    void answerIfShown();

    Qt::Key m_key;
    QTimer m_poll;
    bool m_seen = false;
    QString m_text;
    QString m_title;
};
