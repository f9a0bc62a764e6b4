/*
 * Judges the form after an event from its elements and test state alone. Check first finds which
 * of three states the window shows, because the expected numbers of drawn and answered questions
 * depend on it, and then holds the counters, markers, map items and keyboard focus against that
 * state. CheckHistory compares the result with the previous call to count starts and finishes and
 * to catch a repeated object. What the watch remembers of the last state moves on only when every
 * check has passed, and a change that comes and goes between two calls is not seen, so Check
 * belongs after each event.
 */
#include "window_invariants.h"

#include "../quiz/bank_facts.h"

#include "quiz/question_bank.h"
#include "window/layout.h"

#include <numeric>
#include <optional>

namespace robustness {
namespace {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

constexpr std::string_view kFinishedText = "Тестирование закончено!";

bool AnyOption1Shown(const quiz::FormElements& e) {
    for (const auto& button : e.Option1) {
        if (button.Visible)
            return true;
    }
    return false;
}

// Not the opposite of AnyOption1Shown: when only some of the buttons are shown, this is false and
// the other is true, and the window then matches no state.
bool AllOption1Shown(const quiz::FormElements& e) {
    for (const auto& button : e.Option1) {
        if (!button.Visible)
            return false;
    }
    return true;
}

// The three states as the window shows them; a window that matches none or two is broken.
int StatesMatched(const quiz::FormElements& e, WindowState& matched) {
    const bool idle = AllOption1Shown(e) && e.Command1.Visible && e.Command1.Caption == "Начать" &&
                      e.Timer1.Interval == 0 && !e.Label5.Visible;
    const bool running = !AnyOption1Shown(e) && !e.Command1.Visible && e.Timer1.Interval == 1000;
    const bool finished = !AnyOption1Shown(e) && e.Command1.Visible &&
                          e.Command1.Caption == "Заново" && e.Timer1.Interval == 0 &&
                          e.Label1.Caption == kFinishedText;
    if (idle)
        matched = WindowState::Idle;
    if (running)
        matched = WindowState::Running;
    if (finished)
        matched = WindowState::Finished;
    // `matched` means something only when this sum is 1. At 0 it keeps the caller's value, and at
    // more than 1 it holds the last state that matched.
    return int(idle) + int(running) + int(finished);
}

// At most one category's items shown, and never a hit area together with an outline picture.
AssertionResult ShownItemsAreConsistent(const quiz::FormElements& e) {
    // Empty until the first visible item sets it; a map without any items passes.
    std::optional<int> category;
    bool hitArea = false;
    bool outline = false;
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        if (!e.Image3[id].Visible)
            continue;
        if (category && *category != quiz_test::CategoryOfId(id))
            return AssertionFailure() << "items of categories " << *category << " and "
                                      << quiz_test::CategoryOfId(id) << " shown together";
        category = quiz_test::CategoryOfId(id);
        (quiz::IsPictureObject(id) ? outline : hitArea) = true;
    }
    // The category check can't catch this case, since one category may hold both kinds: hit area
    // 35 and outline 41 both belong to 30..43.
    if (hitArea && outline)
        return AssertionFailure() << "hit areas shown together with an outline picture";
    return AssertionSuccess();
}

// Counts hidden markers too, so a colour left on a marker that is no longer shown still counts.
int CountMarkers(const quiz::FormElements& e, quiz::Colour colour) {
    int count = 0;
    for (const auto& marker : e.Sh)
        count += marker.BackColor == colour ? 1 : 0;
    return count;
}

} // namespace

