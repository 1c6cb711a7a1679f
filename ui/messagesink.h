#pragma once

#include <QString>

class QWidget;

namespace vantori {

// Every message a window shows goes through one sink, so that tests can
// watch what the player would be told without a dialog blocking them.
class MessageSink
{
public:
    enum class Kind { Information, Warning };

    virtual ~MessageSink() = default;
    virtual void show(QWidget *parent, Kind kind, const QString &text) = 0;
    // A yes/no question; true for yes.
    virtual bool ask(QWidget *parent, const QString &text) = 0;
};

// The sink of the running program: message boxes.
class DialogMessageSink : public MessageSink
{
public:
    void show(QWidget *parent, Kind kind, const QString &text) override;
    bool ask(QWidget *parent, const QString &text) override;
};

} // namespace vantori
