#include "previewbox.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace vantori {

PreviewBox::PreviewBox(QWidget *parent)
    : QLabel(parent)
{}

void PreviewBox::setZoom(int zoom)
{
    if (!isZoom(zoom) || zoom == m_zoom)
        return;
    m_zoom = zoom;
    fitToPicture();
    update();
}

void PreviewBox::setPicture(QImage image)
{
    QImage old = takeLargePicture();
    setPixmap(QPixmap::fromImage(std::move(image)));
    fitToPicture();
    releaseElsewhere(std::move(old));
}

void PreviewBox::clearPicture()
{
    QImage old = takeLargePicture();
    clear();
    releaseElsewhere(std::move(old));
}

// A reference to the pixels of the picture shown, when it is large enough
// that giving them back to the system (every page unmapped: about 33 ms
// for 8000 x 8000 here) would hold the window up; a raster pixmap's image
// shares its pixels, so nothing is copied.
QImage PreviewBox::takeLargePicture() const
{
    const QPixmap shown = pixmap();
    if (shown.isNull() || qint64(shown.width()) * shown.height() * 4 < kReleaseElsewhereBytes)
        return {};
    return shown.toImage();
}

// Once the box has let go of its own, `old` is the last reference: it is
// dropped by a job on the pool, which frees the pixels there.
void PreviewBox::releaseElsewhere(QImage old)
{
    if (old.isNull())
        return;
    // NOLINTNEXTLINE(bugprone-unused-return-value): nothing comes back but the freeing
    (void)QtConcurrent::run([picture = std::move(old)]() mutable { picture = QImage(); });
}

void PreviewBox::setBordered(bool bordered)
{
    if (!bordered && m_borderStyle < 0) {
        m_borderStyle = frameStyle();
        setFrameStyle(QFrame::NoFrame);
    } else if (bordered && m_borderStyle >= 0) {
        setFrameStyle(std::exchange(m_borderStyle, -1));
    } else {
        return;
    }
    fitToPicture();
    update();
}

QSize PreviewBox::zoomedSize() const
{
    return pixmap().size() * m_zoom;
}

void PreviewBox::fitToPicture()
{
    if (pixmap().isNull())
        return;
    const int border = 2 * frameWidth();
    resize(zoomedSize() + QSize(border, border));
}

void PreviewBox::paintEvent(QPaintEvent *event)
{
    const QPixmap picture = pixmap();
    if (m_zoom == 1 || picture.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    // The source pixels under the part to be drawn, drawn as blocks.
    const QRect target = contentsRect() & event->rect();
    if (target.isEmpty())
        return;
    const QPoint origin = contentsRect().topLeft();
    const QRect source(QPoint((target.left() - origin.x()) / m_zoom, (target.top() - origin.y()) / m_zoom),
                       QPoint((target.right() - origin.x()) / m_zoom, (target.bottom() - origin.y()) / m_zoom));
    painter.setClipRect(target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(origin + source.topLeft() * m_zoom, source.size() * m_zoom), picture, source);
}

} // namespace vantori
