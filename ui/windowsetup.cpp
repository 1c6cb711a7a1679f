#include "windowsetup.h"

#include "commandbutton.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "drives.h"
#include "messagesink.h"
#include "twipslayout.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace vantori {

QFont NamedFont(const QString &family, qreal points, bool bold)
{
    // QFont would keep an unknown family name and let the font matcher pick
    // anything; naming the default family keeps every window alike. The
    // matcher is asked rather than the list of every installed family,
    // which costs some 8 ms at start-up to build.
    QFont font(family);
    const QString matched = QFontInfo(font).family();
    font.setFamily(matched.compare(family, Qt::CaseInsensitive) == 0 ? matched : QApplication::font().family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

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

QLabel *MakePictureBox(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *box = new QLabel(parent);
    SetUpPictureBox(box, name, left, top, width, height);
    return box;
}

void SetUpPictureBox(QLabel *box, const QString &name, int left, int top, int width, int height)
{
    box->setObjectName(name);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setFocusPolicy(Qt::StrongFocus);
    PlaceInTwips(box, left, top, width, height);
}

void SetFocusChain(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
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

void FollowDrive(DriveListBox *drives, DirListBox *folders, MessageSink *messages, QWidget *window)
{
    QString error;
    if (folders->setDrive(drives->drive(), &error))
        return;
    messages->warn(window, error);
    drives->setDriveQuietly(DriveOf(folders->path()));
}

} // namespace vantori
