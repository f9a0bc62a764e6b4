// The draws of the next object: within a category (rounded down) and from all objects
// (rounded to the nearest id, halves to even), with the category search that follows.
#include "map_invariant.h"
#include "quiz_driver.h"
#include "scripted_random.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using quiz_test::ScriptedRandom;
using quiz_test::ValueForAnyDraw;
using quiz_test::ValueForCategoryDraw;

class Draw : public ::testing::Test {
protected:
    ScriptedRandom random;
    quiz::Form1 form = quiz_test::LoadedForm(random);

    void Start(int option) {
        ASSERT_TRUE(quiz::ClickOption1(form, option));
        ASSERT_TRUE(quiz::ClickCommand1(form));
    }
};

// The smallest value whose product with 61 is at least `product`.
float SmallestValueReaching(float product) {
    float r = product / 61.0f;
    while (r > 0.0f && r * 61.0f >= product)
        r = std::nextafter(r, 0.0f);
    while (r * 61.0f < product)
        r = std::nextafter(r, 1.0f);
    return r;
}

float ValueWithProduct(float product) {
    const float r = SmallestValueReaching(product);
    EXPECT_EQ(r * 61.0f, product) << "no single-precision value gives this product";
    return r;
}

float ValueJustAbove(float product) {
    float r = SmallestValueReaching(product);
    while (r * 61.0f <= product)
        r = std::nextafter(r, 1.0f);
    return r;
}

float ValueJustBelow(float product) {
    return std::nextafter(SmallestValueReaching(product), 0.0f);
}

TEST_F(Draw, AllObjectsRoundsTheProductToTheNearestIdHalvesToEven) {
    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        const char* what;
        float value;
        int id;
    } cases[] = {
        {"0", 0.0f, 0},
        {"exactly 0.5", ValueWithProduct(0.5f), 0},
        {"just above 0.5", ValueJustAbove(0.5f), 1},
        {"just below 1.5", ValueJustBelow(1.5f), 1},
        {"exactly 1.5", ValueWithProduct(1.5f), 2},
        {"exactly 2.5", ValueWithProduct(2.5f), 2},
        {"just above 2.5", ValueJustAbove(2.5f), 3},
        {"exactly 60.5", ValueWithProduct(60.5f), 60},
        {"just above 60.5", ValueJustAbove(60.5f), 61},
        {"largest value below 1", largestBelowOne, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom scripted;
        quiz::Form1 fresh = quiz_test::LoadedForm(scripted);
        scripted.Queue(c.value);
        ASSERT_TRUE(quiz::ClickOption1(fresh, 4));
        ASSERT_TRUE(quiz::ClickCommand1(fresh));
        EXPECT_EQ(fresh.State().Current, c.id);
        EXPECT_EQ(scripted.Remaining(), 0u);
    }
}

