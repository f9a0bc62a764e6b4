// Whole tests played from "Начать" to the results and back to the idle window, with the map
// scrolled, the clock ticking and answers right and wrong in between.
#include "bank_facts.h"
#include "idle_state.h"
#include "map_invariant.h"
#include "quiz_driver.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

using quiz_test::MapInvariantHolds;

// One row for each category button. Both ids are inclusive bounds on the objects that may be
// asked; `questions` can be smaller than that range, as in the row for option 4.
struct Mode {
    int option;    // Option1 index
    int questions; // N
    int firstId, lastId;
    friend void PrintTo(const Mode& mode, std::ostream* out) {
        *out << "option " << mode.option << ", " << mode.questions << " questions";
    }
};

// Googletest accepts only letters, digits and underscores in such a name, so the readable text of
// PrintTo can't serve here. Option 2 gives "Category2".
std::string ModeName(const ::testing::TestParamInfo<Mode>& info) {
    return info.param.option == 4 ? "AllObjects" : "Category" + std::to_string(info.param.option);
}

class WholeTest : public ::testing::TestWithParam<Mode> {
protected:
    // A fixed seed for each option, such as 0x5EED0003 for option 3, makes a failing run repeat.
    // `random` must stay declared above `form`, because members are initialised in order of
    // declaration and the form takes the generator.
    quiz::EntropyRandom random{0x5EED0000u + static_cast<unsigned>(GetParam().option)};
    quiz::Form1 form = quiz_test::LoadedForm(random);

    // The map items a question shows: the hit areas of the object's category, or its outline.
    std::vector<int> ExpectedItems() const {
        // Objects 40..51 are shown alone, so the items can change kind within one test: in the
        // category 30..43, object 35 brings up the hit areas of 30..39, while object 41 brings up
        // only itself.
        const int current = form.State().Current;
        const struct {
            int first, last; // the object asked
            std::vector<int> shown;
        } rows[] = {
            {0, 15, quiz_test::HitAreasOf(0, 15)},   {16, 29, quiz_test::HitAreasOf(16, 29)},
            {30, 39, quiz_test::HitAreasOf(30, 39)}, {40, 51, {current}},
            {52, 61, quiz_test::HitAreasOf(52, 61)},
        };
        for (const auto& row : rows) {
            if (current >= row.first && current <= row.last)
                return row.shown;
        }
        return {};
    }

    // Scrolls up a few steps and sometimes back, checking the map between every move.
    void ScrollAround(int question) {
        // Zero to three steps up, then one back on every third question: question 6 goes up twice
        // and back once, question 12 only back. A failed ASSERT leaves this helper but not the
        // test that called it; the failure is still recorded.
        for (int i = 0; i < question % 4; ++i) {
            quiz::MoveOverLabel3(form, quiz_test::kUsualOuterHeight);
            ASSERT_TRUE(MapInvariantHolds(form));
        }
        if (question % 3 == 0) {
            quiz::MoveOverLabel2(form);
            ASSERT_TRUE(MapInvariantHolds(form));
        }
    }
};

