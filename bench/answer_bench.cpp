// Time from a user's action to the window painted again, and the quiz's own handling of it,
// against the repaint of a minimal window of the same size in the same run.
#include "quiz/question_bank.h"
#include "quiz/random_source.h"
#include "quiz/user_input.h"
#include "window/layout.h"
#include "window/qt/quiz_window.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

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

// One mouse move over the bottom strip, to the moved map painted; at the bottom the map is
// brought home again untimed.
void BM_ScrollStepToMapPainted(benchmark::State& state) {
    quiz::EntropyRandom random(7);
    win::QuizWindow window(&random);
    if (!ShowExposed(window, state))
        return;
    EnsureRunning(window, 0);
    QWidget* strip = window.WidgetOf({Kind::Label, 3});
    int x = 20;
    for (auto _ : state) {
        state.PauseTiming();
        if (!strip->isVisible()) {
            while (window.Form().Elements().Image1.Top < 120.0f)
                quiz::MoveOverLabel2(window.Form());
            quiz::MoveOverLabel3(window.Form(), window.OuterHeightTwips());
            window.SyncFromModel();
            window.repaint();
        }
        x = x == 20 ? 24 : 20;
        state.ResumeTiming();
        QTest::mouseMove(strip, QPoint(x, 5));
        window.repaint();
    }
}
BENCHMARK(BM_ScrollStepToMapPainted)->Unit(benchmark::kMicrosecond);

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
