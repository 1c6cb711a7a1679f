#pragma once

#include "foundinstall.h"
#include "programfolders.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace vantori {

class MessageSink;

// With no base folder saved, the games found on the disks are offered
// before a change of the crosshair: one as a yes/no question, several as a
// choice among them. The one chosen is saved as the base folder.
class FoundInstallChooser
{
    Q_DECLARE_TR_FUNCTIONS(vantori::Form1)

public:
    FoundInstallChooser(const ProgramFolders &folders, MessageSink *messages);

    // The installations the game search found, the likeliest first.
    void setFound(const FoundInstalls &installs) { m_found = installs; }

    // When `baseFolder` is empty and games were found, asks over `window`
    // which one to use and saves it: the base folder saved, or empty when
    // none was chosen or the save failed (which is told).
    QString offer(QWidget *window, const QString &baseFolder);

private:
    QString choose(QWidget *window);

    ProgramFolders m_folders;
    MessageSink *m_messages;
    FoundInstalls m_found;
};

} // namespace vantori
