#include "windowsetup.h"

#include "commandbutton.h"
#include "focusmark.h"
#include "titlebarhint.h"
#include "twipslayout.h"
#include "windowevents.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace vantori {

QFont NamedFont(const QString &family, qreal points, bool bold)
{
    // QFont would keep an unknown family name and let the font matcher pick
    // anything; naming the default family keeps every window alike. The
    // font database is asked whether the family is installed: matching the
    // name instead would load a font engine for each family named, some
    // 3 M instructions apiece before the splash shows.
    QString use = QApplication::font().family();
    if (!QFontDatabase::styles(family).isEmpty()) {
        // Installed: under the database's own spelling of the name.
        const QStringList families = QFontDatabase::families();
        const auto found = std::find_if(families.begin(), families.end(), [&](const QString &name) {
            return name.compare(family, Qt::CaseInsensitive) == 0;
        });
        use = found != families.end() ? *found : family;
    }
    QFont font(use);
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
    new FocusMark(box);
    PlaceInTwips(box, left, top, width, height);
}

void SetFocusChain(const QList<QWidget *> &order)
{
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void UseTitleOnlyFrame(QWidget *window)
{
    // Without the fixed-size hint Windows gives the window a sizing border.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    KeepTitleBarPlain(window, TitleBarBoxes::None);
}

namespace {

void MoveFrameToScreenCentre(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

// Until the window is first shown its frame is unknown, so the first move
// centres the client area alone; on Windows the frame is known once the
// window exists on the system, by its first show, and the window is moved
// again then, before it is on screen, by half its title bar.
void CentreOnScreen(QWidget *window)
{
    MoveFrameToScreenCentre(window);
    OnFirstShow(window, [window] { MoveFrameToScreenCentre(window); });
}

} // namespace vantori
