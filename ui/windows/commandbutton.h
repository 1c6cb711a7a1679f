#pragma once

#include <QPushButton>

namespace vantori {

// A push button whose caption wraps onto more lines when it is wider than
// the button, as classic command buttons do, instead of being cut off. The
// caption text itself stays as given.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vantori
