#pragma once

#include "messagesink.h"

#include <QStringList>

// Keeps what the windows would have told the player, instead of showing it.
class RecordingSink : public vantori::MessageSink
{
public:
    void show(QWidget *, Kind kind, const QString &text) override
    {
        (kind == Kind::Warning ? warnings : notes).append(text);
    }

    bool ask(QWidget *, const QString &text) override
    {
        questions.append(text);
        return answer;
    }

    bool openFolder(const QString &path) override
    {
        opened.append(path);
        return true;
    }

    QStringList warnings;
    QStringList notes;
    QStringList questions;
    QStringList opened;
    bool answer = true;
};
