#pragma once

#include <QFont>

namespace widgets {

// The window's typeface at a pixel height. Its family is named "MS Sans Serif"; where that face
// does not exist, a close one stands in for it (see kUiFontSubstitute).
QFont uiFont(int pixelSize, bool bold = false);

inline constexpr const char* kUiFontFamily = "MS Sans Serif";
// Liberation Sans, set 8 % narrower, has about the widths the captions were fitted to: the
// labels are exactly as wide as their text was there.
inline constexpr const char* kUiFontSubstitute = "Liberation Sans";
inline constexpr int kUiFontStretch = 92;

} // namespace widgets
