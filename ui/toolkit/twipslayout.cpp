/*
 * Converts layout values from twips to whole pixels, each rounded on its own, and applies them to
 * a widget.
 */
#include "twipslayout.h"

#include "twips.h"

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

} // namespace vantori
