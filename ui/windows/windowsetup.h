#pragma once

#include <QFont>
#include <QLatin1String>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace vantori {

// What the three windows share in how they are put together.

// The font families the windows name; see NamedFont for one that is not
// installed.
inline constexpr QLatin1String kGeodetDisplayFont("Geodet Display SSi");
inline constexpr QLatin1String kNewsGothicFont("News Gothic MT");
inline constexpr QLatin1String kMsSansSerifFont("MS Sans Serif");

// A font of the family, size in points and weight; when the family is not
// installed, the application's default family at the same size and weight.
QFont NamedFont(const QString &family, qreal points, bool bold = false);

// A push button placed in twips. Like every button here it answers Enter
// and Space only while it has the focus, and never Escape.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
                        int height);

// A picture box placed in twips, with a picture box's usual sunken border:
// its picture is drawn unscaled from the top-left corner, and it takes the
// focus.
QLabel *MakePictureBox(QWidget *parent, const QString &name, int left, int top, int width, int height);
// The same for a box of a class of its own, made by the caller.
void SetUpPictureBox(QLabel *box, const QString &name, int left, int top, int width, int height);

// Tab moves through the widgets in the order given.
void SetFocusChain(const QList<QWidget *> &order);

// A window with a title bar and no buttons in it: no minimise, maximise,
// close or window menu. A close request that reaches it anyway (Alt+F4) is
// handled by the window itself.
void UseTitleOnlyFrame(QWidget *window);

void CentreOnScreen(QWidget *window);

} // namespace vantori