TEST_P(WholeTest, AsksEveryObjectOnceAndShowsTheResults) {
    const Mode mode = GetParam();
    auto& e = form.Elements();
    // Both names refer to the live form, so each check below sees what the last event changed.
    const auto& s = form.State();

    ASSERT_TRUE(quiz::ClickOption1(form, mode.option));
    ASSERT_TRUE(quiz::PressEnter(form)); // Enter clicks "Начать"
    EXPECT_EQ(s.AllMode, mode.option == 4 ? 1 : 0);
    for (int i = 0; i < quiz::kMarkerCount; ++i)
        EXPECT_EQ(e.Sh[i].Visible, i < mode.questions) << "marker " << i;

    std::set<int> asked;
    int right = 0, seconds = 0;
    for (int q = 1; q <= mode.questions; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const int current = s.Current;
        ASSERT_GE(current, mode.firstId);
        ASSERT_LE(current, mode.lastId);
        ASSERT_TRUE(asked.insert(current).second) << "object " << current << " asked twice";
        // QuestionNo runs one ahead of the question on screen, since it moves on with the draw:
        // the first question shows with 2. The last answer draws nothing more, so a test of 16
        // questions ends at 17, not 18.
        ASSERT_EQ(s.QuestionNo, q + 1);
        // The number left includes the question on screen: in a test of 16 it runs from 16 down to
        // 1.
        EXPECT_EQ(e.Label5.Caption, std::to_string(mode.questions - q + 1));
        // A choice question can't name its object in Label1, as that would give away the answer.
        // It asks for a mountain range below id 44 and for a river from 44 on.
        EXPECT_EQ(e.Label1.Caption, quiz_test::IsChoiceId(current)
                                        ? (current < 44 ? "Какие это горы?" : "Какая это река?")
                                        : s.ObjectNames[current]);
        EXPECT_EQ(quiz_test::VisibleItems(form), ExpectedItems());
        EXPECT_EQ(s.Asked[current], 1);
        EXPECT_TRUE(MapInvariantHolds(form));
        EXPECT_FALSE(quiz::PressEnter(form)); // the button is hidden while a test runs

        ScrollAround(q);
        // Ticks come in the pattern 1, 2, 0, so some questions pass without one. A test of 16
        // questions collects 16 ticks and a test of 14 collects 15, which is the time expected in
        // the results.
        for (int tick = 0; tick < q % 3; ++tick, ++seconds)
            ASSERT_TRUE(quiz::TickTimer1(form));

        // Questions 2, 5, 8 and so on are answered wrongly. In a test of 16 that makes 5 wrong and
        // 11 right, with the last answer right.
        const bool answerRight = q % 3 != 2;
        ASSERT_TRUE(answerRight ? quiz_test::AnswerRight(form) : quiz_test::AnswerWrong(form));
        right += answerRight ? 1 : 0;
        EXPECT_EQ(e.Sh[q - 1].BackColor, answerRight ? quiz::kRightColour : quiz::kWrongColour);
        EXPECT_TRUE(MapInvariantHolds(form));
        if (mode.option == 4) { // each answer brings the map home before the next draw
            EXPECT_EQ(e.Image1.Top, 120.0f);
        }
        // The last answer replaces these running counts with the results, so they can be read only
        // before it.
        if (q < mode.questions) {
            EXPECT_EQ(e.Label6.Caption, "Правильных: " + std::to_string(right));
            EXPECT_EQ(e.Label7.Caption, "Неправильных: " + std::to_string(q - right));
        }
    }

    // Finished.
    EXPECT_EQ(asked.size(), static_cast<std::size_t>(mode.questions));
    EXPECT_EQ(s.QuestionNo, mode.questions + 1);
    EXPECT_EQ(s.RightCount, right);
    EXPECT_EQ(s.WrongCount, mode.questions - right);
    EXPECT_EQ(e.Label1.Caption, "Тестирование закончено!");
    EXPECT_EQ(e.Label8.Caption, "Ваше время:");
    // Label5 showed the questions left during the test and now shows the seconds. Label6 and
    // Label7 change meaning too: the number of questions and the right answers take the place of
    // the right and wrong counts.
    EXPECT_EQ(e.Label5.Caption, std::to_string(seconds));
    EXPECT_EQ(e.Label6.Caption, "Было вопросов: " + std::to_string(mode.questions));
    EXPECT_EQ(e.Label7.Caption, "Правильных: " + std::to_string(right));
    EXPECT_EQ(e.Timer1.Interval, 0);
    EXPECT_FALSE(quiz::TickTimer1(form));
    EXPECT_FALSE(e.Label4.Visible);
    EXPECT_TRUE(quiz_test::VisibleItems(form).empty());
    for (const quiz::OptionButton& choice : e.Option3)
        EXPECT_FALSE(choice.Visible);
    // The flags are cleared as the test finishes, not at the reset that follows, so a check of
    // them here must expect zeros.
    for (int flag : s.Asked)
        EXPECT_EQ(flag, 0);
    for (int i = 0; i < mode.questions; ++i) {
        EXPECT_TRUE(e.Sh[i].Visible);
        // Marker i belongs to question i + 1, so the wrong answers at q % 3 == 2 appear here as i
        // % 3 == 1.
        EXPECT_EQ(e.Sh[i].BackColor, i % 3 != 1 ? quiz::kRightColour : quiz::kWrongColour);
    }
    EXPECT_TRUE(e.Command1.Visible);
    EXPECT_EQ(e.Command1.Caption, "Заново");

    // The strips keep scrolling the finished map, and the hidden items of the last category.
    quiz::MoveOverLabel3(form, quiz_test::kUsualOuterHeight);
    EXPECT_TRUE(MapInvariantHolds(form));

    ASSERT_TRUE(quiz::PressEnter(form)); // Enter clicks "Заново": a reset, and no new start
    quiz_test::ExpectIdleAfterReset(form);
    EXPECT_TRUE(MapInvariantHolds(form));
}

