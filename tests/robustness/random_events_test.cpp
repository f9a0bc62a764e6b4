// A million random user actions on the headless quiz, through the toolkit's rules, with every
// invariant of the window checked after each one. Seeded, so a failure replays exactly.
#include "../quiz/map_invariant.h"
#include "../quiz/quiz_driver.h"
#include "window_invariants.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

constexpr long kEventCount = 1'000'000;

enum class Action {
    ClickOption1,
    ClickOption3,
    ClickCommand1,
    PressEnter,
    ClickImage3,
    AnswerRight,
    ClickLabel4,
    MoveOverLabel2,
    MoveOverLabel3,
    TickTimer1,
    ChangeOuterHeight,
};

// How often each action comes, so that tests run to their end often and the map scrolls far.
constexpr std::pair<Action, double> kWeights[] = {
    {Action::ClickOption1, 4}, {Action::ClickOption3, 6},      {Action::ClickCommand1, 3},
    {Action::PressEnter, 2},   {Action::ClickImage3, 16},      {Action::AnswerRight, 6},
    {Action::ClickLabel4, 2},  {Action::MoveOverLabel2, 6},    {Action::MoveOverLabel3, 8},
    {Action::TickTimer1, 3},   {Action::ChangeOuterHeight, 1},
};

class RandomUser {
public:
    explicit RandomUser(std::uint64_t seed) : engine_(seed) {
        std::vector<double> weights;
        for (const auto& [action, weight] : kWeights)
            weights.push_back(weight);
        pick_ = std::discrete_distribution<int>(weights.begin(), weights.end());
    }

    // One action; its arguments stray outside the valid range now and then, as a toolkit's
    // never would, to show that the rules turn them away.
    void Act(quiz::Form1& form) {
        switch (kWeights[pick_(engine_)].first) {
        case Action::ClickOption1:
            quiz::ClickOption1(form, Between(-1, 5));
            break;
        case Action::ClickOption3:
            quiz::ClickOption3(form, Between(-1, quiz::kOption3Count));
            break;
        case Action::ClickCommand1:
            quiz::ClickCommand1(form);
            break;
        case Action::PressEnter:
            quiz::PressEnter(form);
            break;
        case Action::ClickImage3:
            quiz::ClickImage3(form, Between(-1, quiz::kObjectCount));
            break;
        case Action::AnswerRight:
            quiz_test::AnswerRight(form);
            break;
        case Action::ClickLabel4:
            quiz::ClickLabel4(form);
            break;
        case Action::MoveOverLabel2:
            quiz::MoveOverLabel2(form);
            break;
        case Action::MoveOverLabel3:
            quiz::MoveOverLabel3(form, outerHeight_);
            break;
        case Action::TickTimer1:
            quiz::TickTimer1(form);
            break;
        case Action::ChangeOuterHeight:
            // From a window shorter than the strip to one taller than the whole map.
            outerHeight_ = static_cast<float>(Between(100, 1000) * 15);
            break;
        }
    }

private:
    int Between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

    std::mt19937_64 engine_;
    std::discrete_distribution<int> pick_;
    float outerHeight_ = quiz_test::kUsualOuterHeight;
};

class RandomEvents : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomEvents, KeepEveryInvariantAfterEachEvent) {
    quiz::EntropyRandom random(GetParam());
    quiz::Form1 form = quiz_test::LoadedForm(random);
    RandomUser user(GetParam());
    robustness::WindowWatch watch;
    ASSERT_TRUE(watch.Check(form));

    for (long event = 0; event < kEventCount; ++event) {
        user.Act(form);
        const ::testing::AssertionResult window = watch.Check(form);
        if (!window)
            FAIL() << "after event " << event << ": " << window.message();
        const ::testing::AssertionResult map = quiz_test::MapInvariantHolds(form);
        if (!map)
            FAIL() << "after event " << event << ": " << map.message();
    }
    // The walk must have reached every corner, or it proves little.
    EXPECT_GT(watch.TestsFinished(), 1000);
    for (int option = 0; option < 5; ++option)
        EXPECT_GT(watch.TestsStartedWith(option), 100) << "option " << option;
    EXPECT_GT(watch.DeepestScrollSteps(), 4);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::Values(1u, 20240605u, 0xC0FFEEu));

} // namespace
