#pragma once

#include "previewbackground.h"

#include <QObject>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;

namespace vantori {

class FrameBox;
class PreviewBackdrop;
class PreviewBox;

// How the preview frame shows its picture, beyond showing it: the ground
// behind it and the zoom, both chosen from the frame's context menu and
// kept while the program runs, and a mark when the picture is larger than
// the frame and so cut off. At first: no zoom, the window's own colour.
class PreviewStage : public QObject
{
    Q_OBJECT

public:
    // Adds "Background" and "Zoom" to the frame's context menu.
    PreviewStage(FrameBox *frame, PreviewBox *box);

    void setBackground(PreviewBackground background);
    PreviewBackground background() const;
    void setZoom(int zoom);
    int zoom() const;

    // Once the box has been placed, or hidden: shows the cut mark when the
    // picture reaches past the frame.
    void placed();
    bool isCut() const;

    // A few words in the middle of the frame in place of a picture (why a
    // file cannot be shown, what the game draws instead); empty: none.
    void setNote(const QString &text);
    QString note() const;

signals:
    // The box has its new size and wants placing again.
    void zoomChanged();

private:
    void addBackgroundMenu();
    void addZoomMenu();
    QMenu *addMenu(const QString &title, const char *name);
    QAction *addChoice(QMenu *menu, QActionGroup *group, const QString &text, const char *name);
    void fitBackdrop();
    void placeNote();
    bool eventFilter(QObject *watched, QEvent *event) override;

    FrameBox *m_frame;
    PreviewBox *m_box;
    PreviewBackdrop *m_backdrop;
    QLabel *m_cutMark;
    QLabel *m_note;
    QActionGroup *m_backgrounds = nullptr;
    QActionGroup *m_zooms = nullptr;
};

} // namespace vantori
