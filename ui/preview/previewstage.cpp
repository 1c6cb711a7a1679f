/*
 * Layers a backdrop, a cut mark and a note around the preview box and offers the background and
 * zoom choices as menus. A menu choice ends in setBackground() or setZoom(), which callers may
 * also use directly; both bring the check marks into line. The zoom itself is kept by the box and
 * the background by the backdrop. The mark and the note are placed from the backdrop's geometry,
 * so fitBackdrop() has to run before placed() and placeNote().
 */
#include "previewstage.h"

#include "framebox.h"
#include "previewbackdrop.h"
#include "previewbox.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>

namespace vantori {

namespace {

constexpr int kCutMarkMargin = 3;

// One menu entry each, in this order. The texts are only marked for translation here;
// addBackgroundMenu() translates them with tr() when it builds the menu.
const struct
{
    PreviewBackground background;
    const char *text;
    const char *name;
} kBackgrounds[] = {
    {PreviewBackground::Window, QT_TRANSLATE_NOOP("vantori::PreviewStage", "Window"), "backgroundWindowAction"},
    {PreviewBackground::Black, QT_TRANSLATE_NOOP("vantori::PreviewStage", "Black"), "backgroundBlackAction"},
    {PreviewBackground::White, QT_TRANSLATE_NOOP("vantori::PreviewStage", "White"), "backgroundWhiteAction"},
    {PreviewBackground::GameScene, QT_TRANSLATE_NOOP("vantori::PreviewStage", "Game Scene"),
     "backgroundGameSceneAction"},
};

// setZoom() ignores a factor that PreviewBox::isZoom() refuses, so one added here has to pass that
// test too.
constexpr int kZooms[] = {1, 2, 4};

} // namespace

PreviewStage::PreviewStage(FrameBox *frame, PreviewBox *box)
    : QObject(frame)
    , m_frame(frame)
    , m_box(box)
    , m_backdrop(new PreviewBackdrop(frame))
    , m_cutMark(new QLabel(tr("Cut off"), frame))
    , m_note(new QLabel(frame))
{
    // A new child widget lies on top of its siblings, so without this the backdrop would cover the
    // box.
    m_backdrop->lower();
    m_cutMark->setObjectName(QStringLiteral("cutMark"));
    m_cutMark->setToolTip(tr("The picture is larger than the frame: only its middle is shown."));
    m_cutMark->setAccessibleName(m_cutMark->toolTip());
    QFont small = m_cutMark->font();
    small.setPointSizeF(small.pointSizeF() * 0.7);
    m_cutMark->setFont(small);
    m_cutMark->setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 20, 20, 200); color: #f0d070;"
                                            " padding: 0px 3px; border-radius: 2px; }"));
    // Sized after the font and style sheet are set, since both change the size that placed()
    // reckons with.
    m_cutMark->adjustSize();
    m_cutMark->hide();
    // Light on dark, readable on every background.
    m_note->setObjectName(QStringLiteral("previewNote"));
    m_note->setAccessibleName(tr("Why no picture is shown"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->setStyleSheet(QStringLiteral("QLabel { background: rgba(20, 20, 20, 200); color: #f0f0f0;"
                                         " padding: 4px 6px; border-radius: 3px; }"));
    m_note->hide();
    fitBackdrop();
    placeNote();
    frame->installEventFilter(this);
    addBackgroundMenu();
    addZoomMenu();
}

QMenu *PreviewStage::addMenu(const QString &title, const char *name)
{
    auto *menu = new QMenu(title, m_frame);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setAccessibleName(title);
    m_frame->addAction(menu->menuAction());
    return menu;
}

QAction *PreviewStage::addChoice(QMenu *menu, QActionGroup *group, const QString &text, const char *name)
{
    // An action whose parent is a QActionGroup joins that group by itself, and the group is
    // exclusive by default: checking one entry unchecks the others.
    auto *action = new QAction(text, group);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    menu->addAction(action);
    return action;
}

void PreviewStage::addBackgroundMenu()
{
    QMenu *menu = addMenu(tr("Background"), "backgroundMenu");
    m_backgrounds = new QActionGroup(this);
    for (const auto &choice : kBackgrounds) {
        QAction *action = addChoice(menu, m_backgrounds, tr(choice.text), choice.name);
        action->setData(int(choice.background));
        // Only ticks the entry and does not tell the backdrop, so it has to match the background
        // the backdrop starts with.
        action->setChecked(choice.background == PreviewBackground::Window);
    }
    // The group emits triggered for a user's choice but not for setChecked(), so the ticking in
    // setBackground() does not call back into it.
    connect(m_backgrounds, &QActionGroup::triggered, this,
            [this](QAction *action) { setBackground(PreviewBackground(action->data().toInt())); });
}

void PreviewStage::addZoomMenu()
{
    QMenu *menu = addMenu(tr("Zoom"), "zoomMenu");
    m_zooms = new QActionGroup(this);
    for (const int zoom : kZooms) {
        const QByteArray name = "zoom" + QByteArray::number(zoom) + "Action";
        QAction *action = addChoice(menu, m_zooms, tr("%1x").arg(zoom), name.constData());
        action->setData(zoom);
        action->setChecked(zoom == 1);
    }
    connect(m_zooms, &QActionGroup::triggered, this, [this](QAction *action) { setZoom(action->data().toInt()); });
}

void PreviewStage::setBackground(PreviewBackground background)
{
    m_backdrop->setBackground(background);
    m_box->setBordered(background != PreviewBackground::GameScene);
    for (QAction *action : m_backgrounds->actions())
        action->setChecked(PreviewBackground(action->data().toInt()) == background);
}

PreviewBackground PreviewStage::background() const
{
    return m_backdrop->background();
}

void PreviewStage::setZoom(int zoom)
{
    if (!PreviewBox::isZoom(zoom))
        return;
    for (QAction *action : m_zooms->actions())
        action->setChecked(action->data().toInt() == zoom);
    // Choosing the current zoom again stops here, so the box is not placed anew for nothing.
    if (zoom == m_box->zoom())
        return;
    m_box->setZoom(zoom);
    // Emitted once the box has its new zoom, because PreviewPanel answers by centring it from its
    // width and height and then calling placed().
    emit zoomChanged();
}

int PreviewStage::zoom() const
{
    return m_box->zoom();
}

bool PreviewStage::isCut() const
{
    if (m_box->isHidden() || m_box->pixmap().isNull())
        return false;
    // Brought into the frame's coordinates, without the box's margins. In a frame 200 pixels wide,
    // a picture 256 wide at x = -28 spans -28 to 227 and is cut; one 200 wide at x = 0 just fits
    // across.
    const QRect picture = m_box->contentsRect().translated(m_box->pos());
    return !m_frame->rect().contains(picture);
}

void PreviewStage::placed()
{
    const QRect inside = m_backdrop->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. With right() at 99 and a mark 30
    // wide, x is 67: the mark covers 67 to 96 and leaves 3 pixels free.
    m_cutMark->move(inside.right() - m_cutMark->width() - kCutMarkMargin + 1,
                    inside.bottom() - m_cutMark->height() - kCutMarkMargin + 1);
    m_cutMark->setVisible(isCut());
    m_cutMark->raise();
}

void PreviewStage::setNote(const QString &text)
{
    // The text goes in first, since placeNote() measures what the label holds.
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
    placeNote();
}

QString PreviewStage::note() const
{
    return m_note->isVisible() ? m_note->text() : QString();
}

void PreviewStage::placeNote()
{
    // As wide as its text on one line (and its padding), within the frame.
    const QRect inside = m_backdrop->geometry().adjusted(8, 8, -8, -8);
    // Twice the style sheet's 6px side padding, and 2 pixels more. A text 120 pixels wide asks for
    // 134; with only 100 inside, the note is 100 wide and wraps.
    const int oneLine = m_note->fontMetrics().horizontalAdvance(m_note->text()) + 2 * 6 + 2;
    // In a tiny frame the inset rectangle turns negative, for instance 10 - 16 = -6; the lower
    // bound of 1 keeps the size valid.
    const int width = qMax(qMin(oneLine, inside.width()), 1);
    const int height = qMax(qMin(m_note->heightForWidth(width), inside.height()), 1);
    m_note->setFixedSize(width, height);
    m_note->move(inside.left() + (inside.width() - width) / 2, inside.top() + (inside.height() - height) / 2);
    m_note->raise();
}

// The inside of the frame: within its border and under its caption.
void PreviewStage::fitBackdrop()
{
    m_backdrop->setGeometry(m_frame->insideRect());
}

bool PreviewStage::eventFilter(QObject *watched, QEvent *event)
{
    // A changed style or font can alter the frame's border and caption, and so its inside, without
    // any resize.
    if (watched == m_frame
        && (event->type() == QEvent::Resize || event->type() == QEvent::StyleChange
            || event->type() == QEvent::FontChange)) {
        fitBackdrop();
        placed();
        placeNote();
    }
    // The event is passed on, so the frame still handles it itself.
    return QObject::eventFilter(watched, event);
}

} // namespace vantori
