#pragma once

#include "programfolders.h"

#include <QImage>
#include <QList>
#include <QMenu>

#include <functional>

namespace vantori {

// "Restore": every kept copy of the base folder in effect, newest first,
// listed each time the menu opens. Each entry's small picture is decoded
// off the window's thread and set when ready; pictures decoded for an
// earlier opening are dropped.
class RestoreMenu : public QMenu
{
    Q_OBJECT

public:
    using BaseFolder = std::function<QString()>;

    RestoreMenu(const ProgramFolders &folders, BaseFolder baseFolder, QWidget *parent);

signals:
    // An entry was picked: the kept copy's file name.
    void restoreRequested(const QString &keptName);
    // Every picture of the entries listed last has been set.
    void iconsSet();

private:
    void fill();

    ProgramFolders m_folders;
    BaseFolder m_baseFolder;
    quint64 m_filled = 0; // how many times the menu has been listed
};

} // namespace vantori
