// Mountain ranges and rivers: asked by their outline and answered by a choice of names.
#include "map_invariant.h"
#include "quiz_driver.h"
#include "scripted_quiz.h"
#include "scripted_random.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quiz_test::ValueForAnyDraw;
using quiz_test::ValueForCategoryDraw;

// The order is the rule here: position i is button Option3[i] and stands for object id 40 + i.
const std::vector<std::string> kMountainChoices{"Кордильеры", "Скалистые", "Аппалачи",
                                                "Береговые хребты"};
// Same rule from id 44: 49 - 44 = 5 gives "Рио-Гранде".
const std::vector<std::string> kRiverChoices{"Юкон",  "Маккензи",   "Миссисипи", "Миссури",
                                             "Огайо", "Рио-Гранде", "Колумбия",  "Колорадо"};

// Captions come in button order, so comparing the result with a list checks order as well as
// content. Each call also expects no shown button to be selected.
std::vector<std::string> ShownChoices(const quiz::Form1& form) {
    std::vector<std::string> captions;
    for (const quiz::OptionButton& choice : form.Elements().Option3) {
        if (choice.Visible) {
            EXPECT_FALSE(choice.Value) << choice.Caption << " starts selected";
            captions.push_back(choice.Caption);
        }
    }
    return captions;
}

using ChoiceQuestion = quiz_test::ScriptedQuiz;

TEST_F(ChoiceQuestion, ShowsTheOutlineAndTheNamesOfItsGroupInBankOrder) {
    // The option is the category button, and the right index is the id less the first id of its
    // group: 42 - 40 = 2, 51 - 44 = 7.
    const struct {
        int option, id;
        const char* question;
        const std::vector<std::string>& choices;
        int right;
    } cases[] = {
        {2, 40, "Какие это горы?", kMountainChoices, 0},
        {2, 42, "Какие это горы?", kMountainChoices, 2},
        {2, 43, "Какие это горы?", kMountainChoices, 3},
        {3, 44, "Какая это река?", kRiverChoices, 0},
        {3, 51, "Какая это река?", kRiverChoices, 7},
        {4, 41, "Какие это горы?", kMountainChoices, 1},
        {4, 49, "Какая это река?", kRiverChoices, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + ", id " + std::to_string(c.id));
        // A new quiz for each row keeps the asked marks and counts of one case out of the next.
        quiz_test::FreshQuiz fresh;
        // The two modes turn a random value into an id differently. A category draw rounds down,
        // so id 42 needs r from 12/14 up to 13/14; the all-objects draw rounds r * 61 to the
        // nearest, so id 41 needs r near 41/61.
        ASSERT_TRUE(fresh.StartWith(c.option, quiz_test::ValueToDraw(c.option, c.id)));
        const quiz::Form1& started = fresh.form;
        ASSERT_EQ(started.State().Current, c.id);
        EXPECT_EQ(started.Elements().Label1.Caption, c.question); // never the object's name
        EXPECT_EQ(ShownChoices(started), c.choices);
        EXPECT_EQ(quiz_test::RightChoice(started), c.right);
        // The outline alone: the category's hit areas that the start showed are hidden again.
        EXPECT_EQ(quiz_test::VisibleItems(started), std::vector<int>{c.id});
        // The id is in range and its item was just found visible, so a refusal here comes from the
        // item being disabled.
        EXPECT_FALSE(quiz::ClickImage3(fresh.form, c.id)); // an outline takes no click
    }
}

TEST_F(ChoiceQuestion, RightChoiceInACategoryBringsBackItsHitAreas) {
    Start(2, 42);
    // Queued before the click, because answering also draws the next question: offset 0 from first
    // id 30 gives id 30.
    random.Queue(ValueForCategoryDraw(0, 14));
    ASSERT_TRUE(quiz::ClickOption3(form, 2));
    EXPECT_EQ(e.Sh[0].BackColor, quiz::kRightColour);
    EXPECT_EQ(e.Label6.Caption, "Правильных: 1");
    EXPECT_EQ(e.Label7.Caption, "Неправильных: 0");
    EXPECT_EQ(form.State().Current, 30);
    EXPECT_EQ(e.Label1.Caption, "гора Мак-Кинли");
    // Category 2 runs to id 43, but 40 to 43 are outlines and stay hidden during a map question.
    EXPECT_EQ(quiz_test::VisibleItems(form), quiz_test::HitAreasOf(30, 39));
    for (const quiz::OptionButton& choice : e.Option3) {
        EXPECT_FALSE(choice.Visible);
        // A button left selected would refuse the next click on it, since selecting needs an
        // unselected button.
        EXPECT_FALSE(choice.Value);
    }
}

