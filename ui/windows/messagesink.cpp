#include "messagesink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace vantori {

namespace {

// A dialog is centred over its parent's window; a hidden window (the main
// window behind the splash at start-up) has no place on the screen, so the
// dialog goes over the window the player sees instead.
QWidget *ShownParent(QWidget *parent)
{
    if (parent && parent->window()->isVisible())
        return parent;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            return window;
    }
    return parent;
}

} // namespace

void DialogMessageSink::show(QWidget *requested, Kind kind, const QString &text)
{
    QWidget *parent = ShownParent(requested);
    const QString title = QGuiApplication::applicationDisplayName();
    if (kind == Kind::Warning)
        QMessageBox::warning(parent, title, text);
    else
        QMessageBox::information(parent, title, text);
}

bool DialogMessageSink::ask(QWidget *parent, const QString &text)
{
    return QMessageBox::question(ShownParent(parent), QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool DialogMessageSink::askNoByDefault(QWidget *parent, const QString &text)
{
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

int DialogMessageSink::choose(QWidget *parent, const QString &text, const QStringList &options)
{
    // A list rather than a drop-down: every option is seen at once, the
    // first one selected.
    QInputDialog dialog(ShownParent(parent));
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog.setLabelText(text);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(options);
    dialog.setTextValue(options.value(0));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    return static_cast<int>(options.indexOf(dialog.textValue()));
}

bool DialogMessageSink::openFolder(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vantori
