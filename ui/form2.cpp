/*
 * Builds the window in which the player picks a base folder from the drive and folder lists or
 * types it, and reports the outcome through signals. Choices flow one way: a drive change is
 * passed on by FollowDrive(), a folder change overwrites the text field, and saving reads the text
 * field alone. The controls are created first, because connecting, focus order and accessible
 * names all use their pointers. Saving and closing are separate signals, so a successful save does
 * not close the window here.
 */
#include "form2.h"

#include "artwork.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "messagesink.h"
#include "programfolders.h"
#include "startupfile.h"
#include "twipslayout.h"
#include "windowevents.h"
#include "windowsetup.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace vantori {

// The message sink is used unchecked in warn(), so it must not be null and must stay valid while
// the window can warn.
Form2::Form2(const ProgramFolders &folders, MessageSink *messages)
    : QWidget(nullptr)
    , m_folders(folders)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Options"));
    // This window has no icon of its own.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    setWindowIcon(QIcon(blank));
    UseTitleOnlyFrame(this);
    SetClientSizeInTwips(this, 7935, 5130);

    buildControls();
    connectEvents();
    setFocusOrder();
    nameForScreenReaders();
    OnFirstShow(this, [this] { firstShown(); });
    OnCloseRequest(this, [this] { Command2_Click(); });
}

// Only stores the folder. It reaches the text field in firstShown(), so it has to be set before
// then.
void Form2::setFoundBaseFolder(const QString &baseFolder)
{
    m_foundBaseFolder = baseFolder;
}

void Form2::nameForScreenReaders()
{
    Picture1->setAccessibleName(tr("Vantori logo"));
    Text1->setAccessibleName(tr("Tribes base folder location"));
    Drive1->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folders"));
    // The buttons reuse their visible text, which buildControls() must have set already.
    for (QPushButton *button : {Command1, Command2})
        button->setAccessibleName(button->text());
}

void Form2::buildControls()
{
    Picture1 = MakePictureBox(this, QStringLiteral("Picture1"), 3840, 1200, 3810, 3810);
    Picture1->setPixmap(LogoPicture());

    Command2 = MakeButton(this, QStringLiteral("Command2"), tr("Close"), 5760, 600, 2055, 495);
    Command1 = MakeButton(this, QStringLiteral("Command1"), tr("Use this Location"), 3600, 600, 2055, 495);

    Text1 = new QLineEdit(SuggestedBaseFolder(QDir::homePath()), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    PlaceInTwips(Text1, 3600, 120, 4215, 375);

    Frame1 = new QGroupBox(tr("Tribes Base Folder Location"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(NamedFont(kGeodetDisplayFont, 8.25));
    PlaceInTwips(Frame1, 0, 0, 3495, 5055);

    // Both lists are children of the frame, so their positions count from its corner. The drive
    // list ends at 240 + 315 = 555, which leaves 45 twips above the folder list at 600.
    Dir1 = new DirListBox(Frame1);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    PlaceInTwips(Dir1, 120, 600, 3255, 4140);
    Drive1 = new DriveListBox(Frame1);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    PlaceInTwips(Drive1, 120, 240, 3255, 315);
    // Only the frame uses the named font; the lists keep the default one.
    Dir1->setFont(font());
    Drive1->setFont(font());
}

void Form2::connectEvents()
{
    // Connected only after the controls are filled, so a Change emitted during construction cannot
    // overwrite the suggested folder in the text field.
    connect(Drive1, &DriveListBox::Change, this, &Form2::Drive1_Change);
    connect(Dir1, &DirListBox::Change, this, &Form2::Dir1_Change);
    connect(Dir1, &DirListBox::OpenFailed, this, &Form2::warn);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
}

void Form2::setFocusOrder()
{
    SetFocusChain({Drive1, Dir1, Text1, Command1, Command2, Picture1});
    Frame1->setFocusPolicy(Qt::NoFocus);
}

void Form2::Drive1_Change()
{
    FollowDrive(Drive1, Dir1, m_messages, this);
}

void Form2::Dir1_Change()
{
    // Replaces whatever was typed, so the last action, typing or browsing, decides what is saved.
    Text1->setText(Dir1->path());
}

void Form2::Command1_Click()
{
    const ResultOf<QString> saved = SaveBaseFolder(Text1->text(), m_folders);
    if (!saved.ok) {
        warn(saved.message);
        return;
    }
    // Listeners get the value the save returned, not the text as typed. The local result hides the
    // signal of the same name, hence the explicit this.
    emit this->saved(saved.value);
}

void Form2::Command2_Click()
{
    emit closed();
}

void Form2::firstShown()
{
    // A game found on the disks is a better suggestion than the usual
    // folder.
    if (!m_foundBaseFolder.isEmpty())
        Text1->setText(m_foundBaseFolder);
    Drive1->setFocus(Qt::OtherFocusReason);
}

void Form2::warn(const QString &message)
{
    m_messages->warn(this, message);
}

} // namespace vantori
