/*
 * Shows a picture centred in a fixed square frame, with lists for background and zoom below it.
 * The stage holds the current background and zoom: the lists pass the user's choice to it and are
 * set from it when the change comes from elsewhere. Whenever the picture or the zoom changes,
 * centre() places the box again.
 */
#include "designpreview.h"

#include "framebox.h"
#include "gridpreviewbox.h"
#include "previewbackground.h"
#include "previewstage.h"
#include "twips.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace vantori {

namespace {

// Room for a 64-pixel crosshair at 4x.
constexpr int kPreviewSide = 280;

} // namespace

// The frame has to exist before the box and the stage, which take it in their initialisers. The
// lists are built in the body because their handlers and the search for actions rely on all three.
DesignPreview::DesignPreview(QWidget *parent)
    : QWidget(parent)
    , m_frame(new FrameBox(tr("Preview"), this))
    , m_box(new GridPreviewBox(m_frame))
    , m_stage(new PreviewStage(m_frame, m_box))
{
    m_frame->setObjectName(QStringLiteral("designerPreviewFrame"));
    m_frame->setFixedSize(kPreviewSide, kPreviewSide);
    // Makes Qt build the context menu from the actions added to the frame.
    m_frame->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_frame->setToolTip(tr("Right-click for more choices."));
    m_box->setObjectName(QStringLiteral("designerPicture"));
    m_box->setAccessibleName(tr("Crosshair preview"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Background:"), addBackgroundList());
    form->addRow(tr("&Zoom:"), addZoomList());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    layout->addLayout(form);
    // The game scene is how the crosshair is seen in the game.
    m_stage->setBackground(PreviewBackground::GameScene);
    // Setting the index does not emit activated, so the stage is given the same background
    // separately.
    m_background->setCurrentIndex(m_background->findData(int(PreviewBackground::GameScene)));
}

QComboBox *DesignPreview::addBackgroundList()
{
    m_background = new QComboBox;
    m_background->setObjectName(QStringLiteral("previewBackground"));
    m_background->setAccessibleName(tr("Preview background"));
    for (const auto &[text, background] :
         {std::pair{tr("Window"), PreviewBackground::Window}, std::pair{tr("Black"), PreviewBackground::Black},
          std::pair{tr("White"), PreviewBackground::White}, std::pair{tr("Game Scene"), PreviewBackground::GameScene}})
        m_background->addItem(text, int(background));
    connect(m_background, &QComboBox::activated, this,
            [this](int index) { m_stage->setBackground(PreviewBackground(m_background->itemData(index).toInt())); });
    // A choice in the frame's context menu shows in the list too.
    for (QAction *action : m_frame->findChildren<QAction *>()) {
        // Matches by object name, and only among actions that already exist. The slot reads the
        // background back from the stage, so the stage must have switched before it runs.
        if (action->objectName().startsWith(QLatin1String("background")))
            connect(action, &QAction::triggered, this,
                    [this] { m_background->setCurrentIndex(m_background->findData(int(m_stage->background()))); });
    }
    return m_background;
}

QComboBox *DesignPreview::addZoomList()
{
    m_zoom = new QComboBox;
    m_zoom->setObjectName(QStringLiteral("previewZoom"));
    m_zoom->setAccessibleName(tr("Preview zoom"));
    for (const int zoom : {1, 2, 4})
        m_zoom->addItem(tr("%1x").arg(zoom), zoom);
    connect(m_zoom, &QComboBox::activated, this,
            [this](int index) { m_stage->setZoom(m_zoom->itemData(index).toInt()); });
    // Handles zoom changes from the list and from elsewhere alike. setCurrentIndex() emits no
    // activated, so this does not loop back to setZoom().
    connect(m_stage, &PreviewStage::zoomChanged, this, [this] {
        m_zoom->setCurrentIndex(m_zoom->findData(m_stage->zoom()));
        centre();
    });
    return m_zoom;
}

void DesignPreview::setPicture(const QImage &picture)
{
    m_box->setPicture(picture);
    m_box->setToolTip(tr("%1 x %2 pixels").arg(picture.width()).arg(picture.height()));
    // centre() measures the box, so it must follow the new picture.
    centre();
    m_box->update();
}

QImage DesignPreview::picture() const
{
    return m_box->pixmap().toImage();
}

// Where the main window's preview puts a picture of this size.
void DesignPreview::centre()
{
    // CentrePreview() works in twips, so the pixel sizes are converted on the way in and the
    // position on the way out.
    const QPoint topLeft = CentrePreview(PixelsToTwips(m_frame->width()), PixelsToTwips(m_frame->height()),
                                         PixelsToTwips(m_box->width()), PixelsToTwips(m_box->height()));
    m_box->move(TwipsToPixels(topLeft.x()), TwipsToPixels(topLeft.y()));
    // Told after the move, when the box has its final position.
    m_stage->placed();
}

} // namespace vantori
