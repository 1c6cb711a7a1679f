/*
 * Lets the user find a bitmap through drive, folder and file lists, previews it and installs it as
 * the crosshair. A change of drive goes to the folder list, a change of folder to the file list,
 * and a click on a file loads the preview. The base folder for installs is held in a hidden line
 * edit, which exists from construction, while the other controls are made at the first show. Moves
 * between windows and the end of the program go through WindowFlow, and failures are reported
 * through warn().
 */
#include "form1.h"

#include "artwork.h"
#include "crosshair.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "form2.h"
#include "frmsplash.h"
#include "messagesink.h"
#include "previewloader.h"
#include "programfolders.h"
#include "startupfile.h"
#include "twips.h"
#include "twipslayout.h"
#include "windowflow.h"
#include "windowsetup.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace vantori {

namespace {

const QString kWindowFont = QStringLiteral("Geodet Display SSi");
const QString kListFont = QStringLiteral("MS Sans Serif");

} // namespace

Form1::Form1(WindowFlow *flow)
    : QWidget(nullptr)
    , m_flow(flow)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantori"));
    setWindowIcon(ProgramIcon());
    UseTitleOnlyFrame(this);
    SetClientSizeInTwips(this, 10425, 5040);
    setFont(NamedFont(kWindowFont, 9));

    // The base folder is held from start-up on; the other controls wait for
    // the first show (see setVisible).
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceInTwips(Text1, 2760, 4320, 3255, 495);
    Text1->hide();
}

void Form1::setVisible(bool visible)
{
    // Built here rather than at start-up, where the window stays hidden
    // behind the splash: the lists, their icons and fonts would otherwise
    // delay the splash by some 10 ms.
    if (visible && !File1) {
        // buildFileSelection() sets File1, so this block runs once. The two build calls come first
        // because the connections and the focus order use the widgets they create.
        buildControls();
        buildFileSelection();
        connectEvents();
        setFocusOrder();
    }
    // Comes after the building, since showing the window leads to showEvent(), which uses Dir1.
    QWidget::setVisible(visible);
}

