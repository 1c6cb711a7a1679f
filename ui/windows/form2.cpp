#include "form2.h"

#include "artwork.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "folderbrowser.h"
#include "framebox.h"
#include "messagesink.h"
#include "programfolders.h"
#include "startupfile.h"
#include "twipslayout.h"
#include "windowevents.h"
#include "windowsetup.h"
#include "windowspath.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantori {

namespace {

// Whether a line edit has room for all of its text.
bool ShowsWholeText(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The edit keeps two pixels clear on each side of its text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return edit->fontMetrics().horizontalAdvance(edit->text()) <= room;
}

} // namespace

Form2::Form2(const ProgramFolders &folders, MessageSink *messages)
    : QWidget(nullptr)
    , m_folders(folders)
    , m_messages(messages)
    , m_browser(new FolderBrowser(this, messages))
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
    updateText1ToolTip();
    setFocusOrder();
    nameForScreenReaders();
    OnFirstShow(this, [this] { firstShown(); });
    OnCloseRequest(this, [this] { Command2_Click(); });
    connect(&m_save, &QFutureWatcherBase::finished, this, &Form2::saveDone);
}

Form2::~Form2()
{
    m_save.waitForFinished();
}

void Form2::setFoundInstalls(const FoundInstalls &installs)
{
    m_found = installs;
    m_searched = true;
    updateText1ToolTip();
}

// The whole location when Text1 cuts it, and where the installations
// found are offered.
void Form2::updateText1ToolTip()
{
    QStringList lines;
    if (!ShowsWholeText(Text1))
        lines.append(Text1->text());
    if (!m_found.isEmpty())
        lines.append(tr("Right-click for the Tribes installations found"));
    Text1->setToolTip(lines.join(QLatin1Char('\n')));
}

void Form2::setBrowsePlaces(const QString &home, const WinePrefixes &prefixes)
{
    m_prefixes = prefixes;
    m_browser->setPlaces(home, prefixes);
}

void Form2::nameForScreenReaders()
{
    Picture1->setAccessibleName(tr("Vantori logo"));
    Text1->setAccessibleName(tr("Tribes base folder location"));
    Drive1->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folders"));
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
    Text1->setContextMenuPolicy(Qt::CustomContextMenu);
    Text1->home(false);
    PlaceInTwips(Text1, 3600, 120, 4215, 375);

    Frame1 = new FrameBox(tr("Tribes Base Folder Location"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(NamedFont(kGeodetDisplayFont, 8.25));
    PlaceInTwips(Frame1, 0, 0, 3495, 5055);

    m_browser->build(Frame1, QRect(120, 240, 3255, 315), QRect(120, 600, 3255, 4140));
    Drive1 = m_browser->drives();
    Dir1 = m_browser->folders();
    // Only the frame uses the named font; the lists keep the default one.
    Dir1->setFont(font());
    Drive1->setFont(font());
}

void Form2::connectEvents()
{
    connect(Drive1, &DriveListBox::Change, this, &Form2::Drive1_Change);
    connect(Dir1, &DirListBox::Change, this, &Form2::Dir1_Change);
    connect(Text1, &QLineEdit::customContextMenuRequested, this, &Form2::Text1_ContextMenu);
    connect(Text1, &QLineEdit::textChanged, this, &Form2::updateText1ToolTip);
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
    m_browser->followDrive();
}

// A path too long for Text1 shows its start (the drive and the first
// folders) rather than its end.
void Form2::showLocation(const QString &path)
{
    Text1->setText(path);
    Text1->home(false);
}

void Form2::Dir1_Change()
{
    showLocation(Dir1->path());
    m_browser->followFolder();
}

void Form2::Command1_Click()
{
    // A Windows path ("C:\Dynamix\Tribes\base") names a folder of a Wine
    // prefix, never one under the current folder: the one prefix holding it
    // gives the folder saved, and the player is told which; else nothing is
    // saved and the setting in effect stays.
    QString location = Text1->text();
    if (IsWindowsPath(location)) {
        const WindowsPathResolution resolved = ResolveWindowsPath(location, m_prefixes);
        if (resolved.folder.isEmpty()) {
            warn(resolved.message);
            return;
        }
        showLocation(resolved.folder);
        m_messages->tell(this, resolved.message);
        location = resolved.folder;
    }
    // A relative or "~/" location would mean another folder once the
    // program is started from elsewhere; resolved now, as it is asked.
    const QString candidate = AbsoluteBaseFolder(location);
    if (m_saving) {
        m_nextSave = candidate;
        m_saveAgain = true;
        return;
    }
    startSave(candidate);
}

// Written off the window's thread (a slow or network disk, a flush); saves
// never overlap, so the file always ends up with the last one asked for.
void Form2::startSave(const QString &candidate)
{
    m_saving = true;
    m_save.setFuture(QtConcurrent::run(&SaveBaseFolder, candidate, m_folders));
}

void Form2::saveDone()
{
    const ResultOf<QString> saved = m_save.result();
    m_saving = false;
    // A newer save makes this one's outcome stale: only the last is told.
    if (std::exchange(m_saveAgain, false)) {
        startSave(m_nextSave);
        return;
    }
    if (!saved.ok) {
        warn(saved.message);
        return;
    }
    emit this->saved(saved.value);
}

void Form2::Command2_Click()
{
    emit closed();
}

void Form2::Text1_ContextMenu(const QPoint &position)
{
    QMenu *menu = Text1->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("Text1Menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    addFoundInstallations(menu);
    menu->popup(Text1->mapToGlobal(position));
}

// A section at the top of the menu: one entry an installation, each saying
// where it was found; picking one puts its base folder in Text1, to be
// saved by "Use this Location" like a typed one.
void Form2::addFoundInstallations(QMenu *menu)
{
    QAction *before = menu->actions().value(0);
    menu->insertSection(before, tr("Found Installations"));
    for (const FoundInstall &install : std::as_const(m_found)) {
        auto *offer = new QAction(FoundInstallOffer(install), menu);
        const QString baseFolder = QDir::toNativeSeparators(install.baseFolder);
        offer->setToolTip(baseFolder);
        connect(offer, &QAction::triggered, this, [this, baseFolder] { showLocation(baseFolder); });
        menu->insertAction(before, offer);
    }
    if (m_found.isEmpty()) {
        // The ellipsis as UTF-8 bytes, whatever the compiler's code page.
        auto *none = new QAction(m_searched ? tr("None found") : tr("Still looking\xe2\x80\xa6"), menu);
        none->setEnabled(false);
        menu->insertAction(before, none);
    }
    menu->insertSeparator(before);
}

void Form2::firstShown()
{
    // A game found on the disks is a better suggestion than the usual
    // folder.
    if (!m_found.isEmpty())
        showLocation(QDir::toNativeSeparators(m_found.first().baseFolder));
    Drive1->setFocus(Qt::OtherFocusReason);
}

void Form2::warn(const QString &message)
{
    m_messages->warn(this, message);
}

} // namespace vantori
