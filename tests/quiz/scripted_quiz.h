#pragma once
// A loaded quiz whose draws the test lines up, and the start of a test with a known first
// question.

#include "quiz/user_input.h"
#include "quiz_driver.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace quiz_test {

// A loaded quiz of its own, for one row of a table of cases.
struct FreshQuiz {
    ScriptedRandom random;
    quiz::Form1 form = LoadedForm(random);

    // Starts a test of `option` whose first draw takes `firstValue`; true when it started.
    bool StartWith(int option, float firstValue) {
        random.Queue(firstValue);
        return quiz::ClickOption1(form, option) && quiz::ClickCommand1(form);
    }
};

class ScriptedQuiz : public ::testing::Test, protected FreshQuiz {
protected:
    const quiz::FormElements& e = form.Elements();

    // Starts a test of `option` whose first draw gives `firstId`.
    void Start(int option, int firstId) {
        ASSERT_TRUE(StartWith(option, ValueToDraw(option, firstId)));
        ASSERT_EQ(form.State().Current, firstId);
    }
};

} // namespace quiz_test
