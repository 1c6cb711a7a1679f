#pragma once

#include <QFrame>
#include <QString>

namespace vantori {

// A frame as a classic dialog draws one: an etched border along the
// widget's own rectangle, the caption sitting on the top border line a
// little in from the left, the line erased behind it. Children keep the
// positions they are given; nothing is laid out or shifted under the
// caption, so controls placed in twips land where they were meant to.
class FrameBox : public QFrame
{
    Q_OBJECT

public:
    explicit FrameBox(QWidget *parent = nullptr);
    explicit FrameBox(const QString &title, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    // Where the caption is drawn; empty when there is none.
    QRect captionRect() const;
    // The outer edge of the border: the whole rectangle left, right and
    // below, the top edge running through the caption's middle.
    QRect borderRect() const;
    // What lies within the border and below the caption.
    QRect insideRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_title;
};

} // namespace vantori
