// What a pupil's mouse and keys raise on the real widgets: a double click is one Click on every
// element that has one, and the arrow keys move the selection through the option group.
#include "queued_window.h"

#include "window/qt/map_widgets.h"
#include "window/qt/panel_widgets.h"

#include <QApplication>
#include <QSignalSpy>

namespace {

using win::ElementRef;
using win::Kind;
using window_test::QueuedWindow;

// Each test double-clicks one element and then reads the quiz state. Where the first press changes
// what is shown, a press that leaked through would act on the new state, so counting clicks on the
// old widget alone would not be enough.
class DoubleClick : public ::testing::Test {
protected:
    // Finishes the test on screen with right answers.
    void Finish() {
        // Each answer brings up the next question, and the loop ends only on the closing text, so
        // a test must already be running when this is called.
        while (q.Text(1) != "Тестирование закончено!")
            q.Answer(true);
    }
    QueuedWindow q;
};

TEST_F(DoubleClick, OnAHitAreaAnswersOneQuestion) {
    q.random.Queue(0.0f); // "Чукотское море", whose hit area is in view at home
    q.Start(0);
    ASSERT_EQ(q.State().Current, 0);
    auto* area = qobject_cast<win::MapItemWidget*>(q.Widget({Kind::Image3, 0}));
    QSignalSpy clicks(area, &win::MapItemWidget::clicked);
    // Taken before the double click and compared afterwards, so the test need not know the colour
    // of an unanswered marker. The first answer colours Sh[0], a second one would colour Sh[1].
    const quiz::Colour secondMarker = q.Model().Sh[1].BackColor;
    q.DoubleClick({Kind::Image3, 0});
    EXPECT_EQ(clicks.count(), 1);
    // The number is already 2 while the first question is on screen, so 3 means exactly one
    // answer.
    EXPECT_EQ(q.State().QuestionNo, 3);
    EXPECT_EQ(q.State().RightCount + q.State().WrongCount, 1);
    EXPECT_EQ(q.Model().Sh[1].BackColor, secondMarker) << "the second question was answered";
}

TEST_F(DoubleClick, OnTheHintSpotDrawsTheBorderOnce) {
    q.random.Queue(0.0f);
    q.Start(0);
    auto* spot = qobject_cast<win::ClickLabel*>(q.Widget({Kind::Label, 4}));
    QSignalSpy clicks(spot, &win::ClickLabel::clicked);
    q.DoubleClick({Kind::Label, 4});
    EXPECT_EQ(clicks.count(), 1);
    // A click on the hint spot toggles the border, so a double click taken as two clicks would
    // draw it and remove it again, leaving no trace in the model.
    EXPECT_EQ(q.Model().Image3[0].BorderStyle, 1);
}

TEST_F(DoubleClick, OnACategoryButtonRaisesOneClick) {
    QSignalSpy clicks(q.Button({Kind::Option1, 2}), &QAbstractButton::clicked);
    q.DoubleClick({Kind::Option1, 2});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(q.State().Category, 2);
}

TEST_F(DoubleClick, OnAChoiceAnswersOneQuestion) {
    q.random.QueueCategoryDraw(0, 18); // a river
    q.random.QueueCategoryDraw(1, 18); // and another: the same choices come back at once
    // The question must be on screen before the spy is attached and the marker read, so that both
    // cover the double click alone.
    q.Start(3);
    ASSERT_TRUE(q.Model().Option3[0].Visible);
    QSignalSpy clicks(q.Button({Kind::Option3, 0}), &QAbstractButton::clicked);
    const quiz::Colour secondMarker = q.Model().Sh[1].BackColor;
    q.DoubleClick({Kind::Option3, 0});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(q.State().QuestionNo, 3);
    EXPECT_EQ(q.Model().Sh[1].BackColor, secondMarker) << "the second question was answered";
    EXPECT_FALSE(q.Model().Option3[0].Value) << "the next question's choice was selected";
}

TEST_F(DoubleClick, OnStartAsksOnlyTheFirstQuestion) {
    // The first question is a river, so the choices lie under the button once it hides.
    q.random.QueueCategoryDraw(0, 18);
    // The category is chosen separately instead of through q.Start, because the press on the start
    // button is itself what is tested.
    q.Click({Kind::Option1, 3});
    QSignalSpy clicks(q.Button({Kind::Command1, 0}), &QAbstractButton::clicked);
    q.DoubleClick({Kind::Command1, 0});
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(q.State().QuestionNo, 2);
    EXPECT_EQ(q.State().RightCount + q.State().WrongCount, 0)
        << "the second press answered the question";
}

TEST_F(DoubleClick, OnAgainGoesBackToTheIdleWindowOnly) {
    q.Start(1);
    Finish();
    ASSERT_EQ(q.Button({Kind::Command1, 0})->text(), "Заново");
    // One button carries both captions, so a second press would land on "Начать" in the same place
    // and start another test. QuestionNo would then be 2, not 1.
    q.DoubleClick({Kind::Command1, 0});
    EXPECT_EQ(q.Button({Kind::Command1, 0})->text(), "Начать");
    EXPECT_EQ(q.State().QuestionNo, 1) << "the second press started a new test";
    EXPECT_TRUE(q.Widget({Kind::Option1, 0})->isVisible());
}

// The arrow keys over the option buttons.
struct ArrowCase {
    // For category buttons the index is also the category number, which is why the test compares
    // it with State().Category.
    ElementRef focused;
    Qt::Key key;
    ElementRef selected;
};

class ArrowKeysInIdleWindow : public ::testing::TestWithParam<ArrowCase> {
protected:
    QueuedWindow q;
};

TEST_P(ArrowKeysInIdleWindow, SelectTheNextShownCategoryButton) {
    const ArrowCase c = GetParam();
    q.Click(c.focused); // focus and selection on the first button, as a pupil leaves them
    // Attached after the mouse click, so only a click raised by the key is counted.
    QSignalSpy clicks(q.Button(c.selected), &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), q.Widget(c.selected));
    EXPECT_EQ(q.State().Category, c.selected.index);
    // Exactly one button may be checked: the one the focus left must have lost its selection.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(q.Button({Kind::Option1, i})->isChecked(), i == c.selected.index) << i;
}

