// The window right after its Load event: the fixed tables filled, the test state at rest,
// every element as the layout creates it except the category buttons and the map items.
#include "map_invariant.h"
#include "quiz_driver.h"

#include "quiz/question_bank.h"
#include "window/layout.h"

#include <gtest/gtest.h>

namespace {

using quiz::EntropyRandom;

// Checks the tables that later draws and searches rely on, then the resting values.
TEST(Load, FillsTheTablesAndLeavesTheTestStateAtRest) {
    EntropyRandom random(1);
    const quiz::Form1 form = quiz_test::LoadedForm(random);
    const quiz::TestState& s = form.State();

    for (int id = 0; id < quiz::kObjectCount; ++id)
        EXPECT_EQ(s.ObjectNames[id], quiz::kObjectNames[id]) << "id " << id;
    // The first four are category sizes and add up to the 62 objects; the fifth is the number of
    // questions when all objects are asked.
    EXPECT_EQ(s.GroupSize, (std::array<int, 5>{16, 14, 14, 18, 15}));
    // Outlines occupy two adjoining ranges, 40 to 43 and 44 to 51. The index of the right choice
    // is counted from these first ids.
    EXPECT_EQ(s.MountainFirst, 40);
    EXPECT_EQ(s.MountainCount, 4);
    EXPECT_EQ(s.RiverFirst, 44);
    EXPECT_EQ(s.RiverCount, 8);
    EXPECT_EQ(s.MapTop, 120.0f);
    EXPECT_EQ(s.MapTopLimit, 0.0f);

    EXPECT_EQ(s.QuestionNo, 1);
    EXPECT_EQ(s.RightCount, 0);
    EXPECT_EQ(s.WrongCount, 0);
    EXPECT_EQ(s.Category, 0);
    EXPECT_EQ(s.AllMode, 0);
    EXPECT_EQ(s.CategoryFirst, 0);
    EXPECT_EQ(s.Seconds, 0);
    // Object 0 is current before any draw, which is why a hint at this point acts on item 0.
    EXPECT_EQ(s.Current, 0);
    for (int flag : s.Asked)
        EXPECT_EQ(flag, 0);
}

TEST(Load, ShowsTheIdleWindow) {
    EntropyRandom random(1);
    // A second set of elements as the layout creates them, used as the reference for what loading
    // must leave unchanged.
    const quiz::FormElements created = win::CreationElements();
    const quiz::Form1 form = quiz_test::LoadedForm(random);
    const quiz::FormElements& e = form.Elements();

    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(e.Option1[i].Visible);
        EXPECT_FALSE(e.Option1[i].Value) << "category button " << i;
        EXPECT_EQ(e.Option1[i].Caption, quiz::kCategoryCaptions[i]);
    }
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        EXPECT_FALSE(e.Image3[id].Visible) << "item " << id;
        EXPECT_EQ(e.Image3[id].BorderStyle, 0);
    }
    // With category 0 at rest and the map at home, this means that every item stands at its home
    // Top.
    EXPECT_TRUE(quiz_test::MapInvariantHolds(form));
    EXPECT_EQ(e.Image1.Top, 120.0f);

    EXPECT_TRUE(e.Command1.Visible);
    EXPECT_EQ(e.Command1.Caption, "Начать");
    EXPECT_TRUE(e.Label1.Visible);
    EXPECT_EQ(e.Label1.Caption, "");
    EXPECT_TRUE(e.Label4.Visible); // the hint works before the first test
    for (const quiz::Label* hidden :
         {&e.Label2, &e.Label3, &e.Label5, &e.Label6, &e.Label7, &e.Label8})
        EXPECT_FALSE(hidden->Visible);
    EXPECT_EQ(e.Label8.Caption, created.Label8.Caption);
    EXPECT_EQ(e.Label9.Caption, created.Label9.Caption);
    for (const quiz::OptionButton& choice : e.Option3)
        EXPECT_FALSE(choice.Visible);
    for (int i = 0; i < quiz::kMarkerCount; ++i) {
        EXPECT_FALSE(e.Sh[i].Visible);
        // Compared with the created colour, not with white, because markers are painted white by a
        // reset and not by loading.
        EXPECT_EQ(e.Sh[i].BackColor, created.Sh[i].BackColor) << "marker " << i;
    }
    EXPECT_EQ(e.Timer1.Interval, 0);
}

} // namespace
