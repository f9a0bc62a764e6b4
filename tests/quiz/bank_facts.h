#pragma once
// The question bank's categories as the tests know them, written out from the category table
// rather than taken from the quiz, so that a wrong table in the quiz shows.

#include <array>

namespace quiz_test {

// First ids and sizes of categories 0..3; category button 4 is the all-objects test.
inline constexpr std::array<int, 4> kFirstIds{0, 16, 30, 44};
inline constexpr std::array<int, 4> kCategorySizes{16, 14, 14, 18};

// The category 0..3 of an object id.
constexpr int CategoryOfId(int id) {
    return id < 16 ? 0 : id < 30 ? 1 : id < 44 ? 2 : 3;
}

// The mountain ranges 40..43 and the rivers 44..51, asked by choice.
constexpr bool IsChoiceId(int id) {
    return id >= 40 && id <= 51;
}

} // namespace quiz_test
