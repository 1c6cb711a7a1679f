#pragma once

#include <QIcon>

namespace vantori {

// Small manila folders for the folder list, drawn here rather than taken
// from the style: styles and icon themes often give the open and the
// closed folder the same picture, and the list needs them apart.
QIcon OpenFolderIcon();
QIcon ClosedFolderIcon();

} // namespace vantori
