#pragma once
// A loaded quiz whose draws the test lines up, and the start of a test with a known first
// question.

#include "quiz/user_input.h"
#include "quiz_driver.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace quiz_test {

class ScriptedQuiz : public ::testing::Test {
protected:
    ScriptedRandom random;
    quiz::Form1 form = LoadedForm(random);
    const quiz::FormElements& e = form.Elements();

    // Starts a test of `option` whose first draw gives `firstId`.
    void Start(int option, int firstId) {
        random.Queue(ValueToDraw(option, firstId));
        ASSERT_TRUE(quiz::ClickOption1(form, option));
        ASSERT_TRUE(quiz::ClickCommand1(form));
        ASSERT_EQ(form.State().Current, firstId);
    }
};

} // namespace quiz_test
