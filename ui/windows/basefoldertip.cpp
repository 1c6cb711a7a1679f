/*
 * Answers a widget's tool tip event with text worked out at that moment. The constructor puts an
 * event filter on the widget; when a tip is due, the filter calls the stored function for the
 * current folder and describe() checks that folder on disk. The widget is also the parent, so the
 * two go together.
 */
#include "basefoldertip.h"

#include "gamesearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace vantori {

BaseFolderTip::BaseFolderTip(QWidget *widget, std::function<QString()> baseFolder)
    : QObject(widget)
    , m_widget(widget)
    , m_baseFolder(std::move(baseFolder))
{
    widget->installEventFilter(this);
}

QString BaseFolderTip::describe(const QString &baseFolder)
{
    // A setting of blanks only counts as none, so it is not looked up as a folder.
    if (baseFolder.trimmed().isEmpty())
        return QCoreApplication::translate("BaseFolderTip", "No base folder is set.");
    const QString folder = QDir::toNativeSeparators(baseFolder);
    switch (KindOfBaseFolder(baseFolder)) {
    case BaseFolderKind::WithGame:
        return QCoreApplication::translate("BaseFolderTip", "Base folder: %1\nThe game is here (Tribes.exe beside it).")
            .arg(folder);
    case BaseFolderKind::WithoutGame:
        return QCoreApplication::translate("BaseFolderTip", "Base folder: %1\nThere is no Tribes.exe beside it.")
            .arg(folder);
    // Leaves the switch for the final return, which also serves a value without a case.
    case BaseFolderKind::Missing:
        break;
    }
    return QCoreApplication::translate("BaseFolderTip", "Base folder: %1\nThis folder does not exist.").arg(folder);
}

bool BaseFolderTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_widget && event->type() == QEvent::ToolTip) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a ToolTip event is a QHelpEvent
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), describe(m_baseFolder()), m_widget);
        // Returning true ends the event here, so the widget's own tool tip handling does not run.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vantori
