// Where the keyboard focus goes when an answer hides the element that holds it, and what keys
// then do: every key goes in through the window, as the platform delivers it.
#include "queued_window.h"

#include <QApplication>
#include <QtTest/qtestkeyboard.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using win::ElementRef;
using win::Kind;
using window_test::QueuedWindow;

// The pupil's keys, sent to the window as the platform sends them.
void Press(QueuedWindow& q, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(q.window->windowHandle(), key, modifiers);
}

// A key held down: its press, `repeats` auto-repeated presses, and one release.
void Hold(QueuedWindow& q, Qt::Key key, int repeats) {
    QWindow* window = q.window->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier);
    for (int i = 0; i < repeats; ++i)
        qt_handleKeyEvent(window, QEvent::KeyPress, key, Qt::NoModifier, {}, true);
    qt_handleKeyEvent(window, QEvent::KeyRelease, key, Qt::NoModifier);
}

int Answered(const QueuedWindow& q) {
    return q.State().RightCount + q.State().WrongCount;
}

// The element whose widget has the focus, or none.
std::optional<ElementRef> FocusedElement(const QueuedWindow& q) {
    QWidget* focused = QApplication::focusWidget();
    for (const ElementRef& ref : win::FocusOrder())
        if (focused && q.Widget(ref) == focused)
            return ref;
    return std::nullopt;
}

// How the first of two river questions is answered, or the test started.
enum class Before { StartByMouse, StartByEnter, ChoiceByMouse, ChoiceByDown };

struct NextQuestionCase {
    const char* name;
    Before before;
    Qt::Key key;
    int repeats; // auto-repeated presses after the first, while the key is held
};

void PrintTo(const NextQuestionCase& c, std::ostream* os) {
    *os << c.name;
}

class KeysOnTheNextChoiceQuestion : public ::testing::TestWithParam<NextQuestionCase> {};

TEST_P(KeysOnTheNextChoiceQuestion, AnswerNothing) {
    const NextQuestionCase c = GetParam();
    QueuedWindow q;
    q.random.QueueCategoryDraw(0, 18); // "Юкон"
    q.random.QueueCategoryDraw(1, 18); // "Маккензи": the same eight choices at once again
    if (c.before == Before::StartByEnter) {
        q.Click({Kind::Option1, 3}); // the focus on the category button, which the start hides
        Press(q, Qt::Key_Return);
    } else {
        q.Start(3);
    }
    ASSERT_TRUE(q.Model().Option3[0].Visible);
    if (c.before == Before::ChoiceByMouse) {
        q.Click({Kind::Option3, 2});
    } else if (c.before == Before::ChoiceByDown) {
        Press(q, Qt::Key_Tab); // onto the first choice
        ASSERT_EQ(FocusedElement(q), (ElementRef{Kind::Option3, 0}));
        Press(q, Qt::Key_Down); // selects the second, and so answers
    }
    const bool started = c.before == Before::StartByMouse || c.before == Before::StartByEnter;
    const int answered = started ? 0 : 1;
    ASSERT_EQ(Answered(q), answered);
    ASSERT_TRUE(q.Model().Option3[0].Visible) << "the next question is a river too";
    EXPECT_EQ(FocusedElement(q), std::nullopt);
    EXPECT_FALSE(q.window->Form().Focus().Holder());

    const int questionNo = q.State().QuestionNo;
    const quiz::Colour marker = q.Model().Sh[static_cast<std::size_t>(answered)].BackColor;
    if (c.repeats > 0)
        Hold(q, c.key, c.repeats);
    else
        Press(q, c.key);
    EXPECT_EQ(Answered(q), answered);
    EXPECT_EQ(q.State().QuestionNo, questionNo);
    EXPECT_EQ(q.Model().Sh[static_cast<std::size_t>(answered)].BackColor, marker);
    EXPECT_EQ(q.Text(1), "Какая это река?");
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(q.Button({Kind::Option3, i})->isChecked()) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOnTheNextChoiceQuestion,
    ::testing::Values(
        NextQuestionCase{"StartByMouseThenDown", Before::StartByMouse, Qt::Key_Down, 0},
        NextQuestionCase{"StartByEnterThenDown", Before::StartByEnter, Qt::Key_Down, 0},
        NextQuestionCase{"ChoiceByMouseThenDown", Before::ChoiceByMouse, Qt::Key_Down, 0},
        NextQuestionCase{"ChoiceByMouseThenUp", Before::ChoiceByMouse, Qt::Key_Up, 0},
        NextQuestionCase{"ChoiceByMouseThenSpace", Before::ChoiceByMouse, Qt::Key_Space, 0},
        NextQuestionCase{"ChoiceByMouseThenHeldDown", Before::ChoiceByMouse, Qt::Key_Down, 6},
        NextQuestionCase{"ChoiceByDownThenDown", Before::ChoiceByDown, Qt::Key_Down, 0},
        NextQuestionCase{"ChoiceByDownThenHeldDown", Before::ChoiceByDown, Qt::Key_Down, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FocusInTheWindow, NoChoiceTakesItWhenTheWindowIsActivatedAgain) {
    QueuedWindow q;
    q.random.QueueCategoryDraw(0, 18);
    q.random.QueueCategoryDraw(1, 18);
    q.Start(3);
    q.Click({Kind::Option3, 2});
    ASSERT_EQ(Answered(q), 1);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    q.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(q.window.get()));
    EXPECT_EQ(FocusedElement(q), std::nullopt);
    Press(q, Qt::Key_Down);
    EXPECT_EQ(Answered(q), 1);
    Press(q, Qt::Key_Tab); // the focus order still starts at the first shown choice
    EXPECT_EQ(FocusedElement(q), (ElementRef{Kind::Option3, 0}));
}

// What the pupil sees: after an answer by keys, the choices come back on the next question
// drawn as unfocused choices, without the focus frame that the keys put on one of them. A
// choice reached by Tab is drawn otherwise, so the pixels do show the focus.
TEST(FocusInTheWindow, TheNextQuestionDrawsNoChoiceWithTheFocusFrame) {
    QueuedWindow q;
    q.random.QueueCategoryDraw(0, 18);
    q.random.QueueCategoryDraw(1, 18);
    q.Start(3);
    QTest::mouseMove(q.window->windowHandle(), QPoint(1130, 20)); // away from every element
    const auto choiceImages = [&q] {
        std::vector<QImage> images;
        for (int i = 0; i < 8; ++i)
            images.push_back(q.Widget({Kind::Option3, i})->grab().toImage());
        return images;
    };
    const std::vector<QImage> unfocused = choiceImages(); // no element has the focus yet
    Press(q, Qt::Key_Tab);
    Press(q, Qt::Key_Down); // a choice selected, with the focus frame, and so answered
    ASSERT_EQ(Answered(q), 1);
    ASSERT_EQ(q.Button({Kind::Option3, 1})->text(), "Маккензи") << "the same choices again";
    const std::vector<QImage> next = choiceImages();
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(next[static_cast<std::size_t>(i)] == unfocused[static_cast<std::size_t>(i)])
            << "choice " << i << " is drawn with the focus frame";

    Press(q, Qt::Key_Tab);
    Press(q, Qt::Key_Tab);
    ASSERT_EQ(FocusedElement(q), (ElementRef{Kind::Option3, 1}));
    EXPECT_FALSE(q.Widget({Kind::Option3, 1})->grab().toImage() == unfocused[1])
        << "the focus frame is not drawn at all";
    EXPECT_EQ(Answered(q), 1);
}

TEST(FocusInTheWindow, AHeldArrowKeyAnswersOneQuestion) {
    QueuedWindow q;
    for (int offset = 0; offset < 8; ++offset)
        q.random.QueueCategoryDraw(offset, 18); // eight river questions in a row
    q.Start(3);
    Press(q, Qt::Key_Tab);
    ASSERT_EQ(FocusedElement(q), (ElementRef{Kind::Option3, 0}));
    Hold(q, Qt::Key_Down, 10);
    EXPECT_EQ(Answered(q), 1);
    EXPECT_EQ(q.State().QuestionNo, 3);
    EXPECT_EQ(q.Model().Sh[0].BackColor, quiz::kWrongColour) << "Маккензи for Юкон";
}

TEST(FocusInTheWindow, AfterAgainAnArrowKeySelectsNoCategory) {
    QueuedWindow q;
    // "Формы рельефа" ending on a mountain range, answered by a click on its name.
    for (int offset : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 10})
        q.random.QueueCategoryDraw(offset, 14);
    q.Start(2);
    while (q.Text(1) != "Тестирование закончено!")
        q.Answer(true);
    ASSERT_EQ(q.State().RightCount, 14);
    Press(q, Qt::Key_Return); // "Заново"
    ASSERT_EQ(q.Button({Kind::Command1, 0})->text(), "Начать");
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Space}) {
        Press(q, key);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(q.Button({Kind::Option1, i})->isChecked()) << key << " selected " << i;
    }
    EXPECT_EQ(q.State().Category, 0);
    Press(q, Qt::Key_Return);
    EXPECT_EQ(q.Text(5), "16") << "the test started is not the first category";
}