// The selection wraps at both ends: Down from 4 gives 0, Up or Left from 0 gives 4. Down from 3
// goes straight to 4, although the start button stands between them in the Tab order.
INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeysInIdleWindow,
    ::testing::Values(ArrowCase{{Kind::Option1, 0}, Qt::Key_Down, {Kind::Option1, 1}},
                      ArrowCase{{Kind::Option1, 0}, Qt::Key_Right, {Kind::Option1, 1}},
                      ArrowCase{{Kind::Option1, 2}, Qt::Key_Up, {Kind::Option1, 1}},
                      ArrowCase{{Kind::Option1, 3}, Qt::Key_Down, {Kind::Option1, 4}},
                      ArrowCase{{Kind::Option1, 4}, Qt::Key_Down, {Kind::Option1, 0}},
                      ArrowCase{{Kind::Option1, 0}, Qt::Key_Up, {Kind::Option1, 4}},
                      ArrowCase{{Kind::Option1, 0}, Qt::Key_Left, {Kind::Option1, 4}}));

TEST(ArrowKeys, DownThenEnterStartsTheSecondCategory) {
    QueuedWindow q;
    q.Click({Kind::Option1, 0}); // "Моря, заливы, проливы"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The focus widget is looked up anew for each key, because Down has moved the focus to the
    // second button, and Enter has to start the test from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(q.State().Category, 1);
    // The number of questions in category 1; the first category would show 16.
    EXPECT_EQ(q.Text(5), "14");
    EXPECT_TRUE(q.Widget({Kind::Command1, 0})->isHidden());
}

TEST(ArrowKeys, SpaceSelectsTheFocusedButton) {
    QueuedWindow q;
    // Focus is set directly because a mouse click would already select the button and leave Space
    // nothing to prove.
    q.Widget({Kind::Option1, 2})->setFocus();
    QTest::keyClick(q.Widget({Kind::Option1, 2}), Qt::Key_Space);
    EXPECT_EQ(q.State().Category, 2);
    EXPECT_TRUE(q.Button({Kind::Option1, 2})->isChecked());
}

// Over the choices of a question the next shown choice is selected, and so answers.
struct ChoiceArrowCase {
    int category; // 2: four mountain ranges shown, 3: eight rivers
    // Position within the category of the object asked first. In category 2, offset 10 is a
    // mountain range, which gives a choice question; offset 0 would give a map question.
    int firstDrawOffset;
    int focused;
    Qt::Key key;
    int answered;
};

class ArrowKeysOverChoices : public ::testing::TestWithParam<ChoiceArrowCase> {};

TEST_P(ArrowKeysOverChoices, AnswerWithTheNextShownChoice) {
    const ChoiceArrowCase c = GetParam();
    QueuedWindow q;
    // The second argument is the number of objects in the category, 14 or 18, which the queued
    // draw needs to land on the wanted offset.
    q.random.QueueCategoryDraw(c.firstDrawOffset, c.category == 2 ? 14 : 18);
    q.Start(c.category);
    ASSERT_TRUE(q.Model().Option3[0].Visible);
    // The asked name and the chosen caption are both read before the key is sent, since the answer
    // moves Current to the next question.
    const std::string asked = q.State().ObjectNames[static_cast<std::size_t>(q.State().Current)];
    QWidget* focused = q.Widget({Kind::Option3, c.focused});
    // A new choice question starts with no choice focused, and a click to focus one would answer
    // it.
    focused->setFocus();
    const std::string chosen = q.Button({Kind::Option3, c.answered})->text().toStdString();
    QSignalSpy clicks(q.Button({Kind::Option3, c.answered}), &QAbstractButton::clicked);
    QTest::keyClick(focused, c.key);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(q.State().QuestionNo, 3) << "not answered once";
    // The cases fix which choice the key reaches, not whether it is correct, so the expected
    // counts follow from comparing the two names.
    const bool right = chosen == asked;
    EXPECT_EQ(q.State().RightCount, right ? 1 : 0);
    EXPECT_EQ(q.State().WrongCount, right ? 0 : 1);
}

// The wrap follows the shown choices, not the eight widgets: with eight rivers Right from 7 gives
// 0, while with four mountain ranges Down from 3 gives 0 and Left from 0 gives 3.
INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeysOverChoices,
                         ::testing::Values(ChoiceArrowCase{3, 0, 2, Qt::Key_Down, 3},
                                           ChoiceArrowCase{3, 0, 7, Qt::Key_Right, 0},
                                           ChoiceArrowCase{3, 3, 1, Qt::Key_Up, 0},
                                           ChoiceArrowCase{2, 10, 3, Qt::Key_Down, 0},
                                           ChoiceArrowCase{2, 10, 0, Qt::Key_Left, 3}));

} // namespace
