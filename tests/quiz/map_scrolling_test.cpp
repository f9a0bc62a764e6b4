// Scrolling the map over the hover strips: the series of Tops, the limit from the window's
// outer height, the category in play moving with the map, and the returns home.
#include "map_invariant.h"
#include "quiz_driver.h"
#include "scripted_quiz.h"
#include "scripted_random.h"

#include "quiz/user_input.h"
#include "window/layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using quiz_test::kUsualOuterHeight;
using quiz_test::MapInvariantHolds;
using quiz_test::ValueToDraw;

// The layout's home position as a float, the type of the Tops it is compared with.
float HomeTop(int id) {
    return static_cast<float>(win::Image3Home(id).top);
}

class MapScrolling : public quiz_test::ScriptedQuiz {
protected:
    // Moves over the bottom strip while it is shown; the Tops the map took, in order.
    std::vector<float> ScrollUpAll(float outerHeight) {
        std::vector<float> tops;
        // The loop ends when the strip is hidden and the move is refused. The move that finds the
        // limit reached hides the strip without scrolling, so the last Top stands in the list
        // twice.
        while (quiz::MoveOverLabel3(form, outerHeight)) {
            // An expectation and not an assertion, since gtest's fatal assertions need a function
            // that returns void.
            EXPECT_TRUE(MapInvariantHolds(form));
            tops.push_back(e.Image1.Top);
        }
        return tops;
    }
    std::vector<float> ScrollDownAll() {
        std::vector<float> tops;
        // The same pattern downwards: the move made with the map already at home only swaps the
        // strips, so the home Top 120 ends the list twice.
        while (quiz::MoveOverLabel2(form)) {
            EXPECT_TRUE(MapInvariantHolds(form));
            tops.push_back(e.Image1.Top);
        }
        return tops;
    }
};

// The map steps as long as its Top is above the limit, and may pass it: -1880 is still above
// -2285, so one more step goes to -2380, and the sixth move only hides the strip.
TEST_F(MapScrolling, UsualWindowScrollsFiveStepsEachWay) {
    Start(1, 16);
    EXPECT_TRUE(e.Label3.Visible);
    EXPECT_FALSE(e.Label2.Visible);

    // The limit, 11520 - 13305 - 500 = -2285, lies between the fourth and fifth step.
    EXPECT_EQ(ScrollUpAll(kUsualOuterHeight),
              (std::vector<float>{-380, -880, -1380, -1880, -2380, -2380}));
    EXPECT_EQ(form.State().MapTopLimit, -2285.0f);
    EXPECT_FALSE(e.Label3.Visible);
    EXPECT_TRUE(e.Label2.Visible);
    EXPECT_EQ(e.Image1.Top + e.Image1Height, 11010.0f - 85.0f);
    // Object 28 is in category 1, the one in play, so it has moved by the same five steps of 500
    // as the map.
    EXPECT_EQ(e.Image3[28].Top, 11280.0f - 2500.0f);
    EXPECT_EQ(e.Image3[0].Top, HomeTop(0)); // another category stays home

    EXPECT_EQ(ScrollDownAll(), (std::vector<float>{-1880, -1380, -880, -380, 120, 120}));
    EXPECT_FALSE(e.Label2.Visible);
    EXPECT_TRUE(e.Label3.Visible);
    EXPECT_EQ(e.Image3[28].Top, 11280.0f);
}

// One step up and one down bring the map home with the top strip still shown. It takes one more
// move over that strip to hide it.
TEST_F(MapScrolling, FirstMoveOverTheTopStripAtHomeOnlySwapsTheStrips) {
    Start(0, 0);
    ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    ASSERT_TRUE(quiz::MoveOverLabel2(form));
    ASSERT_EQ(e.Image1.Top, 120.0f);
    ASSERT_TRUE(e.Label2.Visible);
    EXPECT_TRUE(quiz::MoveOverLabel2(form));
    EXPECT_EQ(e.Image1.Top, 120.0f);
    EXPECT_FALSE(e.Label2.Visible);
    EXPECT_TRUE(e.Label3.Visible);
    EXPECT_TRUE(MapInvariantHolds(form));
}

