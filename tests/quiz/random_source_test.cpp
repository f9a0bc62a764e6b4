// The program's generator: values in [0, 1) that spread over the whole range, and reseeds
// that mix the number into the state, since the quiz reseeds from 0 at every test's start.
#include "quiz/random_source.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using quiz::EntropyRandom;

TEST(EntropyRandom, ValuesLieInTheUnitRangeAndReachEverySixteenth) {
    for (const bool reseedEachTime : {false, true}) {
        SCOPED_TRACE(reseedEachTime ? "reseeded from 0 before each value" : "no reseeds");
        EntropyRandom random(42);
        std::array<int, 16> hits{};
        for (int i = 0; i < 2000; ++i) {
            if (reseedEachTime)
                random.Reseed(0);
            const float r = random.Next();
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            ++hits[static_cast<std::size_t>(r * 16.0f)];
        }
        for (std::size_t part = 0; part < hits.size(); ++part)
            EXPECT_GT(hits[part], 0) << "sixteenth " << part;
    }
}

TEST(EntropyRandom, ReseedMixesTheNumberIntoTheState) {
    EntropyRandom first(1), second(2);
    first.Reseed(0);
    second.Reseed(0);
    EXPECT_NE(first.Next(), second.Next());

    EntropyRandom again(3);
    again.Reseed(0);
    const float a = again.Next();
    again.Reseed(0);
    EXPECT_NE(again.Next(), a);
}

} // namespace
