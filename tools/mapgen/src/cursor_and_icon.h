#pragma once
// The scroll cursor and the program icon, drawn in the classic 16-colour palette.

#include "windows_formats.h"

#include <vector>

namespace mapgen {

inline constexpr int kCursorHotspotX = 4;
inline constexpr int kCursorHotspotY = 9;

// 32 x 32, 16 colours: a vertical double-headed arrow in the top-left corner.
PaletteImage ScrollCursor();
// 32 x 32 in 2 colours, 32 x 32 in 16 colours and 16 x 16 in 16 colours: a window sheet
// seen at an angle, with a cyan title bar and a grey shadow.
std::vector<PaletteImage> ProgramIcon();

} // namespace mapgen
