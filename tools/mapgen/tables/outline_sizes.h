#pragma once
// Pixel sizes of the twelve outline pictures (ids 40..51): each is a crop of the map, shown
// stretched over its rectangle in the window.

#include <array>

namespace mapdata {

struct PixelSize {
    int width;
    int height;
};

inline constexpr int kFirstOutlineId = 40;
inline constexpr int kOutlineCount = 12;

inline constexpr std::array<PixelSize, kOutlineCount> kOutlineSizes{{
    {863, 1058},
    {249, 500},
    {190, 334},
    {83, 538},
    {219, 235},
    {113, 194},
    {155, 360},
    {330, 190},
    {156, 158},
    {190, 255},
    {134, 135},
    {186, 198},
}};

inline constexpr PixelSize OutlineSize(int id) {
    return kOutlineSizes[static_cast<std::size_t>(id - kFirstOutlineId)];
}

} // namespace mapdata
