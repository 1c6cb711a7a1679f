#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Windows finds the user's own folders (Pictures, AppData) through the
// registry's "User Shell Folders", where a player who moved one has it
// recorded; a program started meanwhile finds them where this puts them.
// Each value is put back as it was, type and all, when this ends. There is
// no environment variable for it, as HOME and XDG_* are on Linux.
class UserShellFolders
{
public:
    UserShellFolders() = default;
    UserShellFolders(const UserShellFolders &) = delete;
    UserShellFolders &operator=(const UserShellFolders &) = delete;
    ~UserShellFolders();

    // Moves the folder the registry names `name` ("My Pictures", "Local
    // AppData", "AppData") to `folder`; false when it cannot be written.
    bool move(const QString &name, const QString &folder);

private:
    struct Saved
    {
        QString name;
        bool existed = false;
        unsigned long type = 0;
        QByteArray data;
    };
    QList<Saved> m_saved;
};
