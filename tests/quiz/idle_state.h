#pragma once
// The idle window that "Заново" brings back.

#include "quiz/form1.h"

namespace quiz_test {

// Checks with gtest expectations: counters and flags at rest, the category buttons back,
// the map and every item at home and hidden, the markers hidden and white, the hint hidden.
void ExpectIdleAfterReset(const quiz::Form1& form);

} // namespace quiz_test
