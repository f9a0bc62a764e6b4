// The keyboard focus in the headless quiz: a hidden element never keeps it, and where it goes
// is decided at the moment of the hiding, not by what the event shows afterwards.
#include "quiz_driver.h"
#include "scripted_quiz.h"
#include "scripted_random.h"

#include "quiz/user_input.h"
#include "window/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using quiz::FocusTarget;
using Kind = FocusTarget::Kind;
using quiz_test::FreshQuiz;

constexpr FocusTarget kStart{Kind::Command1, 0};
constexpr FocusTarget Option1(int i) {
    return {Kind::Option1, i};
}
constexpr FocusTarget Option3(int i) {
    return {Kind::Option3, i};
}

// Hiding the holder passes the focus to the next element shown at that moment, in the window's
// focus order (categories 0 to 3, the start button, the eight choices, "ВСЕ ОБЪЕКТЫ"), round.
TEST(KeyboardFocus, HidingTheHolderPassesTheFocusOnInFocusOrder) {
    const struct {
        const char* name;
        FocusTarget holder;
        std::vector<FocusTarget> shown; // besides the holder; every other one hidden
        std::optional<FocusTarget> next;
    } cases[] = {
        {"to the next choice", Option3(2), {Option3(3), Option3(5)}, Option3(3)},
        {"over hidden ones", Option3(2), {Option3(6), Option1(4)}, Option3(6)},
        {"from the last choice to the last category", Option3(7), {Option1(4)}, Option1(4)},
        {"round from the end", Option1(4), {Option1(0), Option1(2)}, Option1(0)},
        {"from the categories to the start button", Option1(3), {kStart, Option3(0)}, kStart},
        {"round to one before", Option3(1), {Option3(0)}, Option3(0)},
        {"to none", kStart, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quiz::FormElements e = win::CreationElements();
        for (auto& b : e.Option1)
            b.Visible = false;
        for (auto& b : e.Option3)
            b.Visible = false;
        e.Command1.Visible = false;
        auto visibleOf = [&e](FocusTarget t) -> quiz::FocusableVisible& {
            return t.kind == Kind::Command1  ? e.Command1.Visible
                   : t.kind == Kind::Option1 ? e.Option1[static_cast<std::size_t>(t.index)].Visible
                                             : e.Option3[static_cast<std::size_t>(t.index)].Visible;
        };
        visibleOf(c.holder) = true;
        for (FocusTarget t : c.shown)
            visibleOf(t) = true;
        quiz::KeyboardFocus focus(e, c.holder);
        ASSERT_EQ(focus.Holder(), c.holder);
        visibleOf(c.holder) = false;
        EXPECT_EQ(focus.Holder(), c.next);
        visibleOf(c.holder) = true; // shown again: the focus does not come back
        EXPECT_EQ(focus.Holder(), c.next);
    }
}

TEST(KeyboardFocus, AHiddenElementTakesNoFocus) {
    FreshQuiz q;
    quiz::KeyboardFocus& focus = q.form.Focus();
    focus.MoveTo(Option3(0)); // the choices are hidden in the idle window
    EXPECT_EQ(focus.Holder(), std::nullopt);
    EXPECT_FALSE(quiz::ClickOption3(q.form, 0));
    EXPECT_EQ(focus.Holder(), std::nullopt);
    focus.MoveTo(Option1(2));
    EXPECT_EQ(focus.Holder(), Option1(2));
}

// Through whole events: no element keeps the focus that an event hid, even when the same event
// shows it again.
TEST(KeyboardFocus, NoneHoldsItAfterAStartOrAnAnswerByChoice) {
    const float firstRiver = quiz_test::ValueForCategoryDraw(0, 18);
    const float secondRiver = quiz_test::ValueForCategoryDraw(1, 18);

    FreshQuiz clicked; // the start button clicked, the first question a river
    clicked.random.Queue({firstRiver, secondRiver});
    ASSERT_TRUE(quiz::ClickOption1(clicked.form, 3));
    EXPECT_EQ(clicked.form.Focus().Holder(), Option1(3)) << "a clicked button takes the focus";
    ASSERT_TRUE(quiz::ClickCommand1(clicked.form));
    ASSERT_TRUE(clicked.form.Elements().Option3[0].Visible);
    EXPECT_EQ(clicked.form.Focus().Holder(), std::nullopt);

    // Answered by a click on a choice; the next question shows the same choices again.
    ASSERT_TRUE(quiz::ClickOption3(clicked.form, 4));
    ASSERT_TRUE(clicked.form.Elements().Option3[4].Visible);
    EXPECT_EQ(clicked.form.Focus().Holder(), std::nullopt);

    FreshQuiz entered; // Enter, with the focus on a category button
    entered.random.Queue(firstRiver);
    ASSERT_TRUE(quiz::ClickOption1(entered.form, 1));
    ASSERT_TRUE(quiz::ClickOption1(entered.form, 3));
    ASSERT_TRUE(quiz::PressEnter(entered.form));
    EXPECT_EQ(entered.form.Focus().Holder(), std::nullopt);
}

TEST(KeyboardFocus, ACopiedFormHasAFocusOfItsOwn) {
    FreshQuiz q;
    q.form.Focus().MoveTo(kStart);
    quiz::Form1 copy = q.form;
    EXPECT_EQ(copy.Focus().Holder(), kStart);
    copy.Elements().Command1.Visible = false;
    EXPECT_EQ(copy.Focus().Holder(), Option1(4));
    EXPECT_EQ(q.form.Focus().Holder(), kStart);
    EXPECT_TRUE(q.form.Elements().Command1.Visible);
}

} // namespace
