/*
 * Compares a window with the state expected after a reset, reading the test state first and then
 * the elements. The checks are expectations, so one call reports all differences instead of
 * stopping at the first.
 */
#include "idle_state.h"

#include "quiz/question_bank.h"
#include "window/layout.h"

#include <gtest/gtest.h>

namespace quiz_test {

void ExpectIdleAfterReset(const quiz::Form1& form) {
    const quiz::TestState& s = form.State();
    const quiz::FormElements& e = form.Elements();
    EXPECT_EQ(s.Category, 0);
    EXPECT_EQ(s.AllMode, 0);
    EXPECT_EQ(s.Seconds, 0);
    EXPECT_EQ(s.RightCount, 0);
    EXPECT_EQ(s.WrongCount, 0);
    // Rests at 1, not 0, unlike the other counters.
    EXPECT_EQ(s.QuestionNo, 1);
    // Goes through the objects of all categories, so an item that was scrolled or asked in any of
    // them and not put back is found.
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        EXPECT_EQ(s.Asked[id], 0) << "id " << id;
        EXPECT_FALSE(e.Image3[id].Visible) << "item " << id;
        EXPECT_EQ(e.Image3[id].Top, static_cast<float>(win::Image3Home(id).top)) << "item " << id;
    }
    EXPECT_EQ(e.Image1.Top, 120.0f);
    EXPECT_EQ(e.Timer1.Interval, 0);
    EXPECT_TRUE(e.Command1.Visible);
    EXPECT_EQ(e.Command1.Caption, "Начать");
    EXPECT_EQ(e.Label1.Caption, "");
    EXPECT_FALSE(e.Label4.Visible); // until the next start, unlike after start-up
    for (const quiz::Label* hidden :
         {&e.Label2, &e.Label3, &e.Label5, &e.Label6, &e.Label7, &e.Label8})
        EXPECT_FALSE(hidden->Visible);
    for (const quiz::OptionButton& button : e.Option1) {
        EXPECT_TRUE(button.Visible);
        EXPECT_FALSE(button.Value);
    }
    for (const quiz::OptionButton& choice : e.Option3) {
        EXPECT_FALSE(choice.Visible);
        // A hint colour left over from a choice question would give away a position in the next
        // one.
        EXPECT_EQ(choice.ForeColor, quiz::kButtonTextColour);
    }
    for (int i = 0; i < quiz::kMarkerCount; ++i) {
        EXPECT_FALSE(e.Sh[i].Visible) << "marker " << i;
        EXPECT_EQ(e.Sh[i].BackColor, quiz::kWhite) << "marker " << i;
    }
}

} // namespace quiz_test
