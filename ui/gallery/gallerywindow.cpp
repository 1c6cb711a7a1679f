#include "gallerywindow.h"

#include "artwork.h"
#include "gallerydelegate.h"
#include "gallerymodel.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace vantori {

namespace {

const QColor kGround(22, 23, 26);
const QColor kText(200, 203, 210);

} // namespace

GalleryWindow::GalleryWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GalleryWindow"));
    setWindowIcon(ProgramIcon());
    buildControls();
    connectEvents();
    showFolder(QString(), {});
    const QSize cell = GalleryDelegate::cellSize();
    resize(cell.width() * 5 + 40, cell.height() * 3 + 60);
    // One column of tiles and the scroll bar: narrow enough to fit beside
    // the main window on a small screen.
    setMinimumWidth(cell.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void GalleryWindow::buildControls()
{
    QPalette dark = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, kGround);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        dark.setColor(role, kText);
    setPalette(dark);
    setAutoFillBackground(true);

    m_model = new GalleryModel(this);
    m_tiles = new QListView(this);
    m_tiles->setObjectName(QStringLiteral("Tiles"));
    m_tiles->setAccessibleName(tr("Bitmaps in the folder"));
    m_tiles->setModel(m_model);
    m_tiles->setItemDelegate(new GalleryDelegate(m_tiles));
    // A wrapping list of equal cells is laid out from the count alone, so a
    // folder of thousands opens at once.
    m_tiles->setViewMode(QListView::ListMode);
    m_tiles->setFlow(QListView::LeftToRight);
    m_tiles->setWrapping(true);
    m_tiles->setResizeMode(QListView::Adjust);
    m_tiles->setUniformItemSizes(true);
    m_tiles->setGridSize(GalleryDelegate::cellSize());
    m_tiles->setMovement(QListView::Static);
    m_tiles->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tiles->verticalScrollBar()->setSingleStep(GalleryDelegate::cellSize().height() / 4);
    m_tiles->setMouseTracking(true);
    m_tiles->setFrameShape(QFrame::NoFrame);

    // Said in the middle of the window when the folder has no bitmap, in
    // place of an empty dark list.
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("Note"));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    QFont noteFont = m_note->font();
    noteFont.setPointSizeF(noteFont.pointSizeF() * 1.25);
    m_note->setFont(noteFont);
    m_note->hide();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_summary->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->addWidget(m_tiles, 1);
    layout->addWidget(m_note, 1);
    // The line of text above the button, so that both fit a gallery narrowed
    // to stand beside the main window.
    layout->addWidget(m_summary);
    auto *designer = new QPushButton(tr("Make a Crosshair\xe2\x80\xa6"), this);
    designer->setObjectName(QStringLiteral("makeCrosshair"));
    connect(designer, &QPushButton::clicked, this, &GalleryWindow::designerRequested);
    layout->addWidget(designer, 0, Qt::AlignRight);
}

void GalleryWindow::connectEvents()
{
    m_fetchTimer.setSingleShot(true);
    m_fetchTimer.setInterval(0);
    connect(&m_fetchTimer, &QTimer::timeout, this, &GalleryWindow::fetchVisible);
    connect(m_tiles->verticalScrollBar(), &QScrollBar::valueChanged, this, &GalleryWindow::scheduleFetch);
    connect(m_model, &QAbstractItemModel::modelReset, this, &GalleryWindow::scheduleFetch);
    connect(m_tiles->selectionModel(), &QItemSelectionModel::currentChanged, this, &GalleryWindow::onCurrentChanged);
    connect(m_tiles, &QListView::clicked, this, [this](const QModelIndex &index) {
        // Clicking the tile already selected shows it again, as after
        // another picture was previewed meanwhile.
        if (m_pressedOnCurrent && index.isValid())
            emit tileClicked(m_model->nameAt(index.row()));
        m_pressedOnCurrent = false;
    });
    connect(m_tiles, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            emit tileActivated(m_model->nameAt(index.row()));
    });
    m_tiles->installEventFilter(this);
    m_tiles->viewport()->installEventFilter(this);
}

