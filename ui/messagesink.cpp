/*
 * Puts messages and questions to the player in modal dialogs titled with the application's display
 * name, and turns the answer into a plain return value. The dialog calls return only once the
 * player has closed the dialog; opening a folder just hands its path to the desktop.
 */
#include "messagesink.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace vantori {

void DialogMessageSink::show(QWidget *parent, Kind kind, const QString &text)
{
    const QString title = QGuiApplication::applicationDisplayName();
    if (kind == Kind::Warning)
        QMessageBox::warning(parent, title, text);
    else
        QMessageBox::information(parent, title, text);
}

bool DialogMessageSink::ask(QWidget *parent, const QString &text)
{
    // Enter answers Yes; closing the box with Escape counts as No.
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool DialogMessageSink::askNoByDefault(QWidget *parent, const QString &text)
{
    // Here Enter answers No, so a yes takes a deliberate choice.
    return QMessageBox::question(parent, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

int DialogMessageSink::choose(QWidget *parent, const QString &text, const QStringList &options)
{
    // A list rather than a drop-down: every option is seen at once, the
    // first one selected.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QGuiApplication::applicationDisplayName());
    dialog.setLabelText(text);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(options);
    dialog.setTextValue(options.value(0));
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The choice is matched by its text, so of two equal options the first one's index is
    // returned; an empty list gives -1, as cancelling does.
    return static_cast<int>(options.indexOf(dialog.textValue()));
}

bool DialogMessageSink::openFolder(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vantori