TEST_F(Draw, CategorySearchAtTheBorders) {
    const struct {
        int id;
        int category, categoryFirst;
        std::vector<int> shown;
    } cases[] = {
        {0, 0, 0, quiz_test::HitAreasOf(0, 15)},
        {15, 0, 0, quiz_test::HitAreasOf(0, 15)},
        {16, 1, 16, quiz_test::HitAreasOf(16, 29)},
        {29, 1, 16, quiz_test::HitAreasOf(16, 29)},
        {30, 2, 30, quiz_test::HitAreasOf(30, 39)},
        {39, 2, 30, quiz_test::HitAreasOf(30, 39)},
        {40, 2, 30, {40}},
        {43, 2, 30, {43}},
        {44, 3, 44, {44}},
        {51, 3, 44, {51}},
        {52, 3, 44, quiz_test::HitAreasOf(52, 61)},
        {61, 3, 44, quiz_test::HitAreasOf(52, 61)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        ScriptedRandom scripted;
        quiz::Form1 fresh = quiz_test::LoadedForm(scripted);
        scripted.Queue(ValueForAnyDraw(c.id));
        ASSERT_TRUE(quiz::ClickOption1(fresh, 4));
        ASSERT_TRUE(quiz::ClickCommand1(fresh));
        const quiz::TestState& s = fresh.State();
        ASSERT_EQ(s.Current, c.id);
        EXPECT_EQ(s.Category, c.category);
        EXPECT_EQ(s.CategoryFirst, c.categoryFirst);
        EXPECT_EQ(s.AllMode, 1);
        EXPECT_EQ(quiz_test::VisibleItems(fresh), c.shown);
        EXPECT_EQ(quiz_test::IsChoiceQuestion(fresh), quiz_test::IsChoiceId(c.id));
        if (!quiz_test::IsChoiceId(c.id)) {
            EXPECT_EQ(fresh.Elements().Label1.Caption, quiz::kObjectNames[c.id]);
        }
        EXPECT_TRUE(quiz_test::MapInvariantHolds(fresh));
    }
}

TEST_F(Draw, AllObjectsRedrawsAnAskedIdWithoutAReseed) {
    random.Queue(ValueForAnyDraw(5));
    Start(4);
    EXPECT_EQ(random.reseeds, 2); // NextQuestion, then PickAnyObject
    EXPECT_EQ(random.lastSeed, 0);

    random.Queue({ValueForAnyDraw(5), ValueForAnyDraw(5), ValueForAnyDraw(33)});
    ASSERT_TRUE(quiz::TickTimer1(form));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(form.State().Current, 33);
    EXPECT_EQ(random.reseeds, 4);
    EXPECT_EQ(random.lastSeed, 1); // from the test's seconds
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(form.Elements().Label5.Caption, "14");
}

TEST_F(Draw, AllObjectsAsksTheLastQuestionFromTheIdsStillFree) {
    // Ids 0..14 first, then fourteen repeats before a free one at the fifteenth question.
    random.Queue(ValueForAnyDraw(0));
    Start(4);
    for (int id = 1; id < 14; ++id) {
        random.Queue(ValueForAnyDraw(id));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
        ASSERT_EQ(form.State().Current, id);
    }
    for (int id = 0; id < 14; ++id)
        random.Queue(ValueForAnyDraw(id));
    random.Queue(ValueForAnyDraw(61));
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(form.State().Current, 61);
    EXPECT_EQ(form.Elements().Label5.Caption, "1");
    EXPECT_EQ(random.Remaining(), 0u);
    ASSERT_TRUE(quiz_test::AnswerRight(form)); // the end draws nothing
    EXPECT_EQ(form.Elements().Label1.Caption, "Тестирование закончено!");
    EXPECT_EQ(form.Elements().Label7.Caption, "Правильных: 15");
}

TEST_F(Draw, CategoryRoundsTheProductDown) {
    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    const struct {
        int option;
        float value;
        int id;
    } cases[] = {
        {0, 0.0f, 0},
        {0, 0.5f, 8},
        {0, std::nextafter(0.5f, 0.0f), 7},
        {0, largestBelowOne, 15},
        {1, largestBelowOne, 29},
        {2, largestBelowOne, 43},
        {3, largestBelowOne, 61},
        {3, std::nextafter(0.5f, 0.0f), 52},
        {3, 0.5f, 53},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("category " + std::to_string(c.option) + ", r " + std::to_string(c.value));
        ScriptedRandom scripted;
        quiz::Form1 fresh = quiz_test::LoadedForm(scripted);
        scripted.Queue(c.value);
        ASSERT_TRUE(quiz::ClickOption1(fresh, c.option));
        ASSERT_TRUE(quiz::ClickCommand1(fresh));
        EXPECT_EQ(fresh.State().Current, c.id);
        EXPECT_EQ(scripted.reseeds, 1);
    }
}

TEST_F(Draw, CategoryRedrawsAnAskedObjectWithoutAReseed) {
    random.Queue(ValueForCategoryDraw(3, 16));
    Start(0);
    ASSERT_EQ(form.State().Current, 3);
    random.Queue(
        {ValueForCategoryDraw(3, 16), ValueForCategoryDraw(3, 16), ValueForCategoryDraw(9, 16)});
    ASSERT_TRUE(quiz_test::AnswerWrong(form));
    EXPECT_EQ(form.State().Current, 9);
    EXPECT_EQ(form.Elements().Label1.Caption, quiz::kObjectNames[9]);
    EXPECT_EQ(random.reseeds, 2);
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(Draw, TheEndReseedsButDrawsNothing) {
    random.Queue(ValueForCategoryDraw(0, 14));
    Start(1);
    for (int offset = 1; offset < 14; ++offset) {
        random.Queue(ValueForCategoryDraw(offset, 14));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    const int reseedsBefore = random.reseeds;
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(random.reseeds, reseedsBefore + 1);
    EXPECT_TRUE(form.Elements().Command1.Visible);
}

} // namespace
