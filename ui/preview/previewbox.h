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
    void setPicture(QImage image);
    // The picture's size on screen, without the border.
    QSize zoomedSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitToPicture();

    int m_zoom = 1;
    int m_borderStyle = -1; // the frame style it was given, once taken off
};

} // namespace vantori
