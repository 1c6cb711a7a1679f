#pragma once

#include <QString>

class QWidget;

// Whether a control's text is drawn whole inside it: a button's caption
// wrapped inside the button as the windows draw it, a frame's title within
// the frame, a label's text within the label, and the control itself
// within its parent. False with `why` saying what is cut off.
bool TextFits(const QWidget *control, QString *why);

// Shows the control's tool tip as the pointer would and says whether it is
// drawn whole, on the screen. False with `why` saying what is cut off.
bool ToolTipFits(QWidget *control, QString *why);