AssertionResult WindowWatch::Check(const quiz::Form1& form) {
    const quiz::FormElements& e = form.Elements();
    const quiz::TestState& s = form.State();

    WindowState state = WindowState::Idle;
    if (const int matched = StatesMatched(e, state); matched != 1)
        return AssertionFailure() << "the window is in " << matched << " states at once";

    // The largest category has 18 questions, and QuestionNo ends one above the number asked, hence
    // 19.
    if (s.QuestionNo < 1 || s.QuestionNo > 19)
        return AssertionFailure() << "QuestionNo is " << s.QuestionNo;
    const int asked = std::accumulate(s.Asked.begin(), s.Asked.end(), 0);
    // With the fifth question on screen QuestionNo is 6: five flags are set and four questions are
    // answered. Outside a running test no flag may be set.
    const int drawn = state == WindowState::Running ? s.QuestionNo - 1 : 0;
    if (asked != drawn)
        return AssertionFailure() << asked << " Asked flags set, " << drawn << " questions drawn";

    // Questions answered: all but the one on screen while running, all N once finished.
    const int answered = state == WindowState::Running    ? s.QuestionNo - 2
                         : state == WindowState::Finished ? s.QuestionNo - 1
                                                          : 0;
    if (s.RightCount + s.WrongCount != answered)
        return AssertionFailure() << s.RightCount << " right and " << s.WrongCount
                                  << " wrong answers, " << answered << " questions answered";
    // The markers keep their colours once the test is finished, so this holds in that state as
    // well; in the idle window both colours must be gone.
    if (CountMarkers(e, quiz::kRightColour) != s.RightCount ||
        CountMarkers(e, quiz::kWrongColour) != s.WrongCount)
        return AssertionFailure() << "the markers' colours disagree with the counts";

    if (AssertionResult items = ShownItemsAreConsistent(e); !items)
        return items;
    // No holder is a valid result, and during a test the only one accepted.
    if (const auto holder = form.Focus().Holder()) {
        using Kind = quiz::FocusTarget::Kind;
        const auto index = static_cast<std::size_t>(holder->index);
        // A kind other than Command1 or Option1 is read as Option3, so a new kind of holder needs
        // its own branch here.
        const bool shown = holder->kind == Kind::Command1  ? bool(e.Command1.Visible)
                           : holder->kind == Kind::Option1 ? bool(e.Option1[index].Visible)
                                                           : bool(e.Option3[index].Visible);
        if (!shown)
            return AssertionFailure() << "a hidden element holds the keyboard focus";
        if (state == WindowState::Running)
            return AssertionFailure() << "an element holds the focus during a test, where every "
                                         "button that had it has been hidden";
    }
    // Must run before last_ and lastQuestionNo_ are overwritten below, as it finds starts,
    // finishes and new questions by comparing with them.
    if (AssertionResult history = CheckHistory(form, state); !history)
        return history;

    // The map's top falls as it scrolls, by 500 a step: from home at 120 to -1380 is 1500, or 3
    // steps. The cast drops a part of a step.
    const int steps = static_cast<int>((win::kImage1Home.top - e.Image1.Top) / 500.0f);
    deepestScrollSteps_ = std::max(deepestScrollSteps_, steps);
    last_ = state;
    lastQuestionNo_ = s.QuestionNo;
    return AssertionSuccess();
}

AssertionResult WindowWatch::CheckHistory(const quiz::Form1& form, WindowState state) {
    const quiz::TestState& s = form.State();
    // Only the move from idle to running is a start, so each test is counted once. The set is
    // emptied before the check below records the first question in it.
    if (state == WindowState::Running && last_ == WindowState::Idle) {
        askedThisTest_.reset();
        // Category holds the option clicked until the first draw of an all-objects test.
        ++testsStarted_[s.AllMode == 1 ? quiz::kAllObjectsCategory : s.Category];
    }
    if (state == WindowState::Finished && last_ == WindowState::Running)
        ++testsFinished_;
    // A new number means a new draw. Ticks, scrolling and hints leave QuestionNo as it was, and
    // without this condition the object still on screen would be reported as a repeat.
    if (state == WindowState::Running && s.QuestionNo != lastQuestionNo_) {
        if (askedThisTest_.test(static_cast<std::size_t>(s.Current)))
            return AssertionFailure() << "object " << s.Current << " asked twice in one test";
        askedThisTest_.set(static_cast<std::size_t>(s.Current));
    }
    return AssertionSuccess();
}

} // namespace robustness
