#pragma once

#include "messagesink.h"

namespace bench {

// Counts the messages the windows would show, keeps the last one and
// answers every question with no: a message box would stop the clock.
class CountingSink : public vantori::MessageSink
{
public:
    void show(QWidget *, Kind, const QString &text) override
    {
        ++messages;
        last = text;
    }
    bool ask(QWidget *, const QString &) override { return false; }
    bool askNoByDefault(QWidget *, const QString &) override { return false; }
    int choose(QWidget *, const QString &, const QStringList &) override { return -1; }
    bool openFolder(const QString &) override { return false; }

    int messages = 0;
    QString last;
};

} // namespace bench
