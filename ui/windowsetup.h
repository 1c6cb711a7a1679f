#pragma once

#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace vantori {

// What the three windows share in how they are put together.

// A font of the family, size in points and weight; when the family is not
// installed, the application's default family at the same size and weight.
QFont NamedFont(const QString &family, qreal points, bool bold = false);

// A push button placed in twips. Like every button here it answers Enter
// and Space only while it has the focus, and never Escape.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height);

// A window with a title bar and no buttons in it: no minimise, maximise,
// close or window menu. A close request that reaches it anyway (Alt+F4) is
// handled by the window itself.
void UseTitleOnlyFrame(QWidget *window);

void CentreOnScreen(QWidget *window);

} // namespace vantori