void Form1::buildControls()
{
    const QFont buttonFont = NamedFont(kWindowFont, 11.25);

    Command4 = MakeButton(this, QStringLiteral("Command4"), tr("Options"), 6240, 4200, 1935, 735);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    PlaceInTwips(Picture2, 120, 4200, 6015, 735);
    // Drawn unscaled from the top-left corner, as a picture box does.
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(BannerPicture());
    // A label takes no focus by default; this makes it a stop in the tab order set by
    // setFocusOrder().
    Picture2->setFocusPolicy(Qt::StrongFocus);

    Command3 = MakeButton(this, QStringLiteral("Command3"), tr("Install Default Crosshair"), 2400, 3240, 2175, 855);
    Command3->setToolTip(tr("Installs the default Tribes crosshair."));
    Command2 = MakeButton(this, QStringLiteral("Command2"), tr("Install This Crosshair"), 120, 3240, 2175, 855);
    Command2->setToolTip(tr("Sets the selected image as the crosshair for use in Tribes"));
    Command1 = MakeButton(this, QStringLiteral("Command1"), tr("Exit"), 8400, 4200, 1935, 735);
    Command1->setToolTip(tr("Quits the program."));
    for (QPushButton *button : {Command1, Command2, Command3, Command4})
        button->setFont(buttonFont);

    Frame2 = new QGroupBox(tr("Preview"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(buttonFont);
    PlaceInTwips(Frame2, 120, 120, 4455, 3015);

    Picture1 = new QLabel(Frame2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // A picture box's usual sunken border; it sizes itself to the picture
    // plus that border.
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // This width counts on both sides when File1_Click() sizes the label to a picture.
    Picture1->setLineWidth(2);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setFocusPolicy(Qt::StrongFocus);
    PlaceInTwips(Picture1, 120, 240, 4215, 2655);
}

void Form1::buildFileSelection()
{
    const QFont listFont = NamedFont(kListFont, 8.25);

    Frame1 = new QGroupBox(tr("File Selection"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(NamedFont(kWindowFont, 11.25));
    PlaceInTwips(Frame1, 4680, 120, 5655, 3975);

    Drive1 = new DriveListBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    PlaceInTwips(Drive1, 120, 240, 2655, 315);

    Dir1 = new DirListBox(Frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    PlaceInTwips(Dir1, 120, 600, 2655, 3240);

    File1 = new FileListBox(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.bmp"));
    PlaceInTwips(File1, 2880, 240, 2655, 3600);

    for (QWidget *list : {static_cast<QWidget *>(Drive1), static_cast<QWidget *>(Dir1),
                          static_cast<QWidget *>(File1)})
        list->setFont(listFont);
    // The lists start at the process's current folder.
    File1->setPath(Dir1->path());
}

// Runs after the lists have been given their starting folder, so that first filling does not reach
// the handlers.
void Form1::connectEvents()
{
    connect(Drive1, &DriveListBox::Change, this, &Form1::Drive1_Change);
    connect(Dir1, &DirListBox::Change, this, &Form1::Dir1_Change);
    connect(Dir1, &DirListBox::OpenFailed, this, &Form1::warn);
    connect(File1, &FileListBox::Click, this, &Form1::File1_Click);
    connect(File1, &FileListBox::LoadFailed, this, &Form1::warn);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::setFocusOrder()
{
    const QList<QWidget *> order{Dir1, File1, Drive1, Picture1, Command1, Command2, Command3, Picture2, Command4};
    // setTabOrder() links two widgets at a time, so the loop starts at 1 and joins each widget to
    // the one before it: nine widgets, eight links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    Frame1->setFocusPolicy(Qt::NoFocus);
    Frame2->setFocusPolicy(Qt::NoFocus);
}

QString Form1::BaseFolder() const
{
    return Text1->text();
}

void Form1::setBaseFolder(const QString &baseFolder)
{
    Text1->setText(baseFolder);
}

// Reads the saved base folder, then swaps this window for the splash. The base folder can be
// stored although the window has not been built, because Text1 is made in the constructor.
void Form1::Form_Load()
{
    const StartupRead read = ReadStartupFile(m_flow->programFolder());
    // With nothing saved yet the base folder is empty; an install then asks
    // the player to choose one in Options.
    setBaseFolder(read.baseFolder);
    m_flow->hide(this);
    frmSplash *splash = m_flow->splashWindow();
    m_flow->show(splash);
    if (read.failed()) {
        // Said once the splash is on screen, not before the loop runs.
        const QString message = read.message;
        // The lambda holds its own copy of the message, since `read` is gone by the time the timer
        // fires. With `this` as context, the call is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this, message] { warn(message); });
    }
}

void Form1::Drive1_Change()
{
    QString error;
    if (Dir1->setDrive(Drive1->drive(), &error))
        return;
    warn(error);
    // The folder list could not follow, so the drive list is set back to the drive of the folder
    // it still shows; otherwise the two would disagree.
    Drive1->setDriveQuietly(DriveListBox::driveOf(Dir1->path()));
}

void Form1::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void Form1::File1_Click()
{
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    const PreviewImage preview = LoadPreviewImage(JoinPath(Dir1->path(), name));
    if (!preview.ok()) {
        // Cleared before the warning, so that the previous picture does not stand there as if it
        // were the file just clicked.
        clearPreview();
        warn(preview.error);
        return;
    }
    Picture1->setPixmap(QPixmap::fromImage(preview.image));
    // The frame takes its width on both sides. With a frame width of 2 the border adds 4, so a
    // picture of 32 x 32 pixels gives a label of 36 x 36.
    const int border = 2 * Picture1->frameWidth();
    Picture1->resize(preview.image.width() + border, preview.image.height() + border);
    // Must follow the resize, because the position is worked out from the label's size.
    CentrePreview();
    Picture1->show();
}

void Form1::CentrePreview()
{
    // The qualified name is needed: inside the class, the method of the same name hides the free
    // function.
    const QPoint topLeft = vantori::CentrePreview(PixelsToTwips(Frame2->width()), PixelsToTwips(Frame2->height()),
                                                  PixelsToTwips(Picture1->width()),
                                                  PixelsToTwips(Picture1->height()));
    Picture1->move(TwipsToPixels(topLeft.x()), TwipsToPixels(topLeft.y()));
}

void Form1::clearPreview()
{
    Picture1->clear();
    // Hidden as well as cleared, so that no empty sunken frame remains; File1_Click() shows the
    // label again with the next picture that loads.
    Picture1->hide();
}

void Form1::Command1_Click()
{
    m_flow->endProgram();
}

void Form1::Command2_Click()
{
    // Takes the current selection from the lists, not the previewed image, so it does not depend
    // on whether the preview loaded. Success passes without a message.
    const Result result = InstallThisCrosshair(Dir1->path(), File1->fileName(), BaseFolder());
    if (!result.ok)
        warn(result.message);
}

void Form1::Command3_Click()
{
    const Result result = InstallDefaultCrosshair(BaseFolder());
    if (!result.ok)
        warn(result.message);
}

void Form1::Command4_Click()
{
    // Options is shown before this window is hidden, so one of the two stays on screen throughout.
    m_flow->show(m_flow->optionsWindow());
    m_flow->hide(this);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps Qt from closing the window by itself; closing takes the same route
    // as the Exit button, through endProgram().
    event->ignore();
    Command1_Click();
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is shown again after a visit to Options, for example. The folder list gets the
    // focus just the first time, and later shows leave the focus where it was.
    if (!m_shownBefore) {
        m_shownBefore = true;
        Dir1->setFocus(Qt::OtherFocusReason);
    }
}

// Also serves as the slot for OpenFailed and LoadFailed, so the lists' errors look the same as
// those from previews and installs.
void Form1::warn(const QString &message)
{
    m_flow->messages()->show(this, MessageSink::Kind::Warning, message);
}

} // namespace vantori
