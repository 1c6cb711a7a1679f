// Over 400 lines because the main window's design gives it twelve controls,
// each built here at its own place and font, and nineteen handlers: the
// eight of its buttons and lists, the Preview menu's, the gallery's and a
// drop's. Everything behind them lives in a class of its own (see form1.h).
#include "form1.h"

#include "artwork.h"
#include "basefoldermessages.h"
#include "basefoldertip.h"
#include "bmpheader.h"
#include "crosshair.h"
#include "crosshairchanger.h"
#include "dirlistbox.h"
#include "drivelistbox.h"
#include "filelistbox.h"
#include "focusmark.h"
#include "folderbrowser.h"
#include "framebox.h"
#include "messagesink.h"
#include "previewbox.h"
#include "previewpanel.h"
#include "programfolders.h"
#include "restoremenu.h"
#include "startupfile.h"
#include "twips.h"
#include "twipslayout.h"
#include "windowevents.h"
#include "windowsetup.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantori {

namespace {

// A drop only reads the file: the source is told it was copied, never moved,
// whatever it proposed, so that it does not delete its own. A source that
// offers no copy is turned away.
bool takeAsCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

// The one bitmap file a drag carries; empty for anything else (several
// files, a folder, another kind of file, text).
QString DraggedBitmap(const QMimeData *data)
{
    const QList<QUrl> urls = data->urls();
    const QString path = urls.size() == 1 ? urls.first().toLocalFile() : QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0)
        return QString();
    return info.absoluteFilePath();
}

} // namespace

Form1::Form1(const ProgramFolders &folders, MessageSink *messages)
    : QWidget(nullptr)
    , m_folders(folders)
    , m_messages(messages)
    , m_found(folders, messages)
    , m_browser(new FolderBrowser(this, messages))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantori"));
    UseTitleOnlyFrame(this);
    SetClientSizeInTwips(this, 10425, 5040);
    setAcceptDrops(true);
    // Nothing else is built before the first show (see ensureControls); the
    // base folder is held as text until then.

    OnFirstShow(this, [this] { Dir1->setFocus(Qt::OtherFocusReason); });
    OnCloseRequest(this, [this] { Command1_Click(); });
    connect(&m_installedLookup, &QFutureWatcherBase::finished, this, [this] {
        m_lookingUp = false;
        const CrosshairState installed = m_installedLookup.result();
        if (m_lookupFor == m_previewRequests)
            showInstalled(installed);
    });
}

void Form1::setVisible(bool visible)
{
    if (visible)
        ensureControls();
    QWidget::setVisible(visible);
}

void Form1::ensureControls()
{
    // Built on first use rather than at start-up, where the window stays
    // hidden behind the splash: its controls and their fonts, even the
    // hidden Text1 alone, would otherwise delay the splash.
    if (File1)
        return;
    setFont(NamedFont(kGeodetDisplayFont, 9));
    buildBaseFolderField();
    buildControls();
    buildFileSelection();
    connectEvents();
    setFocusOrder();
    nameForScreenReaders();
    buildPreviewMenu();
    // Made after the controls, so that it is destroyed after them: a change
    // under way when the window goes is waited for, never cut off, once the
    // window is gone from the screen.
    m_changer = new CrosshairChanger(this, m_messages);
    connect(m_changer, &CrosshairChanger::finished, this, &Form1::crosshairChangeFinished);
    connect(m_changer, &CrosshairChanger::busyChanged, this, &Form1::busyChanged);
    // The busy line goes over the foot of the picture's place, Picture1's
    // 120, 240, 4215 x 2655 twips; Options too is disabled, so that the
    // base folder the change works on stays the one shown.
    m_changer->setBusyPlace(Frame2,
                            QRect(TwipsToPixels(120), TwipsToPixels(240), TwipsToPixels(4215), TwipsToPixels(2655)));
    m_changer->setChangeControls({Command2, Command3, Command4}, m_changeActions);
}

void Form1::buildBaseFolderField()
{
    // From here on Text1 holds the base folder.
    Text1 = new QLineEdit(m_baseFolder, this);
    m_baseFolder.clear();
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Tribes base folder"));
    PlaceInTwips(Text1, 2760, 4320, 3255, 495);
    Text1->hide();
}

