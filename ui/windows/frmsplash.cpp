#include "frmsplash.h"

#include "appinfo.h"
#include "artwork.h"
#include "framebox.h"
#include "taskbarhint.h"
#include "twips.h"
#include "twipslayout.h"
#include "windowevents.h"
#include "windowsetup.h"

#include <QLabel>
#include <QPushButton>

namespace vantori {

frmSplash::frmSplash()
    : QFrame(nullptr)
{
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar and no task-bar entry: nothing shows an icon, and the
    // program's own is set only after this window's first frame.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    KeepOutOfTaskBar(this);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setLineWidth(2);

    // The layout's positions are in the client area, inside the border.
    const int border = frameWidth();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setGeometry(border, border, TwipsToPixels(7380), TwipsToPixels(4245));
    setFixedSize(client->width() + 2 * border, client->height() + 2 * border);

    buildFrame(client);
    Command2 = MakeButton(client, QStringLiteral("Command2"), tr("Exit"), 5400, 2520, 1215, 495);
    Command1 = MakeButton(client, QStringLiteral("Command1"), tr("Proceed"), 5400, 1440, 1215, 495);
    // The buttons lie on the window, drawn above the frame.
    Command2->raise();
    Command1->raise();
    SetFocusChain({Command1, Command2});

    setAccessibleName(tr("Vantori"));
    imgLogo->setAccessibleName(tr("Vantori logo"));
    for (QPushButton *button : {Command1, Command2})
        button->setAccessibleName(button->text());

    connect(Command1, &QPushButton::clicked, this, &frmSplash::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSplash::Command2_Click);
    // The splash window is shown once only.
    OnFirstShow(this, [this] { Command1->setFocus(Qt::OtherFocusReason); });
    OnCloseRequest(this, [this] { Command2_Click(); });
}

void frmSplash::buildFrame(QWidget *client)
{
    Frame1 = new FrameBox(client);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceInTwips(Frame1, 150, 60, 7080, 4050);

    Label2 = makeLabel(Frame1, QStringLiteral("Label2"), WebAddress(), 4560, 3720, 2415, 255);
    Label1 = makeLabel(Frame1, QStringLiteral("Label1"), tr("Contact: %1").arg(ContactAddress()), 4560, 3480, 2295,
                       255);

    imgLogo = makeLabel(Frame1, QStringLiteral("imgLogo"), QString(), 120, 240, 4335, 3705);
    // Stretched to fill the image control; the picture is drawn at that
    // size already, so nothing is scaled while the program starts.
    imgLogo->setPixmap(SplashLogoPicture());
    imgLogo->setScaledContents(true);

    lblVersion = makeLabel(Frame1, QStringLiteral("lblVersion"), tr("Beta Test Version"), 4560, 600, 2025, 285);
    lblVersion->setFont(NamedFont(kNewsGothicFont, 12, true));
    lblPlatform = makeLabel(Frame1, QStringLiteral("lblPlatform"), tr("Windows 9x"), 4560, 240, 1830, 360);
    lblPlatform->setFont(NamedFont(kNewsGothicFont, 15.75, true));
    // Right-aligned labels that size themselves to their text from where
    // they stand.
    for (QLabel *label : {lblVersion, lblPlatform}) {
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->adjustSize();
    }
    // The contact lines keep the design's size unless their text needs more.
    for (QLabel *label : {Label1, Label2})
        label->resize(label->size().expandedTo(label->sizeHint()));
    keepInsideFrame({lblPlatform, lblVersion});
    keepInsideFrame({Label1, Label2});
}

// The places were laid out for the design's fonts; a wider one (a system
// without them, a translation) can carry a line past the frame's border.
// The lines of a group then move left together, as far as they must, and
// stay aligned with each other.
void frmSplash::keepInsideFrame(const QList<QLabel *> &lines) const
{
    const QRect inside = Frame1->insideRect();
    int over = 0;
    for (const QLabel *line : lines)
        over = qMax(over, line->geometry().right() - inside.right());
    for (QLabel *line : lines)
        line->move(qMax(inside.left(), line->x() - over), line->y());
}

QLabel *frmSplash::makeLabel(QWidget *parent, const QString &name, const QString &text, int left, int top, int width,
                             int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    PlaceInTwips(label, left, top, width, height);
    return label;
}

void frmSplash::Command1_Click()
{
    emit proceedRequested();
}

void frmSplash::Command2_Click()
{
    emit exitRequested();
}

} // namespace vantori
