// The draws of the next object: within a category (rounded down) and from all objects
// (rounded to the nearest id, halves to even), with the category search that follows.
#include "map_invariant.h"
#include "quiz_driver.h"
#include "scripted_quiz.h"
#include "scripted_random.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using quiz_test::ValueForAnyDraw;
using quiz_test::ValueForCategoryDraw;
using quiz_test::ValueToDraw;

using Draw = quiz_test::ScriptedQuiz;

// The smallest value whose product with 61 is at least `product`.
float SmallestValueReaching(float product) {
    // The division is itself rounded, so this is only a first guess that may lie on either side of
    // the wanted value.
    float r = product / 61.0f;
    // Walks down until the product falls short of the target, so that the walk up cannot start
    // past the smallest match. The test for zero ends the walk when no smaller value is left to
    // try.
    while (r > 0.0f && r * 61.0f >= product)
        r = std::nextafter(r, 0.0f);
    // Steps up to the first value that reaches the target. The product must be no more than 61,
    // because the steps stop moving at 1.
    while (r * 61.0f < product)
        r = std::nextafter(r, 1.0f);
    return r;
}

// The expectation fails the test if rounding skips the product, since a row for an exact half
// would then test something else. It does not stop the test, and the nearest value above is still
// returned.
float ValueWithProduct(float product) {
    const float r = SmallestValueReaching(product);
    EXPECT_EQ(r * 61.0f, product) << "no single-precision value gives this product";
    return r;
}

// Neighbouring floats can round to the same product, so one step up from the smallest match is not
// enough: the loop goes on until the product really is greater. The product must be below 61.
float ValueJustAbove(float product) {
    float r = SmallestValueReaching(product);
    while (r * 61.0f <= product)
        r = std::nextafter(r, 1.0f);
    return r;
}

// One step down is enough here, because the smallest value that reaches the product has only
// values below it that fall short.
float ValueJustBelow(float product) {
    return std::nextafter(SmallestValueReaching(product), 0.0f);
}

// A category draw is the group size times r, rounded down, plus the first id: for option 3 and r
// 0.5 that is 18 * 0.5 = 9, and 44 + 9 = 53. Over all objects the product with 61 is rounded to
// the nearest id, so 1.5 gives 2 and 2.5 gives 2 as well.
TEST_F(Draw, CategoryRoundsTheProductDownAllObjectsToTheNearestIdHalvesToEven) {
    // The top of the range must still give the last id of the group, such as 16 + 13 = 29 for
    // option 1, and not the first id of the next group.
    const float largestBelowOne = std::nextafter(1.0f, 0.0f);
    const float justBelowHalf = std::nextafter(0.5f, 0.0f);
    const struct {
        const char* what;
        int option;
        float value;
        int id;
    } cases[] = {
        {"0", 0, 0.0f, 0},
        {"0.5", 0, 0.5f, 8},
        {"just below 0.5", 0, justBelowHalf, 7},
        {"largest value below 1", 0, largestBelowOne, 15},
        {"largest value below 1", 1, largestBelowOne, 29},
        {"largest value below 1", 2, largestBelowOne, 43},
        {"largest value below 1", 3, largestBelowOne, 61},
        {"just below 0.5", 3, justBelowHalf, 52},
        {"0.5", 3, 0.5f, 53},
        {"0", 4, 0.0f, 0},
        {"product exactly 0.5", 4, ValueWithProduct(0.5f), 0},
        {"product just above 0.5", 4, ValueJustAbove(0.5f), 1},
        {"product just below 1.5", 4, ValueJustBelow(1.5f), 1},
        {"product exactly 1.5", 4, ValueWithProduct(1.5f), 2},
        {"product exactly 2.5", 4, ValueWithProduct(2.5f), 2},
        {"product just above 2.5", 4, ValueJustAbove(2.5f), 3},
        {"product exactly 60.5", 4, ValueWithProduct(60.5f), 60},
        {"product just above 60.5", 4, ValueJustAbove(60.5f), 61},
        {"largest value below 1", 4, largestBelowOne, 61},
    };
    // Each row gets its own quiz, so the reseed count and the queue of values belong to that row
    // alone.
    for (const auto& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option) + ", r " + c.what);
        quiz_test::FreshQuiz fresh;
        ASSERT_TRUE(fresh.StartWith(c.option, c.value));
        EXPECT_EQ(fresh.form.State().Current, c.id);
        EXPECT_EQ(fresh.random.Remaining(), 0u);
        // NextQuestion reseeds, and over all objects PickAnyObject reseeds once more.
        EXPECT_EQ(fresh.random.reseeds, c.option == 4 ? 2 : 1);
    }
}

