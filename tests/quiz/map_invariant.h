#pragma once
// What holds between any two events: the map stands at its home Top or a whole number of
// scroll steps above it, the items of the category in play keep their offset from the map,
// and every other map item is at home.

#include "quiz/form1.h"

#include <gtest/gtest.h>

namespace quiz_test {

::testing::AssertionResult MapInvariantHolds(const quiz::Form1& form);

} // namespace quiz_test
