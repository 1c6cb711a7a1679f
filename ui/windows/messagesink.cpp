#include "messagesink.h"

#include "titlebarhint.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputDialog>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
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

// Once a box is gone a window manager may give the keyboard to no window
// (openbox does, over a window kept out of the task bar); the window the
// box was over takes it back, so that its keys work without a click.
void GiveKeyboardBack(QWidget *parent)
{
    QWidget *window = parent ? parent->window() : nullptr;
    if (window && window->isVisible() && !QApplication::activeModalWidget())
        window->activateWindow();
}

// A list as wide as its longest entry (a Steam library's path runs long),
// as far as the screen allows.
void WidenToShowAll(QListView *list)
{
    if (!list)
        return;
    const int frame = 2 * list->frameWidth();
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    int wanted = list->sizeHintForColumn(0) + frame + scrollBar + 8;
    if (const QScreen *screen = list->screen())
        wanted = qMin(wanted, screen->availableGeometry().width() * 9 / 10);
    list->setMinimumWidth(qMax(list->minimumWidth(), wanted));
}

// A message box's title bar has its caption and a close box, nothing more.
int ShowMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                   QMessageBox::StandardButton byDefault)
{
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons, parent);
    box.setDefaultButton(byDefault);
    KeepTitleBarPlain(&box, TitleBarBoxes::CloseOnly);
    const int answer = box.exec();
    GiveKeyboardBack(parent);
    return answer;
}

} // namespace

void DialogMessageSink::show(QWidget *requested, Kind kind, const QString &text)
{
    ShowMessageBox(ShownParent(requested), kind == Kind::Warning ? QMessageBox::Warning : QMessageBox::Information,
                   text, QMessageBox::Ok, QMessageBox::Ok);
}

bool DialogMessageSink::ask(QWidget *parent, const QString &text)
{
    return ShowMessageBox(ShownParent(parent), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool DialogMessageSink::askNoByDefault(QWidget *parent, const QString &text)
{
    return ShowMessageBox(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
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
    KeepTitleBarPlain(&dialog, TitleBarBoxes::CloseOnly);
    WidenToShowAll(dialog.findChild<QListView *>());
    const int result = dialog.exec();
    GiveKeyboardBack(dialog.parentWidget());
    if (result != QDialog::Accepted)
        return -1;
    return static_cast<int>(options.indexOf(dialog.textValue()));
}

bool DialogMessageSink::openFolder(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vantori
