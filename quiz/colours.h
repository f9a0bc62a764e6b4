#pragma once
// Colours as the quiz writes them: 24-bit blue-green-red values (&H00BBGGRR&), or, with the
// top bit set, a system colour. The window turns them into screen colours in one place.

#include <cstdint>

namespace quiz {

using Colour = std::uint32_t;

inline constexpr Colour kSystemColourFlag = 0x80000000u;
inline constexpr Colour kButtonTextColour = 0x80000012u; // system colour: button text
inline constexpr Colour kButtonFaceColour = 0x8000000Fu; // system colour: default shape fill

inline constexpr Colour kWhite = 0x00FFFFFFu;
inline constexpr Colour kRightColour = 0x0000C000u; // green
inline constexpr Colour kWrongColour = 0x000000FFu; // red
inline constexpr Colour kHintColour = 0x00000080u;  // dark red

constexpr bool IsSystemColour(Colour c) {
    return (c & kSystemColourFlag) != 0;
}
constexpr int RedOf(Colour c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

} // namespace quiz
