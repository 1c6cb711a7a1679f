#include "foundinstallchooser.h"

#include "messagesink.h"
#include "startupfile.h"

#include <QDir>
#include <QStringList>

namespace vantori {

FoundInstallChooser::FoundInstallChooser(const ProgramFolders &folders, MessageSink *messages)
    : m_folders(folders)
    , m_messages(messages)
{}

// Declined, the change goes on to say that no base folder is set.
QString FoundInstallChooser::offer(QWidget *window, const QString &baseFolder)
{
    if (!baseFolder.isEmpty() || m_found.isEmpty())
        return {};
    const QString chosen = choose(window);
    if (chosen.isEmpty())
        return {};
    // Saved in the system's form, as the options window shows and saves it.
    const ResultOf<QString> saved = SaveBaseFolder(QDir::toNativeSeparators(chosen), m_folders);
    if (!saved.ok) {
        m_messages->warn(window, saved.message);
        return {};
    }
    return saved.value;
}

// The base folder the player picks among those found; empty for none.
QString FoundInstallChooser::choose(QWidget *window)
{
    if (m_found.size() == 1) {
        const QString found = m_found.first().baseFolder;
        const bool use = m_messages->ask(window,
                                         tr("Tribes was found in %1: use it?").arg(QDir::toNativeSeparators(found)));
        return use ? found : QString();
    }
    QStringList offers;
    for (const FoundInstall &install : std::as_const(m_found))
        offers << FoundInstallOffer(install);
    const int chosen = m_messages->choose(
        window,
        tr("Tribes was found in %n places. Which one should be used as its base folder?", nullptr, int(m_found.size())),
        offers);
    return chosen >= 0 && chosen < m_found.size() ? m_found.at(chosen).baseFolder : QString();
}

} // namespace vantori
