#pragma once

#include "previewbox.h"

namespace vantori {

// The preview box with a line between the pixels at 4x, so that a player
// placing single pixels can count them.
class GridPreviewBox : public PreviewBox
{
    Q_OBJECT

public:
    using PreviewBox::PreviewBox;

    static constexpr int kGridZoom = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace vantori
