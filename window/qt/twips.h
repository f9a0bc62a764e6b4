#pragma once
// Twips to pixels. The layout is in twips at 15 twips per (device-independent) pixel; Qt's own
// high-DPI scaling comes on top. Edges are rounded rather than sizes, so elements whose twip
// edges meet also meet on screen, and a 15-twip overlap stays one pixel.

#include "window/layout.h"

#include <QRect>
#include <cmath>

namespace win {

inline int ToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline QRect ToPixels(const TwipRect& r) {
    const int left = ToPixels(r.left);
    const int top = ToPixels(r.top);
    return QRect(left, top, ToPixels(r.left + r.width) - left, ToPixels(r.top + r.height) - top);
}

// A font's pixel size for a point size, at the layout's 20 twips per point.
inline int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 20.0 / kTwipsPerPixel));
}

} // namespace win
