#pragma once

#include "crosshairdesign.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace vantori {

// A colour from the crosshair palette, or any other from the colour
// picker: a list of the palette's colours (with "Other" when the colour is
// none of them) and a "Pick…" button.
class ColourChooser : public QWidget
{
    Q_OBJECT

public:
    // `name` is what a screen reader calls the chooser: "Crosshair colour".
    ColourChooser(const QString &name, QWidget *parent = nullptr);

    void setColour(DesignColour colour); // no signal
    DesignColour colour() const { return m_colour; }
    QComboBox *list() const { return m_list; }
    QPushButton *pickButton() const { return m_pick; }

signals:
    void colourChanged(vantori::DesignColour colour);

private:
    void pick();
    void choose(DesignColour colour);

    QComboBox *m_list;
    QPushButton *m_pick;
    DesignColour m_colour;
};

} // namespace vantori