// The ids stand on both sides of each category border (15 and 16, 29 and 30, 43 and 44) and of
// each change in what is shown. Ids 40 to 43 and 44 to 51 show only their own item, the others all
// the hit areas of their range.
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
        quiz_test::FreshQuiz fresh;
        ASSERT_TRUE(fresh.StartWith(4, ValueForAnyDraw(c.id)));
        const quiz::TestState& s = fresh.form.State();
        // The rest of the row indexes and compares by this id, so a wrong draw ends the test here.
        ASSERT_EQ(s.Current, c.id);
        EXPECT_EQ(s.Category, c.category);
        EXPECT_EQ(s.CategoryFirst, c.categoryFirst);
        EXPECT_EQ(s.AllMode, 1);
        EXPECT_EQ(quiz_test::VisibleItems(fresh.form), c.shown);
        EXPECT_EQ(quiz_test::IsChoiceQuestion(fresh.form), quiz_test::IsChoiceId(c.id));
        if (!quiz_test::IsChoiceId(c.id)) {
            EXPECT_EQ(fresh.form.Elements().Label1.Caption, quiz::kObjectNames[c.id]);
        }
        EXPECT_TRUE(quiz_test::MapInvariantHolds(fresh.form));
    }
}

// The second question meets the first object twice before a free one. The reseeds per question
// stay the same however many draws it takes, and a right or a wrong answer makes no difference to
// that.
TEST_F(Draw, AnAskedObjectIsDrawnAgainWithoutAReseed) {
    const struct {
        int option, firstId, nextId;
        int reseedsPerQuestion; // over all objects PickAnyObject reseeds after NextQuestion
        bool answerRight;
        const char* nextName;
        const char* questionsLeft;
    } cases[] = {
        {0, 3, 9, 1, false, "Мексиканский залив", "15"},
        {4, 5, 33, 2, true, "Большой Бассейн", "14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        quiz_test::FreshQuiz fresh;
        ASSERT_TRUE(fresh.StartWith(c.option, ValueToDraw(c.option, c.firstId)));
        ASSERT_EQ(fresh.form.State().Current, c.firstId);
        EXPECT_EQ(fresh.random.reseeds, c.reseedsPerQuestion);
        EXPECT_EQ(fresh.random.lastSeed, 0);

        const float asked = ValueToDraw(c.option, c.firstId);
        // The answer itself draws the next question, so its values must be queued before it. Both
        // repeats have to be taken and thrown away before nextId comes up.
        fresh.random.Queue({asked, asked, ValueToDraw(c.option, c.nextId)});
        // One tick moves the test's seconds from 0 to 1, which tells the second question's seed
        // from the first.
        ASSERT_TRUE(quiz::TickTimer1(fresh.form));
        ASSERT_TRUE(c.answerRight ? quiz_test::AnswerRight(fresh.form)
                                  : quiz_test::AnswerWrong(fresh.form));
        EXPECT_EQ(fresh.form.State().Current, c.nextId);
        EXPECT_EQ(fresh.form.Elements().Label1.Caption, c.nextName);
        EXPECT_EQ(fresh.random.reseeds, 2 * c.reseedsPerQuestion);
        EXPECT_EQ(fresh.random.lastSeed, 1); // from the test's seconds
        EXPECT_EQ(fresh.random.Remaining(), 0u);
        EXPECT_EQ(fresh.form.Elements().Label5.Caption, c.questionsLeft);
    }
}

TEST_F(Draw, AllObjectsAsksTheLastQuestionFromTheIdsStillFree) {
    // Ids 0..14 first, then fourteen repeats before a free one at the fifteenth question.
    Start(4, 0);
    // With id 0 from the start, ids 0 to 13 have been asked after this loop: fourteen of the
    // fifteen questions, with the last of them still open.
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

// Category 1 has 14 objects: one from the start and thirteen from the loop. The answer to the last
// has no value queued for it.
TEST_F(Draw, TheEndReseedsButDrawsNothing) {
    Start(1, 16);
    for (int offset = 1; offset < 14; ++offset) {
        random.Queue(ValueForCategoryDraw(offset, 14));
        ASSERT_TRUE(quiz_test::AnswerRight(form));
    }
    // Read just before the last answer, so that the difference below counts the reseeds of the end
    // alone.
    const int reseedsBefore = random.reseeds;
    ASSERT_TRUE(quiz_test::AnswerRight(form));
    EXPECT_EQ(random.reseeds, reseedsBefore + 1);
    EXPECT_TRUE(form.Elements().Command1.Visible);
}

} // namespace
