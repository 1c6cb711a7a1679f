#pragma once

#include <QWidget>

namespace vantori {

// A focus rectangle over a control that draws none of its own (a picture
// box is a label): a see-through child above the control, drawn while the
// control has the focus, inside its border.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // Marks `control`; the mark is its child and goes with it.
    explicit FocusMark(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_control;
};

} // namespace vantori
