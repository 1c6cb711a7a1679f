#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace vantori {

// Every message a window shows, and every hand-over to the desktop, goes
// through one sink, so that tests can watch what the player would be told
// without a dialog blocking them or a file manager opening.
class MessageSink
{
public:
    enum class Kind { Information, Warning };

    virtual ~MessageSink() = default;
    virtual void show(QWidget *parent, Kind kind, const QString &text) = 0;
    // A yes/no question; true for yes.
    virtual bool ask(QWidget *parent, const QString &text) = 0;
    // The same for a step the player rarely means to take: No is the answer
    // a plain Enter gives.
    virtual bool askNoByDefault(QWidget *parent, const QString &text) = 0;
    // A choice of one among `options`: the index of the one chosen, or -1
    // when the player chose none.
    virtual int choose(QWidget *parent, const QString &text, const QStringList &options) = 0;
    // Opens a folder in the desktop's file manager; false when it could not.
    virtual bool openFolder(const QString &path) = 0;

    // What every window says most: a warning, or a plain note.
    void warn(QWidget *parent, const QString &text) { show(parent, Kind::Warning, text); }
    void tell(QWidget *parent, const QString &text) { show(parent, Kind::Information, text); }
};

// The sink of the running program: message boxes titled with the
// application's display name.
class DialogMessageSink : public MessageSink
{
public:
    void show(QWidget *parent, Kind kind, const QString &text) override;
    bool ask(QWidget *parent, const QString &text) override;
    bool askNoByDefault(QWidget *parent, const QString &text) override;
    int choose(QWidget *parent, const QString &text, const QStringList &options) override;
    bool openFolder(const QString &path) override;
};

} // namespace vantori
