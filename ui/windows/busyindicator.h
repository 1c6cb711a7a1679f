#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace vantori {

// Says that a change of the crosshair is under way: a line of text over a
// bar that moves without telling how far the work has gone, since neither
// a copy nor a wait for another Vantori gives a measure of that. It fills
// its own background, so that it reads over a preview.
class BusyIndicator : public QFrame
{
    Q_OBJECT

public:
    explicit BusyIndicator(QWidget *parent);

    void setText(const QString &text);
    QString text() const;

    // Places it at the foot of `area` (in its parent), as wide, and as tall
    // as its text needs there.
    void placeAtFoot(const QRect &area);

private:
    QLabel *m_label;
    QProgressBar *m_bar;
};

} // namespace vantori