void Form1::buildPreviewMenu()
{
    const struct
    {
        const char *name;
        QString text;
        void (Form1::*handler)();
    } items[] = {
        {"showInstalledAction", tr("Show Installed Crosshair"), &Form1::showInstalledCrosshair},
        {"restorePreviousAction", tr("Restore Previous Crosshair"), &Form1::restorePreviousCrosshair},
        {"openBaseFolderAction", tr("Open Base Folder"), &Form1::openBaseFolder},
    };
    for (const auto &item : items) {
        auto *action = new QAction(item.text, Frame2);
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.handler);
        Frame2->addAction(action);
        if (item.handler == &Form1::restorePreviousCrosshair)
            m_changeActions.append(action);
    }
    addRestoreMenu();
    Frame2->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_preview = new PreviewPanel(Frame2, Picture1, this);
    // Browsed past, a file that cannot be shown is only said in the frame,
    // as a gallery tile says it, and stops nothing; asked for by name, it
    // is told in a box as well.
    connect(m_preview, &PreviewPanel::failed, this, [this](const QString &message, bool named) {
        if (named)
            warn(message);
    });
    addGalleryActions();
}

// "Show Gallery" in the preview frame's context menu and in File1's.
void Form1::addGalleryActions()
{
    auto *separator = new QAction(Frame2);
    separator->setSeparator(true);
    Frame2->addAction(separator);
    auto *gallery = new QAction(tr("Show Gallery"), this);
    gallery->setObjectName(QStringLiteral("showGalleryAction"));
    connect(gallery, &QAction::triggered, this, &Form1::showGallery);
    Frame2->addAction(gallery);
    File1->addAction(gallery);
    auto *designer = new QAction(tr("Make a Crosshair\xe2\x80\xa6"), this);
    designer->setObjectName(QStringLiteral("makeCrosshairAction"));
    connect(designer, &QAction::triggered, this, &Form1::designerRequested);
    Frame2->addAction(designer);
    File1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// "Restore", a submenu of every kept copy of the base folder in effect,
// newest first, filled each time it opens.
void Form1::addRestoreMenu()
{
    m_restoreMenu = new RestoreMenu(
        m_folders, [this] { return BaseFolder(); }, this);
    m_restoreMenu->setAccessibleName(tr("Kept crosshairs to restore"));
    connect(m_restoreMenu, &RestoreMenu::restoreRequested, this, &Form1::restoreKeptCrosshair);
    m_changeActions.append(m_restoreMenu->menuAction());
    QAction *submenu = m_restoreMenu->menuAction();
    submenu->setObjectName(QStringLiteral("restoreMenuAction"));
    Frame2->insertAction(Frame2->actions().value(2), submenu);
}

void Form1::restoreKeptCrosshair(const QString &keptName)
{
    if (isChangingCrosshair() || !checkBaseFolder())
        return;
    const QString base = BaseFolder();
    runCrosshairOperation(
        tr("Restoring the previous crosshair\xe2\x80\xa6"),
        [base, keptName, folders = m_folders] { return RestoreKeptCrosshair(base, keptName, folders); },
        [this, base](const ResultOf<CrosshairChange> &result) { changed(base, true, result); });
}

void Form1::changed(const QString &baseFolder, bool leavesCrosshair, const ResultOf<CrosshairChange> &result)
{
    if (!result.ok) {
        warn(WindowMessage(result));
        return;
    }
    // What the game now draws, without a message: an install or a restore
    // leaves its one crosshair file under the usual name, the default none.
    // Not named: a file the game cannot read was asked about before.
    // The picture on screen stays when it was decoded from the very bytes
    // the change wrote: the selected file's, installed as they were.
    if (leavesCrosshair) {
        ++m_previewRequests;
        m_preview->showKnown(CrosshairFile(baseFolder), result.value.installedDigest, true, false);
    } else {
        showNote(tr("The game's own crosshair is in use."));
    }
    tellIfAny(CrosshairChangeNote(result.value));
}

void Form1::nameForScreenReaders()
{
    Picture2->setAccessibleName(tr("Vantori banner"));
    Picture1->setAccessibleName(tr("Preview of the selected bitmap"));
    Drive1->setAccessibleName(tr("Drive"));
    Dir1->setAccessibleName(tr("Folders"));
    File1->setAccessibleName(tr("Bitmaps in the folder"));
    for (QPushButton *button : {Command1, Command2, Command3, Command4}) {
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(button->toolTip());
    }
}

void Form1::buildControls()
{
    const QFont buttonFont = NamedFont(kGeodetDisplayFont, 11.25);

    Command4 = MakeButton(this, QStringLiteral("Command4"), tr("Options"), 6240, 4200, 1935, 735);

    Picture2 = new QLabel(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    PlaceInTwips(Picture2, 120, 4200, 6015, 735);
    // Drawn unscaled from the top-left corner, as a picture box does.
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(BannerPicture());
    Picture2->setFocusPolicy(Qt::StrongFocus);
    new FocusMark(Picture2);

    Command3 = MakeButton(this, QStringLiteral("Command3"), tr("Install Default Crosshair"), 2400, 3240, 2175, 855);
    Command3->setToolTip(tr("Installs the default Tribes crosshair."));
    Command2 = MakeButton(this, QStringLiteral("Command2"), tr("Install This Crosshair"), 120, 3240, 2175, 855);
    Command2->setToolTip(tr("Sets the selected image as the crosshair for use in Tribes"));
    Command1 = MakeButton(this, QStringLiteral("Command1"), tr("Exit"), 8400, 4200, 1935, 735);
    Command1->setToolTip(tr("Quits the program."));
    new BaseFolderTip(Command4, [this] { return BaseFolder(); });
    for (QPushButton *button : {Command1, Command2, Command3, Command4})
        button->setFont(buttonFont);

    Frame2 = new FrameBox(tr("Preview"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFont(buttonFont);
    Frame2->setToolTip(tr("Right-click for more choices."));
    PlaceInTwips(Frame2, 120, 120, 4455, 3015);

    // It sizes itself to the picture, times the zoom, plus its border (see
    // showPreview).
    Picture1 = new PreviewBox(Frame2);
    SetUpPictureBox(Picture1, QStringLiteral("Picture1"), 120, 240, 4215, 2655);
}

void Form1::buildFileSelection()
{
    const QFont listFont = NamedFont(kMsSansSerifFont, 8.25);

    Frame1 = new FrameBox(tr("File Selection"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(NamedFont(kGeodetDisplayFont, 11.25));
    PlaceInTwips(Frame1, 4680, 120, 5655, 3975);

    m_browser->build(Frame1, QRect(120, 240, 2655, 315), QRect(120, 600, 2655, 3240));
    Drive1 = m_browser->drives();
    Dir1 = m_browser->folders();

    File1 = new FileListBox(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setPattern(QStringLiteral("*.bmp"));
    PlaceInTwips(File1, 2880, 240, 2655, 3600);

    for (QWidget *list : {static_cast<QWidget *>(Drive1), static_cast<QWidget *>(Dir1), static_cast<QWidget *>(File1)})
        list->setFont(listFont);
    File1->setToolTipProvider([](const QString &path) { return DescribeBitmap(path); });
    // The lists start at the process's current folder.
    File1->setPath(Dir1->path());
}

void Form1::connectEvents()
{
    connect(Drive1, &DriveListBox::Change, this, &Form1::Drive1_Change);
    connect(Dir1, &DirListBox::Change, this, &Form1::Dir1_Change);
    connect(Dir1, &DirListBox::Reopened, File1, &FileListBox::readAgain);
    connect(File1, &FileListBox::Click, this, &Form1::File1_Click);
    connect(File1, &FileListBox::LoadFailed, this, &Form1::warn);
    connect(File1, &FileListBox::LoadFailed, this, &Form1::announceFolder);
    connect(File1, &FileListBox::Loaded, this, &Form1::onFile1Loaded);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
}

void Form1::setFocusOrder()
{
    SetFocusChain({Dir1, File1, Drive1, Picture1, Command1, Command2, Command3, Picture2, Command4});
    Frame1->setFocusPolicy(Qt::NoFocus);
    Frame2->setFocusPolicy(Qt::NoFocus);
}

QString Form1::BaseFolder() const
{
    return Text1 ? Text1->text() : m_baseFolder;
}

void Form1::setBaseFolder(const QString &baseFolder)
{
    if (Text1)
        Text1->setText(baseFolder);
    else
        m_baseFolder = baseFolder;
}

void Form1::setFoundInstalls(const FoundInstalls &installs)
{
    m_found.setFound(installs);
}

void Form1::setBrowsePlaces(const QString &home, const WinePrefixes &prefixes)
{
    m_browser->setPlaces(home, prefixes);
}

void Form1::Form_Load()
{
    const StartupRead read = ReadStartupFile(m_folders);
    // With nothing saved yet the base folder is empty; an install then asks
    // the player to choose one in Options.
    setBaseFolder(read.baseFolder);
    if (read.failed()) {
        // Said once the splash is on screen, not before the loop runs.
        const QString message = StartupReadMessage(read);
        QTimer::singleShot(0, this, [this, message] { warn(message); });
    }
}

void Form1::Drive1_Change()
{
    m_browser->followDrive();
}

void Form1::Dir1_Change()
{
    File1->setPath(Dir1->path());
    m_browser->followFolder();
    // Empty until the folder is read, as File1 is.
    announceFolder();
}

void Form1::File1_Click()
{
    const QString name = File1->fileName();
    emit fileSelected(name);
    // Moving through the list is browsing; a bitmap dropped or named on the
    // command line was asked for.
    if (!name.isEmpty())
        showPreview(JoinPath(Dir1->path(), name), false, m_selectingPending);
}

void Form1::showPreview(const QString &path, bool installed, bool named)
{
    ++m_previewRequests;
    m_preview->show(path, installed, named);
}

void Form1::showNote(const QString &note)
{
    ++m_previewRequests;
    m_preview->showNote(note);
}

bool Form1::isPreviewLoading() const
{
    return (m_preview && m_preview->isLoading()) || m_lookingUp;
}

void Form1::Command1_Click()
{
    emit exitRequested();
}

void Form1::Command2_Click()
{
    if (isChangingCrosshair())
        return;
    offerFoundBaseFolder();
    // Taken now: the lists may move on while the install runs.
    const QString folder = Dir1->path();
    const QString name = File1->fileName();
    // Asked only when the install could go ahead: with no bitmap selected or
    // no usable base folder, the install says so at once.
    if (!name.isEmpty() && CheckBaseFolder(BaseFolder()).ok && !confirmInstallable(JoinPath(folder, name)))
        return;
    const QString base = BaseFolder();
    runCrosshairOperation(
        tr("Installing %1\xe2\x80\xa6").arg(name),
        [folder, name, base, folders = m_folders] { return InstallThisCrosshair(folder, name, base, folders); },
        [this, base](const ResultOf<CrosshairChange> &result) { changed(base, true, result); });
}

bool Form1::confirmInstallable(const QString &path)
{
    // The install itself copies byte for byte whatever the file holds.
    const BmpHeader header = ReadBmpHeader(path);
    if (header.ok || header.reason.isEmpty())
        return true;
    return m_messages->askNoByDefault(this, tr("%1 is not a bitmap the game can read: %2. Install it anyway?")
                                                .arg(QDir::toNativeSeparators(path), header.reason));
}

void Form1::Command3_Click()
{
    if (isChangingCrosshair())
        return;
    offerFoundBaseFolder();
    const QString base = BaseFolder();
    runCrosshairOperation(
        tr("Removing the installed crosshair\xe2\x80\xa6"),
        [base, folders = m_folders] { return InstallDefaultCrosshair(base, folders); },
        [this, base](const ResultOf<CrosshairChange> &result) { changed(base, false, result); });
}

bool Form1::isChangingCrosshair() const
{
    return m_changer && m_changer->isRunning();
}

bool Form1::runCrosshairOperation(const QString &busyText, std::function<ResultOf<CrosshairChange>()> work,
                                  std::function<void(const ResultOf<CrosshairChange> &)> done)
{
    ensureControls();
    return m_changer->run(busyText, std::move(work), std::move(done));
}

void Form1::offerFoundBaseFolder()
{
    const QString saved = m_found.offer(this, BaseFolder());
    if (!saved.isEmpty())
        setBaseFolder(saved);
}

bool Form1::checkBaseFolder()
{
    offerFoundBaseFolder();
    const Result base = CheckBaseFolder(BaseFolder());
    if (!base.ok)
        warn(WindowMessage(base));
    return base.ok;
}

// The base folder is listed off the window's thread: on a slow or network
// disk that takes its time.
void Form1::showInstalledCrosshair()
{
    if (!checkBaseFolder())
        return;
    m_lookupFor = ++m_previewRequests;
    m_lookingUp = true;
    m_installedLookup.setFuture(QtConcurrent::run(&InstalledCrosshair, BaseFolder()));
}

void Form1::showInstalled(const CrosshairState &installed)
{
    if (!installed.present) {
        tell(tr("The game's own crosshair is in use: there is no %1 in %2.")
                 .arg(CrosshairFileName(), QDir::toNativeSeparators(BaseFolder())));
        return;
    }
    showPreview(installed.path, true);
    tellIfAny(CrosshairVariantsNote(installed));
}

void Form1::restorePreviousCrosshair()
{
    if (isChangingCrosshair() || !checkBaseFolder())
        return;
    const QString base = BaseFolder();
    runCrosshairOperation(
        tr("Restoring the previous crosshair\xe2\x80\xa6"),
        [base, folders = m_folders] { return RestorePreviousCrosshair(base, folders); },
        [this, base](const ResultOf<CrosshairChange> &result) { changed(base, true, result); });
}

void Form1::openBaseFolder()
{
    if (!checkBaseFolder())
        return;
    if (!m_messages->openFolder(BaseFolder()))
        warn(tr("Could not open %1 in the file manager.").arg(QDir::toNativeSeparators(BaseFolder())));
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    // Refused while still dragged, so the pointer says so before the drop.
    if (DraggedBitmap(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    takeAsCopy(event);
}

void Form1::dropEvent(QDropEvent *event)
{
    const QString path = DraggedBitmap(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        warn(tr("Only a single .bmp file can be dropped here."));
        return;
    }
    if (takeAsCopy(event))
        browseTo(path);
}

void Form1::browseTo(const QString &bitmapPath)
{
    ensureControls();
    const QFileInfo info(bitmapPath);
    const QString folder = QDir::toNativeSeparators(info.absolutePath());
    QString error;
    m_pendingSelection = info.fileName();
    if (!Dir1->setPath(folder, &error)) {
        m_pendingSelection.clear();
        warn(error);
        return;
    }
    // Already in that folder, the list is not read again unless asked.
    if (!File1->isLoading())
        File1->refresh();
}

void Form1::onFile1Loaded()
{
    announceFolder();
    selectPendingFile();
}

void Form1::announceFolder()
{
    emit folderListed(File1->path(), File1->fileNames());
}

void Form1::showGallery()
{
    emit galleryRequested();
    announceFolder();
    emit fileSelected(File1->fileName());
}

void Form1::selectFromGallery(const QString &name)
{
    if (!File1->selectFileName(name))
        warn(tr("%1 is not among the folder's bitmaps.").arg(name));
}

void Form1::installFromGallery(const QString &name)
{
    // Neither selected nor installed while another change runs.
    if (isChangingCrosshair())
        return;
    // Selected already by the double click's first press; not previewed twice.
    if (File1->fileName() != name && !File1->selectFileName(name)) {
        warn(tr("%1 is not among the folder's bitmaps.").arg(name));
        return;
    }
    Command2_Click();
}

void Form1::selectPendingFile()
{
    if (m_pendingSelection.isEmpty())
        return;
    const QString name = m_pendingSelection;
    m_pendingSelection.clear();
    m_selectingPending = true;
    const bool selected = File1->selectFileName(name);
    m_selectingPending = false;
    if (!selected)
        warn(tr("%1 is not among the folder's bitmaps.").arg(name));
}

void Form1::Command4_Click()
{
    emit optionsRequested();
}

void Form1::warn(const QString &message)
{
    m_messages->warn(this, message);
}

void Form1::tell(const QString &message)
{
    m_messages->tell(this, message);
}

void Form1::tellIfAny(const QString &message)
{
    if (!message.isEmpty())
        tell(message);
}

} // namespace vantori
