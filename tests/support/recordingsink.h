#pragma once

#include "messagesink.h"

#include <QStringList>

#include <functional>

// Keeps what the windows would have told the player, instead of showing it.
class RecordingSink : public vantori::MessageSink
{
public:
    void show(QWidget *, Kind kind, const QString &text) override
    {
        (kind == Kind::Warning ? warnings : notes).append(text);
        if (whileShown)
            whileShown();
    }

    bool ask(QWidget *, const QString &text) override
    {
        questions.append(text);
        if (whileShown)
            whileShown();
        return answer;
    }

    bool askNoByDefault(QWidget *, const QString &text) override
    {
        questionsNoByDefault.append(text);
        if (whileShown)
            whileShown();
        return answer;
    }

    int choose(QWidget *, const QString &text, const QStringList &options) override
    {
        choices.append({text, options});
        return chosen;
    }

    bool openFolder(const QString &path) override
    {
        opened.append(path);
        return true;
    }

    QStringList warnings;
    QStringList notes;
    QStringList questions;
    QStringList questionsNoByDefault;
    QStringList opened;
    bool answer = true; // to every question
    // Run as each message is told or question asked, as if the player saw
    // it in a box.
    std::function<void()> whileShown;

    // Each choice offered: the question and its options.
    struct Choice
    {
        QString text;
        QStringList options;
    };
    QList<Choice> choices;
    int chosen = 0; // the answer to every choice; -1 chooses none
};
