// One whole test of every category played on the real window, through Qt's own mouse and
// key events, with the window painted after every answer. Cheap on its own; under valgrind's
// memcheck it shows that the quiz and its window read no memory they should not.
#include "window/qt/quiz_window.h"

#include "quiz/question_bank.h"
#include "quiz/random_source.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

class WindowPlay : public ::testing::TestWithParam<int> {
protected:
    WindowPlay() { window.show(); }

    QWidget* Widget(ElementRef ref) { return window.WidgetOf(ref); }
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    QString Text(int label) { return qobject_cast<QLabel*>(Widget({Kind::Label, label}))->text(); }
    void Paint() { ASSERT_FALSE(window.grab().isNull()); }

    // Clicks the right answer of the question on screen: the choice with the asked name, or
    // the hit area of the asked object.
    void AnswerRight() {
        const quiz::TestState& s = window.Form().State();
        const QString asked = QString::fromStdString(s.ObjectNames[s.Current]);
        if (!quiz::IsPictureObject(s.Current)) {
            Click(Widget({Kind::Image3, s.Current}));
            return;
        }
        for (int i = 0; i < quiz::kOption3Count; ++i) {
            auto* choice = qobject_cast<QAbstractButton*>(Widget({Kind::Option3, i}));
            if (choice->isVisible() && choice->text() == asked) {
                Click(choice);
                return;
            }
        }
        FAIL() << "no choice reads " << asked.toStdString();
    }

    quiz::EntropyRandom random{0xABCDu};
    win::QuizWindow window{&random};
};

TEST_P(WindowPlay, WholeTestFromStartToIdle) {
    const int option = GetParam();
    Click(Widget({Kind::Option1, option}));
    Click(Widget({Kind::Command1, 0}));
    Paint();
    const int questions = quiz::kGroupSize[static_cast<std::size_t>(option)];
    for (int question = 0; question < questions; ++question) {
        ASSERT_NE(Text(1), "Тестирование закончено!") << "question " << question;
        // The hint, and a step of scrolling there and back, on the way.
        Click(Widget({Kind::Label, 4}));
        QTest::mouseMove(Widget({Kind::Label, 3}), QPoint(50, 5));
        QTest::mouseMove(Widget({Kind::Label, 3}), QPoint(60, 5));
        Paint();
        AnswerRight();
        Paint();
    }
    EXPECT_EQ(Text(1), "Тестирование закончено!");
    EXPECT_EQ(Text(6), QString("Было вопросов: %1").arg(questions));
    EXPECT_EQ(Text(7), QString("Правильных: %1").arg(questions));
    QTest::keyClick(&window, Qt::Key_Return);
    Paint();
    EXPECT_EQ(qobject_cast<QPushButton*>(Widget({Kind::Command1, 0}))->text(), "Начать");
    EXPECT_TRUE(Widget({Kind::Option1, 0})->isVisible());
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, WindowPlay, ::testing::Range(0, 5));

} // namespace