TEST_F(MapScrolling, TallWindowNeverScrolls) {
    Start(0, 0);
    // The height at which the limit is exactly the home Top: 13925 - 13305 - 500 = 120. A map
    // standing on its limit counts as having reached it, so not even one step is made.
    const float tall = 120.0f + 13305.0f + 500.0f;
    EXPECT_EQ(ScrollUpAll(tall), std::vector<float>{120});
    EXPECT_FALSE(e.Label3.Visible);
    EXPECT_EQ(ScrollDownAll(), std::vector<float>{120});
    EXPECT_FALSE(e.Label2.Visible);
    EXPECT_TRUE(e.Label3.Visible);
}

// The limit is worked out from the height given with each move. For 13305 it is -500, which the
// map at -1380 has already passed. For 9000 it is -4805, so the map goes from -4380 to -4880 and
// stops.
TEST_F(MapScrolling, LimitFollowsTheWindowAtEachMove) {
    Start(0, 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    ASSERT_EQ(e.Image1.Top, -1380.0f);
    // A window made taller hides the strip without moving the map.
    EXPECT_TRUE(quiz::MoveOverLabel3(form, 13305.0f));
    EXPECT_EQ(e.Image1.Top, -1380.0f);
    EXPECT_FALSE(e.Label3.Visible);
    // A shorter one lets the map go further up.
    ASSERT_TRUE(quiz::MoveOverLabel2(form));
    EXPECT_EQ(ScrollUpAll(9000.0f),
              (std::vector<float>{-1380, -1880, -2380, -2880, -3380, -3880, -4380, -4880, -4880}));
    // Ten steps from -4880 to 120, and one move more to hide the strip.
    EXPECT_EQ(ScrollDownAll().size(), 11u);
    EXPECT_EQ(e.Image1.Top, 120.0f);
}

// Items 40 to 43 belong to category 2 but are hidden while object 30 is asked. They must move with
// the map all the same, or they would be out of place when their own question shows them.
TEST_F(MapScrolling, HiddenItemsOfTheCategoryMoveToo) {
    Start(2, 30);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    for (int id = 40; id <= 43; ++id) {
        EXPECT_FALSE(e.Image3[id].Visible);
        EXPECT_EQ(e.Image3[id].Top, HomeTop(id) - 1000.0f) << "outline " << id;
    }
    EXPECT_EQ(e.Image3[44].Top, HomeTop(44));
    EXPECT_TRUE(MapInvariantHolds(form));
}

// The next object may be in another category, and scrolling moves only the items of the category
// in play. So the map and the old category must go home before the change, or the old items would
// be left displaced.
TEST_F(MapScrolling, AllObjectsAnswerOnAScrolledMapComesHomeFirst) {
    const struct {
        const char* what;
        int firstId, firstHomeTop, steps;
        int categoryFirst, categoryLast; // the category in play
        bool answerRight;
        int nextId;
        std::vector<int> nextShown;
    } cases[] = {
        {"a wrong answer on the map", 20, 4680, 3, 16, 29, false, 55,
         quiz_test::HitAreasOf(52, 61)},
        {"a right choice", 45, 2780, 2, 44, 61, true, 3, quiz_test::HitAreasOf(0, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        quiz_test::FreshQuiz fresh;
        quiz::Form1& scrolled = fresh.form;
        ASSERT_TRUE(fresh.StartWith(4, ValueToDraw(4, c.firstId)));
        for (int i = 0; i < c.steps; ++i)
            ASSERT_TRUE(quiz::MoveOverLabel3(scrolled, kUsualOuterHeight));
        // A reference, so the checks after the answer read the elements as they are by then.
        const quiz::FormElements& moved = scrolled.Elements();
        ASSERT_EQ(moved.Image3[c.firstId].Top, c.firstHomeTop - 500.0f * c.steps);

        fresh.random.Queue(ValueToDraw(4, c.nextId));
        ASSERT_TRUE(c.answerRight ? quiz_test::AnswerRight(scrolled)
                                  : quiz_test::AnswerWrong(scrolled));
        EXPECT_EQ(moved.Image1.Top, 120.0f);
        EXPECT_EQ(moved.Image3[c.firstId].Top, c.firstHomeTop);
        for (int id = c.categoryFirst; id <= c.categoryLast; ++id) {
            EXPECT_EQ(moved.Image3[id].Top, HomeTop(id)) << "item " << id;
            EXPECT_FALSE(moved.Image3[id].Visible) << "item " << id;
        }
        EXPECT_FALSE(moved.Label2.Visible);
        EXPECT_TRUE(moved.Label3.Visible);
        EXPECT_EQ(quiz_test::VisibleItems(scrolled), c.nextShown);
        EXPECT_TRUE(MapInvariantHolds(scrolled));
    }
}

TEST_F(MapScrolling, AllObjectsAnswerAtHomeLeavesTheStripsAlone) {
    // In a tall window the bottom strip hides with the map still at home.
    Start(4, 20);
    // The limit here is 20000 - 13305 - 500 = 6195, far below the home Top on the screen, so the
    // move swaps the strips and leaves the map where it is.
    ASSERT_TRUE(quiz::MoveOverLabel3(form, 20000.0f));
    ASSERT_EQ(e.Image1.Top, 120.0f);
    random.Queue(ValueToDraw(4, 47));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_TRUE(e.Label2.Visible);
    EXPECT_FALSE(e.Label3.Visible);
    random.Queue(ValueToDraw(4, 5));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_TRUE(e.Label2.Visible);
    EXPECT_FALSE(e.Label3.Visible);
}

// Within one category the same items stay in play, so nothing has to go home. After two steps the
// map is between its ends and both strips are shown.
TEST_F(MapScrolling, CategoryAnswerKeepsTheMapScrolled) {
    Start(1, 16);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    random.Queue(ValueToDraw(1, 28));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(e.Image1.Top, -880.0f);
    EXPECT_EQ(e.Image3[28].Top, 11280.0f - 1000.0f);
    EXPECT_TRUE(e.Label2.Visible);
    EXPECT_TRUE(e.Label3.Visible);
    EXPECT_TRUE(MapInvariantHolds(form));
}

TEST_F(MapScrolling, ResetBringsAScrolledMapHome) {
    // Category 3 asked in bank order; the map is scrolled up twice, once after the end.
    Start(3, 44);
    ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    for (int offset = 1; offset < 18; ++offset) {
        random.Queue(ValueToDraw(3, 44 + offset));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    ASSERT_TRUE(e.Command1.Visible);
    // The end of the test leaves the map scrolled and the strip working, so this second step takes
    // it to -880 and object 52 from 3360 to 2360.
    ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    EXPECT_EQ(e.Image1.Top, -880.0f);
    EXPECT_EQ(e.Image3[52].Top, 2360.0f);
    ASSERT_TRUE(quiz::ClickCommand1(form));
    EXPECT_EQ(e.Image1.Top, 120.0f);
    EXPECT_EQ(e.Image3[52].Top, 3360.0f);
    EXPECT_FALSE(e.Image3[52].Visible);
    EXPECT_FALSE(e.Label2.Visible);
    EXPECT_FALSE(e.Label3.Visible);
    EXPECT_TRUE(MapInvariantHolds(form));
}

TEST_F(MapScrolling, ResetAfterAllObjectsMovesOnlyTheLastCategory) {
    Start(4, 0);
    for (int q = 1; q < 15; ++q) {
        // Ids 1 to 13 keep the test in category 0, and the fifteenth question moves it to category
        // 3. Only the items of that last category then follow the map and have to be brought back.
        random.Queue(ValueToDraw(4, q == 14 ? 57 : q));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    ASSERT_EQ(form.State().Current, 57);
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    ASSERT_TRUE(quiz::MoveOverLabel3(form, kUsualOuterHeight));
    EXPECT_EQ(e.Image3[57].Top, HomeTop(57) - 500.0f);
    EXPECT_EQ(e.Image3[5].Top, HomeTop(5));
    EXPECT_TRUE(MapInvariantHolds(form));
    ASSERT_TRUE(quiz::ClickCommand1(form));
    EXPECT_EQ(e.Image3[57].Top, HomeTop(57));
    EXPECT_TRUE(MapInvariantHolds(form));
}

} // namespace
