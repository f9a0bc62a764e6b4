/*
 * Works out where the map and each item must stand from the layout and the test state, and
 * compares that with the window. It returns at the first difference with a message that names it,
 * so a caller sees which rule failed.
 */
#include "map_invariant.h"

#include "quiz/question_bank.h"
#include "window/layout.h"

#include <cmath>

namespace quiz_test {

::testing::AssertionResult MapInvariantHolds(const quiz::Form1& form) {
    const quiz::FormElements& e = form.Elements();
    const quiz::TestState& s = form.State();
    const float home = static_cast<float>(win::kImage1Home.top);
    const float mapTop = e.Image1.Top;
    // Zero at home and positive above it: a Top of -880 gives (120 + 880) / 500 = 2 steps. A
    // negative or fractional result is rejected below.
    const float stepsUp = (home - mapTop) / 500.0f;
    if (s.MapTop != home)
        return ::testing::AssertionFailure() << "MapTop is " << s.MapTop;
    if (stepsUp < 0.0f || stepsUp != std::floor(stepsUp))
        return ::testing::AssertionFailure() << "map Top " << mapTop << " is off the series";

    const int first = s.CategoryFirst;
    // Inclusive: category 3 gives 44 + 18 - 1 = 61.
    const int last = s.CategoryFirst + s.GroupSize[s.Category] - 1;
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        const bool inPlay = id >= first && id <= last;
        // Items in play carry the map's displacement, -1000 after two steps; the others carry
        // none.
        const float expected =
            static_cast<float>(win::Image3Home(id).top) + (inPlay ? mapTop - home : 0.0f);
        if (e.Image3[id].Top != expected) {
            return ::testing::AssertionFailure() << "item " << id << (inPlay ? " (in play)" : "")
                                                 << " at Top " << e.Image3[id].Top << ", expected "
                                                 << expected << " with the map at " << mapTop;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace quiz_test
