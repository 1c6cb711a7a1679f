#include "previewbackdrop.h"

#include "artwork.h"

#include <QPainter>

namespace vantori {

PreviewBackdrop::PreviewBackdrop(QWidget *frame)
    : QWidget(frame)
{
    setObjectName(QStringLiteral("previewBackdrop"));
    setAccessibleName(tr("Background of the preview"));
    // Clicks and the context menu go to the frame, as without it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PreviewBackdrop::setBackground(PreviewBackground background)
{
    m_background = background;
    if (background == PreviewBackground::GameScene && m_scene.isNull())
        m_scene = GameScenePicture();
    setVisible(background != PreviewBackground::Window);
    update();
}

void PreviewBackdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (m_background) {
    case PreviewBackground::Window:
        return;
    case PreviewBackground::Black:
        painter.fillRect(rect(), Qt::black);
        return;
    case PreviewBackground::White:
        painter.fillRect(rect(), Qt::white);
        return;
    case PreviewBackground::GameScene: {
        // The scene's middle lies behind the frame's middle, where the
        // picture is centred; the frame's own middle, not this widget's,
        // which starts under the caption.
        const QPoint frameMiddle = parentWidget()->rect().center() - pos();
        const QPoint at = frameMiddle - QPoint(m_scene.width() / 2, m_scene.height() / 2);
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap(at, m_scene);
        return;
    }
    }
}

} // namespace vantori
