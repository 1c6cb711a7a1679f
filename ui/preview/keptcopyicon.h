#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace vantori {

// The small picture of a kept copy in the "Restore" menu: the bitmap scaled
// to fit 32 x 32 pixels, pixels kept sharp. None for a kept link (what it
// leads to is not read for a kept copy), for a file that is no bitmap the
// preview can show, or for one over kKeptCopyIconBytes, which would hold
// the menu's icons back while it decodes.
constexpr qint64 kKeptCopyIconBytes = qint64(16) * 1024 * 1024;

// The picture alone, null for none; safe on any thread.
QImage KeptCopyPicture(const QString &path, bool isLink);
// The icon of such a picture; on the window's thread only, as every pixmap.
QIcon KeptCopyIcon(const QImage &picture);

} // namespace vantori
