#pragma once
// The invariants of the window that hold between any two events, checked against the quiz's
// element model and test state. A watch remembers what it saw before, for the checks that
// need the history of a test (no object asked twice).

#include "quiz/form1.h"

#include <gtest/gtest.h>

#include <array>
#include <bitset>

namespace robustness {

enum class WindowState { Idle, Running, Finished };

class WindowWatch {
public:
    // Checks every invariant; call after each event.
    ::testing::AssertionResult Check(const quiz::Form1& form);

    int TestsFinished() const { return testsFinished_; }
    int TestsStartedWith(int option) const { return testsStarted_[option]; }
    int DeepestScrollSteps() const { return deepestScrollSteps_; }

private:
    ::testing::AssertionResult CheckHistory(const quiz::Form1& form, WindowState state);

    WindowState last_ = WindowState::Idle;
    int lastQuestionNo_ = 1;
    std::bitset<62> askedThisTest_;
    int testsFinished_ = 0;
    std::array<int, 5> testsStarted_{};
    int deepestScrollSteps_ = 0;
};

} // namespace robustness
