// Over 400 lines because the designer window builds one control for every
// setting of a design, each named for screen readers; drawing and codes are
// in core/designer, the preview in DesignPreview, colours in ColourChooser.
#include "designerwindow.h"

#include "basefoldermessages.h"
#include "colourchooser.h"
#include "crosshairoperation.h"
#include "designbitmap.h"
#include "designfile.h"
#include "designimage.h"
#include "designpreview.h"
#include "messagesink.h"
#include "paths.h"
#include "safefile.h"
#include "sharecode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vantori {

namespace {

constexpr int kSliderWidth = 90;

// Returns the box and hands its form layout back through `form`. The box has no parent yet; it
// gets one when it is added to a layout that belongs to a widget.
QGroupBox *group(const QString &title, QFormLayout **form)
{
    auto *box = new QGroupBox(title);
    *form = new QFormLayout(box);
    (*form)->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return box;
}

} // namespace

// The order counts here: buildControls() has to come before setDesign(), which writes into the
// controls, the preview and the code field.
DesignerWindow::DesignerWindow(const ProgramFolders &folders, MessageSink *messages, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_folders(folders)
    , m_messages(messages)
    , m_saveFolder(DesignsFolder())
{
    setObjectName(QStringLiteral("DesignerWindow"));
    setWindowTitle(tr("Crosshair Designer"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_choosePath = [this](const QString &suggested) {
        // Qt's own overwrite question is turned off because save() asks through mayReplace(),
        // which stays silent when the file already holds the same bitmap.
        return QFileDialog::getSaveFileName(this, tr("Save Crosshair"), suggested, tr("Bitmaps (*.bmp)"), nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    };
    buildControls();
    const QList<DesignPreset> presets = DesignPresets();
    // Starts from the second preset. value() gives a default-constructed preset if the list is
    // shorter than that, where at() would assert.
    setDesign(presets.value(1).design);
    auto *paste = new QShortcut(QKeySequence::Paste, this);
    // Works wherever the focus is in this window, provided no child claims the key first;
    // eventFilter() sees to that.
    paste->setContext(Qt::WindowShortcut);
    connect(paste, &QShortcut::activated, this, &DesignerWindow::pasteCode);
}

DesignerWindow::~DesignerWindow() = default;

// Builds the settings before the preview and the code field, so no control may call redraw()
// during construction: m_preview and m_code are still null then. The event filter goes on last,
// when the children exist; a widget added later would need it installed separately.
void DesignerWindow::buildControls()
{
    auto *settings = new QVBoxLayout;
    settings->addWidget(buildPictureGroup());
    settings->addWidget(buildElementGroups());
    settings->addStretch(1);

    auto *left = new QVBoxLayout;
    m_preview = new DesignPreview;
    left->addWidget(m_preview);
    left->addWidget(buildCodeRow());
    left->addWidget(buildButtons());
    left->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(settings, 1);
    // A spin box would take Ctrl+V for its own text: here it loads a code.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Adds a slider and a spin box that edit the same int of the design. The pointer to member tells
// the handler which field to write, and the entry in m_numbers lets showDesign() write the field
// back to both controls. Both bounds are inclusive. The name "size" gives the object names
// "sizeSlider" and "sizeSpin".
void DesignerWindow::addNumber(QFormLayout *form, const char *name, const QString &label, int CrosshairDesign::*field,
                               int low, int high)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *slider = new QSlider(Qt::Horizontal);
    auto *spin = new QSpinBox;
    slider->setObjectName(QLatin1String(name) + QStringLiteral("Slider"));
    spin->setObjectName(QLatin1String(name) + QStringLiteral("Spin"));
    // Drops the mnemonic mark and the colon, which a screen reader should not speak: "&Size
    // (pixels):" becomes "Size (pixels)".
    const QString spoken = QString(label).remove(u'&').remove(u':');
    for (auto *control : {static_cast<QWidget *>(slider), static_cast<QWidget *>(spin)})
        control->setAccessibleName(spoken);
    // The range is set before the signals are connected. Raising the initial 0 to a higher minimum
    // emits valueChanged, which would otherwise reach redraw() before the preview exists.
    slider->setRange(low, high);
    slider->setMinimumWidth(kSliderWidth);
    spin->setRange(low, high);
    layout->addWidget(slider, 1);
    layout->addWidget(spin);
    form->addRow(label, row);
    // The label's field is the plain row widget, which takes no input, so the mnemonic is pointed
    // at the spin box instead.
    if (auto *buddy = qobject_cast<QLabel *>(form->labelForField(row)))
        buddy->setBuddy(spin);
    m_numbers.append({field, slider, spin});
    // Runs for a change in either control and brings the other into line. Both are blocked
    // meanwhile, because setting the partner would otherwise call this again; one change therefore
    // gives one redraw.
    const auto changed = [this, field, slider, spin](int value) {
        const QSignalBlocker a(slider);
        const QSignalBlocker b(spin);
        slider->setValue(value);
        spin->setValue(value);
        m_design.*field = value;
        redraw();
    };
    connect(slider, &QSlider::valueChanged, this, changed);
    connect(spin, &QSpinBox::valueChanged, this, changed);
}

// Adds a check box bound to one bool of the design and records it in m_switches for showDesign().
QCheckBox *DesignerWindow::addSwitch(QFormLayout *form, const char *name, const QString &label,
                                     bool CrosshairDesign::*field)
{
    auto *box = new QCheckBox(label);
    box->setObjectName(QLatin1String(name) + QStringLiteral("Box"));
    box->setAccessibleName(QString(label).remove(u'&'));
    form->addRow(box);
    m_switches.append({field, box});
    // toggled also fires when code changes the box, so showDesign() has to block the box while it
    // sets it.
    connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
        m_design.*field = on;
        redraw();
    });
    return box;
}

// Adds a colour row bound to one colour of the design. Unlike the numbers and switches it needs no
// signal blocker in showDesign(), since ColourChooser::setColour() emits nothing.
ColourChooser *DesignerWindow::addColour(QFormLayout *form, const QString &label, DesignColour CrosshairDesign::*field)
{
    auto *chooser = new ColourChooser(QString(label).remove(u'&').remove(u':'));
    form->addRow(label, chooser);
    // The chooser is a container, so the label's mnemonic goes to the combo box inside it.
    if (auto *buddy = qobject_cast<QLabel *>(form->labelForField(chooser)))
        buddy->setBuddy(chooser->list());
    m_colours.append({field, chooser});
    connect(chooser, &ColourChooser::colourChanged, this, [this, field](DesignColour colour) {
        m_design.*field = colour;
        redraw();
    });
    return chooser;
}

QWidget *DesignerWindow::buildPictureGroup()
{
    QFormLayout *form = nullptr;
    QGroupBox *box = group(tr("Picture"), &form);
    m_presets = new QComboBox;
    m_presets->setObjectName(QStringLiteral("presets"));
    m_presets->setAccessibleName(tr("Start from a preset"));
    m_presets->addItem(tr("(choose a preset)"));
    for (const DesignPreset &preset : DesignPresets())
        m_presets->addItem(preset.name, preset.id);
    form->addRow(tr("Pr&eset:"), m_presets);
    // A preset replaces the whole design, colours and depth included. activated also fires when
    // the current entry is chosen again, so a preset can be reloaded after edits. showDesign()
    // does not touch this list, which goes on naming the last preset picked.
    connect(m_presets, &QComboBox::activated, this, [this](int index) {
        for (const DesignPreset &preset : DesignPresets()) {
            if (preset.id == m_presets->itemData(index).toString())
                setDesign(preset.design);
        }
    });
    addNumber(form, "size", tr("&Size (pixels):"), &CrosshairDesign::size, DesignLimits::kMinSize,
              DesignLimits::kMaxSize);
    m_depth = new QComboBox;
    m_depth->setObjectName(QStringLiteral("depth"));
    m_depth->setAccessibleName(tr("Colour depth"));
    // showDesign() selects these entries by position, 0 for 24-bit and 1 for 8-bit, so their order
    // must stay as it is.
    m_depth->addItem(tr("24-bit"), false);
    m_depth->addItem(tr("8-bit with a colour table"), true);
    form->addRow(tr("&Colour depth:"), m_depth);
    connect(m_depth, &QComboBox::activated, this, [this](int index) {
        m_design.eightBit = m_depth->itemData(index).toBool();
        redraw();
    });
    addColour(form, tr("Crosshair co&lour:"), &CrosshairDesign::colour);
    addColour(form, tr("Bac&kground colour:"), &CrosshairDesign::background);
    addNumber(form, "outline", tr("&Outline (pixels):"), &CrosshairDesign::outline, 0, DesignLimits::kMaxOutline);
    addColour(form, tr("O&utline colour:"), &CrosshairDesign::outlineColour);
    return box;
}

// Adds one check box for each arm flag of the design. The flags share the single int `arms`, so
// these boxes are kept in m_armBoxes rather than in m_switches, which holds bool fields.
void DesignerWindow::addArms(QFormLayout *form)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::pair<QString, int> arms[] = {{tr("Top"), CrosshairDesign::Top},
                                            {tr("Right"), CrosshairDesign::Right},
                                            {tr("Bottom"), CrosshairDesign::Bottom},
                                            {tr("Left"), CrosshairDesign::Left}};
    for (const auto &[text, arm] : arms) {
        auto *box = new QCheckBox(text);
        box->setAccessibleName(tr("%1 arm").arg(text));
        // showDesign() reads the flag back from this property to decide whether the box is
        // checked.
        box->setProperty("arm", arm);
        box->setObjectName(QStringLiteral("arm%1Box").arg(arm));
        layout->addWidget(box);
        m_armBoxes.append(box);
        connect(box, &QCheckBox::toggled, this, [this, arm = arm](bool on) {
            // Sets or clears this arm's bit and leaves the others alone, which needs each flag to
            // be a bit of its own. With arms at 0b1111 and a flag of 0b0100, switching off gives
            // 0b1011.
            m_design.arms = on ? (m_design.arms | arm) : (m_design.arms & ~arm);
            redraw();
        });
    }
    layout->addStretch(1);
    form->addRow(tr("Arms:"), row);
}

// Lays out the four elements in a grid of two by two. Each group() call points `form` at a new
// layout, so the add calls for a group must stand between its own group() call and the next one.
QWidget *DesignerWindow::buildElementGroups()
{
    auto *holder = new QWidget;
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    QFormLayout *form = nullptr;

    QGroupBox *dot = group(tr("Centre Dot"), &form);
    // A switch changes just its own flag. The numbers beside it keep their values and stay
    // editable, so an element comes back as it was when it is switched on again.
    addSwitch(form, "dot", tr("Draw a centre &dot"), &CrosshairDesign::dot);
    addNumber(form, "dotSize", tr("Dot si&ze:"), &CrosshairDesign::dotSize, 1, DesignLimits::kMaxDot);
    grid->addWidget(dot, 0, 0);

    QGroupBox *circle = group(tr("Circle"), &form);
    addSwitch(form, "circle", tr("Draw a c&ircle"), &CrosshairDesign::circle);
    addNumber(form, "circleRadius", tr("&Radius:"), &CrosshairDesign::circleRadius, 1, DesignLimits::kMaxRadius);
    addNumber(form, "circleThickness", tr("Circle t&hickness:"), &CrosshairDesign::circleThickness, 1,
              DesignLimits::kMaxThickness);
    grid->addWidget(circle, 0, 1);

    QGroupBox *cross = group(tr("Cross"), &form);
    addSwitch(form, "cross", tr("Draw a cr&oss"), &CrosshairDesign::cross);
    addNumber(form, "crossLength", tr("Arm &length:"), &CrosshairDesign::crossLength, 1, DesignLimits::kMaxLength);
    addNumber(form, "crossThickness", tr("Arm &thickness:"), &CrosshairDesign::crossThickness, 1,
              DesignLimits::kMaxThickness);
    // A gap may be 0, while lengths and thicknesses start at 1.
    addNumber(form, "crossGap", tr("&Gap:"), &CrosshairDesign::crossGap, 0, DesignLimits::kMaxGap);
    addArms(form);
    grid->addWidget(cross, 1, 0);

    QGroupBox *diagonals = group(tr("Diagonal Arms"), &form);
    addSwitch(form, "diagonals", tr("Draw diagonal arms (&X)"), &CrosshairDesign::diagonals);
    addNumber(form, "diagonalLength", tr("Diagonal le&ngth:"), &CrosshairDesign::diagonalLength, 1,
              DesignLimits::kMaxLength);
    addNumber(form, "diagonalThickness", tr("Diagonal thic&kness:"), &CrosshairDesign::diagonalThickness, 1,
              DesignLimits::kMaxThickness);
    addNumber(form, "diagonalGap", tr("Diagonal ga&p:"), &CrosshairDesign::diagonalGap, 0, DesignLimits::kMaxGap);
    grid->addWidget(diagonals, 1, 1);
    return holder;
}

QWidget *DesignerWindow::buildCodeRow()
{
    QFormLayout *form = nullptr;
    QGroupBox *box = group(tr("Crosshair Code"), &form);
    m_code = new QLineEdit;
    m_code->setObjectName(QStringLiteral("code"));
    // The field is output: redraw() fills it from the design. A code comes in through pasteCode()
    // and loadCode(), not by typing.
    m_code->setReadOnly(true);
    m_code->setAccessibleName(tr("Crosshair code"));
    m_code->setToolTip(tr("Share this code: pasted into Vantori's designer, it draws the same crosshair."));
    // Wide enough for a whole code.
    m_code->setMinimumWidth(m_code->fontMetrics().horizontalAdvance(EncodeShareCode(CrosshairDesign())) + 16);
    form->addRow(m_code);
    auto *buttons = new QHBoxLayout;
    auto *copy = new QPushButton(tr("Cop&y Code"));
    copy->setObjectName(QStringLiteral("copyCode"));
    auto *paste = new QPushButton(tr("P&aste Code"));
    paste->setObjectName(QStringLiteral("pasteCode"));
    paste->setToolTip(tr("Loads the crosshair code on the clipboard (Ctrl+V)."));
    buttons->addWidget(copy);
    buttons->addWidget(paste);
    form->addRow(buttons);
    connect(copy, &QPushButton::clicked, this, &DesignerWindow::copyCode);
    connect(paste, &QPushButton::clicked, this, &DesignerWindow::pasteCode);
    return box;
}

QWidget *DesignerWindow::buildButtons()
{
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both buttons are kept as members because install() disables them for the length of an
    // install and endInstall() enables them again.
    m_save = new QPushButton(tr("&Save\xe2\x80\xa6"));
    m_save->setObjectName(QStringLiteral("save"));
    m_install = new QPushButton(tr("&Install"));
    m_install->setObjectName(QStringLiteral("install"));
    m_install->setToolTip(tr("Saves the crosshair and installs it as the game's crosshair."));
    layout->addWidget(m_save);
    layout->addWidget(m_install);
    connect(m_save, &QPushButton::clicked, this, &DesignerWindow::save);
    connect(m_install, &QPushButton::clicked, this, &DesignerWindow::install);
    return holder;
}

// Replaces the whole design. showDesign() sets the controls silently, so their handlers do not run
// and redraw() must be called here, once for all fields.
void DesignerWindow::setDesign(const CrosshairDesign &design)
{
    m_design = design;
    showDesign();
    redraw();
}

// Every control to the design, without a signal.
void DesignerWindow::showDesign()
{
    for (const NumberSetting &number : std::as_const(m_numbers)) {
        const QSignalBlocker a(number.slider);
        const QSignalBlocker b(number.spin);
        number.slider->setValue(m_design.*number.field);
        number.spin->setValue(m_design.*number.field);
    }
    for (const SwitchSetting &setting : std::as_const(m_switches)) {
        const QSignalBlocker blocker(setting.box);
        setting.box->setChecked(m_design.*setting.field);
    }
    // The masked flag is non-zero exactly when the arm is drawn, and converts to a checked box.
    for (QCheckBox *box : std::as_const(m_armBoxes)) {
        const QSignalBlocker blocker(box);
        box->setChecked(m_design.arms & box->property("arm").toInt());
    }
    for (const auto &[field, chooser] : std::as_const(m_colours))
        chooser->setColour(m_design.*field);
    // Needs no blocker: the handler listens to activated, which Qt emits for the user's choices
    // and not for setCurrentIndex().
    m_depth->setCurrentIndex(m_design.eightBit ? 1 : 0);
}

QString DesignerWindow::code() const
{
    return EncodeShareCode(m_design);
}

QImage DesignerWindow::picture() const
{
    return m_preview->picture();
}

// The common end of every edit: the picture and the code are both derived afresh from m_design, so
// a handler must store its value before calling this. The controls are not touched.
void DesignerWindow::redraw()
{
    m_preview->setPicture(DesignImage(m_design));
    m_code->setText(code());
}

void DesignerWindow::copyCode()
{
    QApplication::clipboard()->setText(code());
}

void DesignerWindow::pasteCode()
{
    loadCode(QApplication::clipboard()->text());
}

// Decodes first and assigns afterwards, so a refused code never reaches m_design or the controls.
bool DesignerWindow::loadCode(const QString &text)
{
    const ResultOf<CrosshairDesign> decoded = DecodeShareCode(text);
    if (!decoded.ok) {
        m_messages->warn(this, decoded.message);
        return false;
    }
    setDesign(decoded.value);
    return true;
}

// A file of the same name is replaced only when the player says so; one
// that already holds this very bitmap is left as it is without asking.
bool DesignerWindow::mayReplace(const QString &folder, const QString &name)
{
    const QString path = JoinPath(folder, name);
    if (!EntryExists(path))
        return true;
    QFile existing;
    QString reason;
    // Compares the whole file, byte for byte, with the bitmap the design would give. A file that
    // cannot be opened falls through to the question, and the reason is not shown.
    if (OpenRegularFile(existing, path, &reason) && existing.readAll() == DesignBitmap(m_design))
        return true;
    return m_messages->askNoByDefault(this, tr("%1 already exists. Replace it?").arg(PathForMessage(path)));
}

void DesignerWindow::save()
{
    const QString suggested = JoinPath(m_saveFolder, DesignFileName(m_design));
    // The folder is made before the dialog opens, so that the dialog can start in it; it remains
    // even if the player then cancels.
    QDir().mkpath(m_saveFolder);
    QString path = m_choosePath(suggested);
    if (path.isEmpty())
        return;
    // The ending is added before the check for an existing file, so that mayReplace() looks at the
    // name really written: "dot" becomes "dot.bmp", while "dot.BMP" stays as it is.
    if (!path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        path += QStringLiteral(".bmp");
    const QFileInfo target(path);
    // Qt's form, as every path inside the program; messages convert it.
    const QString folder = target.path();
    if (!mayReplace(folder, target.fileName()))
        return;
    const Result saved = SaveDesign(m_design, folder, target.fileName());
    if (!saved.ok) {
        m_messages->warn(this, saved.message);
        return;
    }
    m_messages->tell(this, tr("Saved %1.").arg(PathForMessage(path)));
}

// The operation is created by the first install, so a null pointer also means that nothing is
// running.
bool DesignerWindow::isInstalling() const
{
    return m_operation && m_operation->isRunning();
}

// Checks, asks about replacing, then starts the operation and returns; endInstall() reports the
// outcome when the operation emits finished. Refusing to replace the file ends it before anything
// has changed.
void DesignerWindow::install()
{
    if (isInstalling())
        return;
    const QString name = DesignFileName(m_design);
    if (!mayReplace(m_saveFolder, name))
        return;
    // Created and connected once, then reused. Connecting at every install would run endInstall()
    // several times for one result.
    if (!m_operation) {
        m_operation = new CrosshairOperation(this);
        connect(m_operation, &CrosshairOperation::finished, this, &DesignerWindow::endInstall);
    }
    // Kept for the message in endInstall(), because the design, and with it the file name, may
    // have changed by then.
    m_installing = JoinPath(m_saveFolder, name);
    // Without a source the base folder is passed on as an empty string.
    const QString base = m_baseFolder ? m_baseFolder() : QString();
    // The job captures copies of the design, names and folders, so edits made while it runs do not
    // reach it.
    const bool started = m_operation->start(
        [design = m_design, folder = m_saveFolder, name, base, folders = m_folders] {
            return InstallDesign(design, folder, name, base, folders);
        });
    if (!started)
        return;
    // The busy state begins only after a successful start, because endInstall() is what lifts it.
    // The design itself can still be edited meanwhile.
    m_install->setEnabled(false);
    m_save->setEnabled(false);
    setCursor(Qt::BusyCursor);
}

// Lifts the busy state first, on success and failure alike, then shows the message and emits
// crosshairInstalled last.
void DesignerWindow::endInstall()
{
    unsetCursor();
    m_install->setEnabled(true);
    m_save->setEnabled(true);
    const ResultOf<CrosshairChange> &result = m_operation->result();
    if (!result.ok) {
        m_messages->warn(this, WindowMessage(result));
    } else {
        QString text = tr("Installed %1 as the game's crosshair.").arg(PathForMessage(m_installing));
        // An empty note adds nothing; otherwise it follows on a line of its own.
        if (const QString note = CrosshairChangeNote(result.value); !note.isEmpty())
            text += u'\n' + note;
        m_messages->tell(this, text);
    }
    emit crosshairInstalled();
}

bool DesignerWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and a widget that
    // accepts it gets the key for itself, as text fields do for paste.
    const auto *key = event->type() == QEvent::ShortcutOverride ? dynamic_cast<QKeyEvent *>(event) : nullptr;
    if (key && key->matches(QKeySequence::Paste)) {
        // Left ignored and kept from the child, the event counts as unclaimed, so Qt goes on to
        // the window's paste shortcut and pasteCode() runs.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vantori
