// The hover strips with a mouse button held: Qt gives every move to the element the press
// began on, yet each move scrolls only by the strip that the pointer is over.
#include "queued_window.h"

#include <QTest>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using win::ElementRef;
using win::Kind;

enum class Over { TopStrip, BottomStrip, OpenMap };

struct Move {
    Over over;
    float mapTop; // Image1's Top after the move, in twips
};

struct PressCase {
    const char* name;
    int stepsUp;        // moves over the bottom strip, no button held, before the press
    Over pressedOn;     // the pointer goes there (a move), and the left button goes down
    float pressedAtTop; // Image1's Top then
    std::vector<Move> heldMoves;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name;
}

class HeldButton : public ::testing::TestWithParam<PressCase> {
protected:
    // Points of the client area, at the middle of a strip's visible part or across the map,
    // where the element that gets the mouse is `wanted`; a few of them, so that each move goes
    // somewhere new.
    std::vector<QPoint> PointsOver(Over over) const {
        const ElementRef wanted = over == Over::TopStrip      ? ElementRef{Kind::Label, 2}
                                  : over == Over::BottomStrip ? ElementRef{Kind::Label, 3}
                                                              : ElementRef{Kind::Image1, 0};
        const int y = over == Over::TopStrip ? 16 : over == Over::BottomStrip ? 720 : 300;
        std::vector<QPoint> points;
        for (int x = 10; x < 830 && points.size() < 8; x += 9)
            if (q.window->ElementAt({x, y}) == wanted)
                points.emplace_back(x, y);
        // A strip that has hidden itself: where it was, the map lies under the pointer now.
        if (points.empty())
            points = last_[over];
        EXPECT_FALSE(points.empty()) << "no free point at y " << y;
        last_[over] = points;
        return points;
    }
    QPoint Next(Over over) {
        const std::vector<QPoint> points = PointsOver(over);
        return points.empty() ? QPoint()
                              : points[static_cast<std::size_t>(moves_++) % points.size()];
    }

    window_test::QueuedWindow q;
    int moves_ = 0;
    mutable std::map<Over, std::vector<QPoint>> last_;
};

TEST_P(HeldButton, MovesScrollOnlyByTheStripUnderThePointer) {
    const PressCase c = GetParam();
    q.Start(1); // "Острова, полуострова": the map at home, the bottom strip shown
    QWindow* window = q.window->windowHandle();
    for (int i = 0; i < c.stepsUp; ++i)
        QTest::mouseMove(window, Next(Over::BottomStrip));
    ASSERT_TRUE(q.Model().Label2.Visible);

    const QPoint press = Next(c.pressedOn);
    QTest::mouseMove(window, press);
    ASSERT_EQ(q.Model().Image1.Top, c.pressedAtTop);
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    EXPECT_EQ(q.Model().Image1.Top, c.pressedAtTop) << "the press scrolled";
    int step = 0;
    for (const Move& move : c.heldMoves) {
        QTest::mouseMove(window, Next(move.over));
        EXPECT_EQ(q.Model().Image1.Top, move.mapTop) << "held move " << ++step;
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, Next(c.heldMoves.back().over));
    EXPECT_EQ(q.State().QuestionNo, 2) << "the release answered";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, HeldButton,
    ::testing::Values(
        // Held over the top strip the map comes home, as without the button; over the bottom
        // strip it would go on up.
        PressCase{"OnTheBottomStripThenOverTheTopStrip",
                  1,
                  Over::BottomStrip,
                  -880,
                  {{Over::TopStrip, -380}, {Over::TopStrip, 120}, {Over::TopStrip, 120}}},
        PressCase{"OnTheBottomStripThenOverTheMapAndBack",
                  1,
                  Over::BottomStrip,
                  -880,
                  {{Over::OpenMap, -880},
                   {Over::OpenMap, -880},
                   {Over::OpenMap, -880},
                   {Over::BottomStrip, -1380},
                   {Over::BottomStrip, -1880}}},
        PressCase{"OnTheTopStripThenOverTheBottomStrip",
                  3,
                  Over::TopStrip,
                  -880,
                  {{Over::BottomStrip, -1380},
                   {Over::BottomStrip, -1880},
                   {Over::OpenMap, -1880},
                   {Over::TopStrip, -1380}}},
        PressCase{"OnTheMapThenOverBothStrips",
                  1,
                  Over::OpenMap,
                  -380,
                  {{Over::OpenMap, -380}, {Over::BottomStrip, -880}, {Over::TopStrip, -380}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
