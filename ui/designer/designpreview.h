#pragma once

#include <QImage>
#include <QWidget>

class QComboBox;

namespace vantori {

class FrameBox;
class GridPreviewBox;
class PreviewStage;

// The designer's preview: a frame as the main window's "Preview" frame
// shows a bitmap (the same backgrounds and zoom in its context menu, the
// picture centred as there, a cut mark when it does not fit), a pixel grid
// at 4x, and the background and zoom as lists too, for the keyboard.
class DesignPreview : public QWidget
{
    Q_OBJECT

public:
    explicit DesignPreview(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // At its own size, as shown.
    QImage picture() const;

private:
    QComboBox *addBackgroundList();
    QComboBox *addZoomList();
    void centre();

    FrameBox *m_frame;
    GridPreviewBox *m_box;
    PreviewStage *m_stage;
    QComboBox *m_background = nullptr;
    QComboBox *m_zoom = nullptr;
};

} // namespace vantori
