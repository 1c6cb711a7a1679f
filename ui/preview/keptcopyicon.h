#pragma once

#include <QIcon>
#include <QString>

namespace vantori {

// The small picture of a kept copy in the "Restore" menu: the bitmap scaled
// to fit 32 x 32 pixels, pixels kept sharp. None for a kept link (what it
// leads to is not read for a kept copy), for a file that is no bitmap the
// preview can show, or for one over kKeptCopyIconBytes, which would hold
// the menu up while it decodes.
constexpr qint64 kKeptCopyIconBytes = qint64(16) * 1024 * 1024;
QIcon KeptCopyIcon(const QString &path, bool isLink);

} // namespace vantori
