// Time from a user's action to the window painted again, and the quiz's own handling of it,
// against the repaint of a minimal window of the same size in the same run.
#include "quiz/question_bank.h"
#include "quiz/random_source.h"
#include "quiz/user_input.h"
#include "window/layout.h"
#include "window/qt/quiz_window.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <set>

namespace {

using win::Kind;

// Shows the window and waits until it is on screen: a window not yet exposed paints nothing.
bool ShowExposed(QWidget& window, benchmark::State& state) {
    window.show();
    if (QTest::qWaitForWindowExposed(&window))
        return true;
    state.SkipWithError("the window was not exposed");
    return false;
}

// Starts a test of `option` when the window is idle or finished.
void EnsureRunning(win::QuizWindow& window, int option) {
    quiz::Form1& form = window.Form();
    if (form.Elements().Command1.Visible && form.Elements().Command1.Caption == "Заново")
        quiz::ClickCommand1(form);
    if (form.Elements().Command1.Visible) {
        quiz::ClickOption1(form, option);
        quiz::ClickCommand1(form);
    }
    window.SyncFromModel();
    window.repaint();
}

void BM_MinimalWindowRepaint(benchmark::State& state) {
    QWidget window;
    window.resize(1139, 734);
    auto* label = new QLabel(&window);
    label->setGeometry(872, 40, 265, 105);
    if (!ShowExposed(window, state))
        return;
    int n = 0;
    for (auto _ : state) {
        label->setText(QString::number(++n));
        window.repaint();
    }
}
BENCHMARK(BM_MinimalWindowRepaint);

// The choice that answers the question asked now, or -1 for a map question.
int RightChoice(const quiz::Form1& form) {
    const std::string_view name = quiz::kObjectNames[form.State().Current];
    for (int k = 0; k < quiz::kOption3Count; ++k)
        if (form.Elements().Option3[k].Caption == name)
            return k;
    return -1;
}

bool ChoiceQuestionShown(const quiz::Form1& form) {
    const int current = form.State().Current;
    return !form.Elements().Command1.Visible && quiz::IsPictureObject(current) &&
           form.Elements().Image3[current].Visible;
}

// What the user clicks next to go on through tests of `option`: the right answer during a
// test, else "Начать" with the category chosen beforehand (untimed).
QWidget* NextClick(win::QuizWindow& window, int option) {
    quiz::Form1& form = window.Form();
    if (!form.Elements().Command1.Visible) {
        const int choice = RightChoice(form);
        return choice >= 0 ? window.WidgetOf({Kind::Option3, choice})
                           : window.WidgetOf({Kind::Image3, form.State().Current});
    }
    if (form.Elements().Command1.Caption == "Заново")
        quiz::ClickCommand1(form);
    quiz::ClickOption1(form, option);
    window.SyncFromModel();
    window.repaint();
    return window.WidgetOf({Kind::Command1, 0});
}

// A click through Qt's events and the repaint that follows it, in seconds.
double TimedClick(win::QuizWindow& window, QWidget* target) {
    // An option button takes the click on its round mark, at its left end.
    const QPoint at = qobject_cast<QRadioButton*>(target)
                          ? QPoint(target->height() / 2, target->height() / 2)
                          : target->rect().center();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    window.repaint();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A click on the right hit area of a map question, to the next question painted.
void BM_ClickHitAreaToNextQuestionPainted(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    win::QuizWindow window(&random);
    if (!ShowExposed(window, state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        EnsureRunning(window, 1); // islands: map questions only
        QWidget* target = window.WidgetOf({Kind::Image3, window.Form().State().Current});
        state.ResumeTiming();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        window.repaint();
    }
}
BENCHMARK(BM_ClickHitAreaToNextQuestionPainted)->Unit(benchmark::kMicrosecond);

// Mouse moves over the bottom strip, each to the map painted one step further; at the bottom
// the map is brought home again, untimed.
void TimeScrollSteps(benchmark::State& state, win::QuizWindow& window) {
    quiz::Form1& form = window.Form();
    QWidget* strip = window.WidgetOf({Kind::Label, 3});
    int x = 20;
    for (auto _ : state) {
        state.PauseTiming();
        if (!strip->isVisible()) {
            while (form.Elements().Image1.Top < 120.0f)
                quiz::MoveOverLabel2(form);
            quiz::MoveOverLabel3(form, window.OuterHeightTwips());
            window.SyncFromModel();
            window.repaint();
        }
        x = x == 20 ? 24 : 20;
        state.ResumeTiming();
        QTest::mouseMove(strip, QPoint(x, 5));
        window.repaint();
    }
}

// One mouse move over the bottom strip, to the moved map painted.

void BM_ScrollStepToMapPainted(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    win::QuizWindow window(&random);
    if (!ShowExposed(window, state))
        return;
    EnsureRunning(window, 0);
    TimeScrollSteps(state, window);
}
BENCHMARK(BM_ScrollStepToMapPainted)->Unit(benchmark::kMicrosecond);

// A click that brings up a choice question, to it painted with its outline picture, the
// first time that outline is shown in a window. Each window shows all 12 (the mountains in
// tests of "Формы рельефа", then the rivers in "Реки, озера") and is then replaced.
void BM_ClickToChoiceQuestionPaintedFirstTime(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    std::unique_ptr<win::QuizWindow> window;
    std::set<int> shown;
    for (auto _ : state) {
        for (;;) {
            if (!window || shown.size() == 12) {
                window.reset();
                window = std::make_unique<win::QuizWindow>(&random);
                if (!ShowExposed(*window, state))
                    return;
                // Clicks come later than this after start-up: the pictures are made by then.
                QTest::qWait(500);
                shown.clear();
            }
            const auto mountains = static_cast<int>(
                std::distance(shown.begin(), shown.lower_bound(quiz::kRiverFirst)));
            const int option = mountains < quiz::kMountainCount ? 2 : 3;
            const double seconds = TimedClick(*window, NextClick(*window, option));
            const quiz::Form1& form = window->Form();
            if (ChoiceQuestionShown(form) && shown.insert(form.State().Current).second) {
                state.SetIterationTime(seconds);
                break;
            }
        }
    }
}
BENCHMARK(BM_ClickToChoiceQuestionPaintedFirstTime)
    ->UseManualTime()
    ->Iterations(36)
    ->Unit(benchmark::kMicrosecond);

// The same click once every outline picture has been shown in the window before.
void BM_ClickToChoiceQuestionPaintedAgain(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    win::QuizWindow window(&random);
    if (!ShowExposed(window, state))
        return;
    std::set<int> shown;
    int tests = 0;
    for (auto _ : state) {
        for (;;) {
            if (window.Form().Elements().Command1.Visible)
                ++tests;
            const double seconds = TimedClick(window, NextClick(window, 2 + tests % 2));
            const quiz::Form1& form = window.Form();
            if (ChoiceQuestionShown(form) && !shown.insert(form.State().Current).second) {
                state.SetIterationTime(seconds);
                break;
            }
        }
    }
}
BENCHMARK(BM_ClickToChoiceQuestionPaintedAgain)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One mouse move over the bottom strip with a river question's outline shown, to the moved
// map and outline painted.
void BM_ScrollStepWithOutlineToMapPainted(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    win::QuizWindow window(&random);
    if (!ShowExposed(window, state))
        return;
    quiz::Form1& form = window.Form();
    while (!ChoiceQuestionShown(form))
        TimedClick(window, NextClick(window, 3));
    TimeScrollSteps(state, window);
    if (!ChoiceQuestionShown(form))
        state.SkipWithError("the outline was not shown throughout");
}
BENCHMARK(BM_ScrollStepWithOutlineToMapPainted)->Unit(benchmark::kMicrosecond);

// The quiz alone: one answer on the map, headless, with the next question drawn.
void BM_QuizHandlesAnswer(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    quiz::Form1 form(win::CreationElements(), random);
    form.Form_Load();
    for (auto _ : state) {
        if (form.Elements().Command1.Visible) {
            state.PauseTiming();
            if (form.Elements().Command1.Caption == "Заново")
                quiz::ClickCommand1(form);
            quiz::ClickOption1(form, 1);
            quiz::ClickCommand1(form);
            state.ResumeTiming();
        }
        quiz::ClickImage3(form, form.State().Current);
    }
}
BENCHMARK(BM_QuizHandlesAnswer);

// The quiz alone: one mouse move over a strip.
void BM_QuizHandlesScrollStep(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    quiz::Form1 form(win::CreationElements(), random);
    form.Form_Load();
    quiz::ClickCommand1(form);
    for (auto _ : state) {
        if (!quiz::MoveOverLabel3(form, 11010.0f))
            quiz::MoveOverLabel2(form);
    }
}
BENCHMARK(BM_QuizHandlesScrollStep);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
