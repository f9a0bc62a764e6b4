#pragma once
// The fixed data of the quiz: object names, the category table and the picture ranges.

#include <array>
#include <cstdint>
#include <string_view>

namespace quiz {

inline constexpr int kObjectCount = 62;
inline constexpr int kCategoryCount = 4; // the four id ranges; index 4 is "all objects"
inline constexpr int kAllObjectsCategory = 4;

// Names exactly as the quiz shows them (UTF-8). Entry 21 has a Latin small "c" among
// Cyrillic letters; it is kept on purpose, the name is shown as it stands.
extern const std::array<std::string_view, kObjectCount> kObjectNames;

// Captions of the five category buttons, index = category.
extern const std::array<std::string_view, 5> kCategoryCaptions;

// Category sizes (0..3) and the number of questions of an all-objects test (4).
inline constexpr std::array<int, 5> kGroupSize{16, 14, 14, 18, 15};

inline constexpr int kMountainFirst = 40;
inline constexpr int kMountainCount = 4;
inline constexpr int kRiverFirst = 44;
inline constexpr int kRiverCount = 8;

// First id of category 0..3: the sum of the sizes before it.
constexpr int FirstIdOf(int category) {
    int first = 0;
    for (int i = 0; i < category; ++i)
        first += kGroupSize[static_cast<std::size_t>(i)];
    return first;
}

// Mountain ranges and rivers are asked by choice, every other object on the map.
constexpr bool IsPictureObject(int id) {
    return (id > kMountainFirst - 1 && id < kMountainFirst + kMountainCount) ||
           (id > kRiverFirst - 1 && id < kRiverFirst + kRiverCount);
}

} // namespace quiz
