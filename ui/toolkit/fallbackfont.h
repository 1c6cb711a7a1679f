#pragma once

namespace vantori {

// Makes the application font one that is installed. Wine names "MS Shell
// Dlg" as the system's font, which a fresh prefix does not have for Qt: its
// font matcher then picks the first family it holds, a serif, and every
// caption comes out larger than the windows were laid out for. Then the
// first installed of the usual sans-serif families takes its place, at the
// same size; an installed system font is kept as it is. On Windows the
// application font also asks for smoothed text, which every window's
// fonts take from it.
void UseInstalledApplicationFont();

} // namespace vantori