// Tab and Shift+Tab move over the shown elements that take the focus, in the window's focus
// order, round and round.
TEST(FocusInTheWindow, TabMovesOverTheShownElementsInFocusOrder) {
    struct Walk {
        const char* state;
        Qt::KeyboardModifiers modifiers;
        std::optional<ElementRef> first; // the window opens with the focus on its first button
        std::vector<ElementRef> visited;
    };
    const ElementRef o1_0{Kind::Option1, 0}, o1_1{Kind::Option1, 1}, o1_2{Kind::Option1, 2},
        o1_3{Kind::Option1, 3}, o1_4{Kind::Option1, 4}, start{Kind::Command1, 0};
    const auto choice = [](int i) { return ElementRef{Kind::Option3, i}; };
    const Walk walks[] = {
        {"idle", Qt::NoModifier, o1_0, {o1_1, o1_2, o1_3, start, o1_4, o1_0}},
        {"idle", Qt::ShiftModifier, o1_0, {o1_4, start, o1_3, o1_2, o1_1, o1_0}},
        {"mountain question",
         Qt::NoModifier,
         std::nullopt,
         {choice(0), choice(1), choice(2), choice(3), choice(0)}},
        {"mountain question",
         Qt::ShiftModifier,
         std::nullopt,
         {choice(3), choice(2), choice(1), choice(0), choice(3)}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(std::string(walk.state) +
                     (walk.modifiers == Qt::ShiftModifier ? ", Shift+Tab" : ", Tab"));
        QueuedWindow q;
        if (std::string(walk.state) == "mountain question") {
            q.random.QueueCategoryDraw(10, 14); // "Кордильеры"
            q.Start(2);
            ASSERT_TRUE(q.Model().Option3[0].Visible);
        }
        EXPECT_EQ(FocusedElement(q), walk.first);
        for (const ElementRef& wanted : walk.visited) {
            Press(q, walk.modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab,
                  walk.modifiers);
            EXPECT_EQ(FocusedElement(q), wanted);
        }
        EXPECT_EQ(Answered(q), 0);
    }
}

} // namespace
