#include "twipslayout.h"

#include "twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

namespace vantori {

void PlaceInTwips(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(TwipsRect(left, top, width, height));
}

void SetClientSizeInTwips(QWidget *window, int width, int height)
{
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
}

QFont NamedFont(const QString &family, qreal points, bool bold)
{
    // QFont would keep an unknown family name and let the font matcher pick
    // anything; naming the default family keeps every window alike. The
    // matcher is asked rather than the list of every installed family,
    // which costs some 8 ms at start-up to build.
    QFont font(family);
    const QString matched = QFontInfo(font).family();
    font.setFamily(matched.compare(family, Qt::CaseInsensitive) == 0 ? matched : QApplication::font().family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vantori
