#pragma once

#include "previewbackground.h"

#include <QPixmap>
#include <QWidget>

namespace vantori {

// The ground behind the preview picture, filling the inside of the preview
// frame under its caption: a colour, or the game scene at its own size,
// its middle behind the frame's middle. With the window's colour it hides
// itself and the frame looks as it always did.
class PreviewBackdrop : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewBackdrop(QWidget *frame);

    void setBackground(PreviewBackground background);
    PreviewBackground background() const { return m_background; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreviewBackground m_background = PreviewBackground::Window;
    QPixmap m_scene;
};

} // namespace vantori