// The first four rows ask every object of their category, 16 + 14 + 14 + 18 = 62 in all. The last
// asks 15 drawn from all 62, so there the id bounds say little and the check against repeats
// matters most.
INSTANTIATE_TEST_SUITE_P(EveryMode, WholeTest,
                         ::testing::Values(Mode{0, 16, 0, 15}, Mode{1, 14, 16, 29},
                                           Mode{2, 14, 30, 43}, Mode{3, 18, 44, 61},
                                           Mode{4, 15, 0, 61}),
                         ModeName);

TEST(StartingATest, WithoutACategoryClickTestsTheFirstCategory) {
    quiz::EntropyRandom random(7);
    quiz::Form1 form = quiz_test::LoadedForm(random);
    ASSERT_TRUE(quiz::ClickCommand1(form));
    EXPECT_EQ(form.State().Category, 0);
    EXPECT_EQ(form.Elements().Label5.Caption, "16");
    EXPECT_EQ(quiz_test::VisibleItems(form), quiz_test::HitAreasOf(0, 15));
    for (const quiz::OptionButton& button : form.Elements().Option1) {
        EXPECT_FALSE(button.Visible);
        // The first category is tested by default, yet its button must not look selected.
        EXPECT_FALSE(button.Value);
    }
    EXPECT_TRUE(form.Elements().Label3.Visible);
    EXPECT_FALSE(form.Elements().Label2.Visible);
    EXPECT_EQ(form.Elements().Timer1.Interval, 1000);
}

// The second click has to undo the all-objects choice as well as set its own range, hence the
// checks of both AllMode and CategoryFirst.
TEST(StartingATest, TheLastCategoryClickCounts) {
    quiz::EntropyRandom random(7);
    quiz::Form1 form = quiz_test::LoadedForm(random);
    ASSERT_TRUE(quiz::ClickOption1(form, 4));
    ASSERT_TRUE(quiz::ClickOption1(form, 1));
    ASSERT_TRUE(quiz::ClickCommand1(form));
    EXPECT_EQ(form.State().AllMode, 0);
    EXPECT_EQ(form.State().CategoryFirst, 16);
    EXPECT_EQ(quiz_test::VisibleItems(form), quiz_test::HitAreasOf(16, 29));
}

TEST(StartingATest, AfterAResetStartsAFreshTestOfTheFirstCategory) {
    quiz::EntropyRandom random(11);
    quiz::Form1 form = quiz_test::LoadedForm(random);
    ASSERT_TRUE(quiz::ClickOption1(form, 4));
    ASSERT_TRUE(quiz::ClickCommand1(form));
    // The button is hidden while a test runs, so its return marks the end. Wrong answers
    // throughout leave a wrong count and coloured markers for the reset to clear.
    while (!form.Elements().Command1.Visible)
        ASSERT_TRUE(quiz_test::AnswerWrong(form));
    // This click on the finished window only resets it; the next one starts the new test.
    ASSERT_TRUE(quiz::ClickCommand1(form));

    ASSERT_TRUE(quiz::ClickCommand1(form)); // no new category choice
    const auto& s = form.State();
    EXPECT_EQ(s.AllMode, 0);
    EXPECT_EQ(s.Category, 0);
    EXPECT_EQ(form.Elements().Label5.Caption, "16");
    EXPECT_EQ(form.Elements().Label6.Caption, "Правильных: 0");
    EXPECT_EQ(form.Elements().Label7.Caption, "Неправильных: 0");
    EXPECT_EQ(form.Elements().Label8.Caption, "Осталось вопросов:");
    EXPECT_TRUE(form.Elements().Label4.Visible);
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(form.Elements().Sh[0].BackColor, quiz::kRightColour);
    // The earlier test coloured its 15 markers as wrong, so white ones here show that no colour
    // was carried over.
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(form.Elements().Sh[i].BackColor, quiz::kWhite) << "marker " << i;
}

} // namespace
