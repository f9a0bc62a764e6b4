#pragma once
// The variables of the main window: the fixed tables filled at load and the state of a test.

#include "quiz/question_bank.h"

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

struct TestState {
    std::array<std::string, kObjectCount> ObjectNames;
    float MapTop = 0.0f;      // the map's home Top, twips
    float MapTopLimit = 0.0f; // threshold of upward scrolling, twips
    std::array<int, kGroupSize.size()> GroupSize{};
    int MountainFirst = 0, MountainCount = 0, RiverFirst = 0, RiverCount = 0;
    int Category = 0;      // 0..4
    int AllMode = 0;       // 1 while an all-objects test runs
    int CategoryFirst = 0; // first id of the category in play
    int Seconds = 0;       // whole seconds since the test started
    std::array<int, kObjectCount> Asked{};
    int WrongCount = 0;
    int RightCount = 0;
    int Current = 0;             // id of the object asked
    std::int16_t QuestionNo = 0; // 16-bit on purpose: its arithmetic is 16-bit
};

} // namespace quiz
