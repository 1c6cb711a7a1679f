#include "twipslayout.h"

#include "twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

#include <algorithm>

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
    // anything; naming the default family keeps every window alike.
    QString chosen = QApplication::font().family();
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(installed.cbegin(), installed.cend(), [&family](const QString &name) {
        return name.compare(family, Qt::CaseInsensitive) == 0;
    });
    if (found != installed.cend())
        chosen = *found;
    QFont font(chosen);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace vantori
