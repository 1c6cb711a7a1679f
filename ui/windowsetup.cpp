#include "windowsetup.h"

#include "commandbutton.h"
#include "twipslayout.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace vantori {

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height)
{
    auto *button = new CommandButton(caption, parent);
    button->setObjectName(name);
    // Outside a dialog no button is the default one; auto-default only makes
    // a focused button take Enter as well as Space.
    button->setAutoDefault(true);
    button->setDefault(false);
    PlaceInTwips(button, left, top, width, height);
    return button;
}

void UseTitleOnlyFrame(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void CentreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace vantori
