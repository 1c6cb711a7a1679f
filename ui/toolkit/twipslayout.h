#pragma once

class QWidget;

namespace vantori {

// Window layouts are written in twips; these place widgets through
// TwipsToPixels so every window rounds the same way.

// Sets the widget's geometry inside its parent, all four values in twips.
void PlaceInTwips(QWidget *widget, int left, int top, int width, int height);

// Fixes the window's client area (not its frame) at the size in twips.
void SetClientSizeInTwips(QWidget *window, int width, int height);

} // namespace vantori
