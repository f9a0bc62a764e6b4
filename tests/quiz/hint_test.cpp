// The hint spot: a border around the right hit area, or the hint colour on the right choice.
#include "map_invariant.h"
#include "quiz_driver.h"
#include "scripted_quiz.h"
#include "scripted_random.h"

#include "quiz/user_input.h"

#include <gtest/gtest.h>

namespace {

using quiz_test::ValueToDraw;

class Hint : public quiz_test::ScriptedQuiz {
protected:
    // Counts over all the items, hidden ones too, so a border left on an item of another question
    // shows up in the sum.
    int BorderedItems() const {
        int count = 0;
        for (const quiz::Image& item : e.Image3)
            count += item.BorderStyle == 1 ? 1 : 0;
        return count;
    }
};

// Odd clicks put the border on and even ones take it off. Three clicks leave it on for the scroll
// that follows, and the caption and marker checked at the end show that a hint does not count as
// an answer.
TEST_F(Hint, MapQuestionTogglesTheBorderOfTheRightHitArea) {
    Start(0, 9);
    for (int click = 1; click <= 3; ++click) {
        ASSERT_TRUE(quiz::ClickLabel4(form));
        EXPECT_EQ(e.Image3[9].BorderStyle, click % 2) << "click " << click;
        EXPECT_EQ(BorderedItems(), click % 2);
    }
    ASSERT_TRUE(quiz::MoveOverLabel3(form, quiz_test::kUsualOuterHeight));
    EXPECT_EQ(e.Image3[9].Top, 9840.0f - 500.0f); // the border goes with its item
    EXPECT_EQ(e.Label6.Caption, "Правильных: 0");
    EXPECT_EQ(e.Sh[0].BackColor, quiz::kWhite);
}

TEST_F(Hint, AnswerTakesTheBorderOffRightOrWrong) {
    Start(0, 9);
    ASSERT_TRUE(quiz::ClickLabel4(form));
    // The object of the next question is queued first, because the answer draws it at once.
    random.Queue(ValueToDraw(0, 4));
    ASSERT_TRUE(quiz::ClickImage3(form, 4)); // wrong, and not the bordered item
    EXPECT_EQ(e.Image3[9].BorderStyle, 0);
    ASSERT_TRUE(quiz::ClickLabel4(form));
    ASSERT_EQ(e.Image3[4].BorderStyle, 1);
    random.Queue(ValueToDraw(0, 5));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(BorderedItems(), 0);
}

// The choice index is the id less 44, so object 46 has choice 2 and object 51 choice 7. Unlike the
// border, the colour does not toggle.
TEST_F(Hint, ChoiceQuestionColoursTheRightChoiceUntilTheAnswer) {
    Start(3, 46);
    for (int click = 0; click < 2; ++click) { // a second click changes nothing
        ASSERT_TRUE(quiz::ClickLabel4(form));
        for (int i = 0; i < quiz::kOption3Count; ++i) {
            EXPECT_EQ(e.Option3[i].ForeColor, i == 2 ? quiz::kHintColour : quiz::kButtonTextColour);
            // The hint only colours the choice and must not select it.
            EXPECT_FALSE(e.Option3[i].Value);
        }
    }
    EXPECT_EQ(BorderedItems(), 0);
    EXPECT_EQ(form.State().QuestionNo, 2); // the question stays open

    random.Queue(ValueToDraw(3, 51));
    ASSERT_TRUE(quiz::ClickOption3(form, 5)); // a wrong choice
    for (int i = 0; i < quiz::kOption3Count; ++i)
        EXPECT_EQ(e.Option3[i].ForeColor, quiz::kButtonTextColour) << "choice " << i;

    ASSERT_TRUE(quiz::ClickLabel4(form));
    EXPECT_EQ(e.Option3[7].ForeColor, quiz::kHintColour);
    random.Queue(ValueToDraw(3, 60));
    ASSERT_TRUE(quiz::ClickOption3(form, 7)); // the right one
    for (int i = 0; i < quiz::kOption3Count; ++i)
        EXPECT_EQ(e.Option3[i].ForeColor, quiz::kButtonTextColour) << "choice " << i;
    // After a choice question the spot is back to borders.
    ASSERT_TRUE(quiz::ClickLabel4(form));
    EXPECT_EQ(e.Image3[60].BorderStyle, 1);
}

// The object in play is 0 before any test, so the click puts a border on a hidden item. An answer
// clears the border of its own object only, which is why this one outlives the question about
// object 3.
TEST_F(Hint, BeforeTheFirstTestActsOnTheSeaOfObjectZero) {
    ASSERT_TRUE(quiz::ClickLabel4(form));
    EXPECT_EQ(e.Image3[0].BorderStyle, 1);
    EXPECT_FALSE(e.Image3[0].Visible);

    // The border shows with the hit area and stays until object 0 is answered.
    Start(0, 3);
    EXPECT_TRUE(e.Image3[0].Visible);
    EXPECT_EQ(e.Image3[0].BorderStyle, 1);
    random.Queue(ValueToDraw(0, 0));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(e.Image3[0].BorderStyle, 1);
    random.Queue(ValueToDraw(0, 1));
    ASSERT_TRUE(quiz_test::AnswerWrong(form));
    EXPECT_EQ(e.Image3[0].BorderStyle, 0);
}

// The fourteenth right answer ends the test. The spot stays hidden through the reset as well, so
// the idle window after a reset refuses the click that the window before the first test accepts.
TEST_F(Hint, SpotIsHiddenFromTheEndUntilTheNextStart) {
    Start(1, 16);
    for (int offset = 1; offset < 14; ++offset) {
        random.Queue(ValueToDraw(1, 16 + offset));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_FALSE(quiz::ClickLabel4(form));
    ASSERT_TRUE(quiz::ClickCommand1(form));
    EXPECT_FALSE(quiz::ClickLabel4(form));
    EXPECT_EQ(BorderedItems(), 0);
    Start(0, 2);
    EXPECT_TRUE(quiz::ClickLabel4(form));
    EXPECT_EQ(e.Image3[2].BorderStyle, 1);
}

} // namespace