TEST_F(ChoiceQuestion, WrongChoiceCountsAndRewritesBothLabels) {
    Start(3, 51);
    random.Queue(ValueForCategoryDraw(10, 18)); // 54, a lake
    ASSERT_TRUE(quiz::ClickOption3(form, 0));
    EXPECT_EQ(e.Sh[0].BackColor, quiz::kWrongColour);
    EXPECT_EQ(form.State().RightCount, 0);
    EXPECT_EQ(form.State().WrongCount, 1);
    EXPECT_EQ(e.Label6.Caption, "Правильных: 0");
    EXPECT_EQ(e.Label7.Caption, "Неправильных: 1");
    EXPECT_EQ(quiz_test::VisibleItems(form), quiz_test::HitAreasOf(52, 61));
}

// Rivers use all eight buttons and mountains the first four, so the other four must be hidden
// again.
TEST_F(ChoiceQuestion, MountainQuestionAfterARiverShowsFourChoices) {
    Start(4, 47);
    random.Queue(ValueForAnyDraw(40));
    ASSERT_TRUE(quiz::ClickOption3(form, 3));
    EXPECT_EQ(ShownChoices(form), kMountainChoices);
    EXPECT_EQ(quiz_test::VisibleItems(form), std::vector<int>{40});
    // Id 10 moves the category in play from 2 to 0, hence the hit areas 0 to 15 below.
    random.Queue(ValueForAnyDraw(10));
    ASSERT_TRUE(quiz::ClickOption3(form, 0));
    EXPECT_EQ(e.Sh[0].BackColor, quiz::kRightColour);
    EXPECT_EQ(e.Sh[1].BackColor, quiz::kRightColour);
    EXPECT_EQ(quiz_test::VisibleItems(form), quiz_test::HitAreasOf(0, 15));
}

TEST_F(ChoiceQuestion, ColoradoTheRiverIsNotThePlateau) {
    Start(4, 32);
    EXPECT_EQ(e.Label1.Caption, "плато Колорадо");
    EXPECT_FALSE(quiz_test::IsChoiceQuestion(form));
    random.Queue(ValueForAnyDraw(51));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(quiz_test::RightChoice(form), 7);
    // This answer draws a question too and uses the value; id 60 itself is not checked.
    random.Queue(ValueForAnyDraw(60));
    ASSERT_TRUE(quiz::ClickOption3(form, 7));
    EXPECT_EQ(e.Sh[1].BackColor, quiz::kRightColour);
}

TEST_F(ChoiceQuestion, LastQuestionByChoiceEndsWithEveryChoiceHidden) {
    // Category 2 asked in bank order: ten map questions, then the four mountain ranges.
    Start(2, 30);
    for (int offset = 1; offset < 14; ++offset) {
        random.Queue(ValueForCategoryDraw(offset, 14));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    ASSERT_EQ(form.State().Current, 43);
    // Nothing is queued: QuestionNo is 15, one past the category's 14, so the test ends before any
    // draw. Button 0 is wrong for id 43, whose right button is 3.
    ASSERT_TRUE(quiz::ClickOption3(form, 0));
    EXPECT_EQ(e.Sh[13].BackColor, quiz::kWrongColour);
    // Label7 counts wrong answers during the test; the end, which runs after the scoring, rewrites
    // it with the right ones.
    EXPECT_EQ(e.Label7.Caption, "Правильных: 13");
    EXPECT_EQ(e.Label1.Caption, "Тестирование закончено!");
    EXPECT_TRUE(ShownChoices(form).empty());
    EXPECT_TRUE(quiz_test::VisibleItems(form).empty());
}

TEST_F(ChoiceQuestion, ScrolledCategoryMapStaysScrolledAndTheOutlineLiesInPlace) {
    // Queued before the start button, whose click draws the first question.
    random.Queue(ValueForCategoryDraw(8, 18)); // 52, a lake, on the map
    ASSERT_TRUE(quiz::ClickOption1(form, 3));
    ASSERT_TRUE(quiz::ClickCommand1(form));
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(quiz::MoveOverLabel3(form, quiz_test::kUsualOuterHeight));
    random.Queue(ValueForCategoryDraw(2, 18)); // 46, the Mississippi
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(e.Image1.Top, -880.0f);
    // The outline was hidden while the map scrolled, yet it must have moved by the same 1000
    // twips, or it would be shown off its river.
    EXPECT_EQ(e.Image3[46].Top, 6840.0f - 1000.0f);
    EXPECT_TRUE(quiz_test::MapInvariantHolds(form));
    random.Queue(ValueForCategoryDraw(9, 18));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(e.Image1.Top, -880.0f);
    EXPECT_EQ(e.Image3[53].Top, 4080.0f - 1000.0f);
    EXPECT_TRUE(quiz_test::MapInvariantHolds(form));
}

} // namespace
