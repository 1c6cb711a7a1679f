#pragma once

#include <QImage>
#include <QLabel>

namespace vantori {

// The preview picture box: it takes the size of its picture, times the
// zoom, plus its border. Zoomed, each pixel is drawn as a square of
// zoom x zoom (nearest neighbour), and only the part in view is drawn, so
// a large picture at 4x costs no more memory than at 1x. pixmap() is
// always the picture at its own size.
class PreviewBox : public QLabel
{
    Q_OBJECT

public:
    explicit PreviewBox(QWidget *parent = nullptr);

    static bool isZoom(int zoom) { return zoom == 1 || zoom == 2 || zoom == 4; }
    // 1, 2 or 4; anything else is ignored. Resizes the box at once.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }

    // Without its border the picture stands on what is behind the box.
    void setBordered(bool bordered);

    // Given by value: a picture moved in becomes the pixmap without a copy.
    // The pixels of a large picture it replaces are freed off the window's
    // thread, as clearPicture() frees them.
    void setPicture(QImage image);
    void clearPicture();
    // The picture's size on screen, without the border.
    QSize zoomedSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // From this size on (at 4 bytes a pixel) freeing the pixels is left to a
    // pool thread: a 2048 x 2048 picture's take about a millisecond.
    static constexpr qint64 kReleaseElsewhereBytes = qint64(16) * 1024 * 1024;

    void fitToPicture();
    QImage takeLargePicture() const;
    static void releaseElsewhere(QImage old);

    int m_zoom = 1;
    int m_borderStyle = -1; // the frame style it was given, once taken off
};

} // namespace vantori
