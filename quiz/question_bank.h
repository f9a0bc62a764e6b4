#pragma once
// The fixed data of the quiz: object names, the category table and the picture ranges.

#include <array>
#include <string_view>

namespace quiz {

inline constexpr int kObjectCount = 62; // object ids 0..61

// Names exactly as the quiz shows them (UTF-8). Entry 21 has a Latin small "c" among
// Cyrillic letters; it is kept on purpose, the name is shown as it stands.
extern const std::array<std::string_view, kObjectCount> kObjectNames;

// Captions of the category buttons, index = category; the last one is the all-objects choice.
inline constexpr auto kCategoryCaptions =
    std::to_array<std::string_view>({"Моря, заливы, проливы", "Острова, полуострова",
                                     "Формы рельефа", "Реки, озера", "ВСЕ ОБЪЕКТЫ"});
inline constexpr int kAllObjectsCategory = 4; // button and table entry of the all-objects test

// Category sizes (0..3) and the number of questions of an all-objects test (4).
inline constexpr std::array<int, kCategoryCaptions.size()> kGroupSize{16, 14, 14, 18, 15};

inline constexpr int kMountainFirst = 40;
inline constexpr int kMountainCount = 4;
inline constexpr int kRiverFirst = 44;
inline constexpr int kRiverCount = 8;

// Mountain ranges and rivers: asked by choice, and drawn as outline pictures, not hit areas.
// This one serves the fixed layout; the handlers test the window's copies of the ranges.
constexpr bool IsPictureObject(int id) {
    return (id > kMountainFirst - 1 && id < kMountainFirst + kMountainCount) ||
           (id > kRiverFirst - 1 && id < kRiverFirst + kRiverCount);
}

} // namespace quiz