void GalleryWindow::showFolder(const QString &folder, const QStringList &names)
{
    const QString current = folder == m_model->folder() ? currentName() : QString();
    m_quiet = true;
    m_model->setFolder(folder, names);
    m_quiet = false;
    setWindowTitle(folder.isEmpty() ? tr("Gallery") : tr("Gallery - %1").arg(QDir::toNativeSeparators(folder)));
    updateSummary();
    if (!current.isEmpty())
        setCurrentName(current);
}

QString GalleryWindow::folder() const
{
    return m_model->folder();
}

void GalleryWindow::setCurrentName(const QString &name)
{
    const int row = m_model->rowOf(name);
    m_quiet = true;
    if (row < 0) {
        m_tiles->clearSelection();
        m_tiles->setCurrentIndex(QModelIndex());
    } else {
        const QModelIndex index = m_model->index(row);
        m_tiles->setCurrentIndex(index);
        m_tiles->scrollTo(index);
    }
    m_quiet = false;
}

QString GalleryWindow::currentName() const
{
    const QModelIndex current = m_tiles->currentIndex();
    return current.isValid() ? m_model->nameAt(current.row()) : QString();
}

void GalleryWindow::onCurrentChanged(const QModelIndex &current)
{
    if (!m_quiet && current.isValid())
        emit tileClicked(m_model->nameAt(current.row()));
}

void GalleryWindow::updateSummary()
{
    const int count = m_model->rowCount();
    const bool empty = count == 0 && !m_model->folder().isEmpty();
    m_tiles->setVisible(!empty);
    m_note->setVisible(empty);
    m_summary->setVisible(!empty);
    if (count == 0) {
        m_note->setText(empty ? tr("No bitmaps in this folder.") : QString());
        m_summary->clear();
        return;
    }
    const QString bitmaps = tr("%n bitmap(s).", nullptr, count);
    m_summary->setText(tr("%1 Click one to preview it; double-click it to install it.").arg(bitmaps));
}

void GalleryWindow::scheduleFetch()
{
    if (isVisible())
        m_fetchTimer.start();
}

void GalleryWindow::fetchVisible()
{
    if (!isVisible() || m_model->rowCount() == 0)
        return;
    m_model->fetch(firstVisibleRow(), lastVisibleRow());
}

// Rows are laid out line after line, so the first row whose cell reaches
// into the view and the last that starts in it are found by halving.
int GalleryWindow::firstVisibleRow() const
{
    int low = 0;
    int high = m_model->rowCount() - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (m_tiles->visualRect(m_model->index(middle)).bottom() < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

int GalleryWindow::lastVisibleRow() const
{
    const int height = m_tiles->viewport()->height();
    int low = 0;
    int high = m_model->rowCount() - 1;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (m_tiles->visualRect(m_model->index(middle)).top() < height)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

void GalleryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    scheduleFetch();
}

void GalleryWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_fetchTimer.stop();
    m_model->releaseTiles();
}

bool GalleryWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tiles->viewport()) {
        if (event->type() == QEvent::Resize)
            scheduleFetch();
        if (event->type() == QEvent::MouseButtonPress) {
            // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a press is a QMouseEvent
            const auto *press = static_cast<QMouseEvent *>(event);
            const QModelIndex at = m_tiles->indexAt(press->position().toPoint());
            m_pressedOnCurrent = at.isValid() && at == m_tiles->currentIndex();
        }
        if (event->type() == QEvent::MouseButtonDblClick)
            m_pressedOnCurrent = false;
    } else if (watched == m_tiles && event->type() == QEvent::FocusIn && !m_tiles->currentIndex().isValid()) {
        // A view given the focus with no tile current makes its first tile
        // current. Activating the window is not a choice of the player's:
        // nothing is said and no tile stays current, so the view stays
        // where it was scrolled and a click lands where it was aimed.
        m_quiet = true;
        static_cast<QObject *>(m_tiles)->event(event);
        m_tiles->selectionModel()->clearCurrentIndex();
        m_quiet = false;
        return true;
    } else if (watched == m_tiles && event->type() == QEvent::KeyPress) {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): a key press is a QKeyEvent
        const auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_tiles->currentIndex();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && current.isValid()) {
            emit tileActivated(m_model->nameAt(current.row()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vantori
