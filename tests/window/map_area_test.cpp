// The map area through real Qt input: mouse events go to the window and Qt routes them to
// whichever widget lies in front, as a user's mouse would.
#include "queued_window.h"
#include "window/layout.h"
#include "window/qt/map_widgets.h"
#include "window/qt/quiz_window.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using win::ElementRef;
using win::Kind;

class MapArea : public ::testing::Test {
protected:
    // A value of 0 asks the category's first object, a map question in categories 0 to 2;
    // in category 3 the first objects are rivers, so ask its last one, a lake.
    void StartCategory(int category) {
        random_ = std::make_unique<window_test::QueuedRandom>();
        random_->Queue(category == 3 ? 0.99f : 0.0f);
        window_ = std::make_unique<win::QuizWindow>(random_.get());
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        Click(Centre({Kind::Option1, category}));
        Click(Centre({Kind::Command1, 0}));
        ASSERT_FALSE(window_->Form().Elements().Label3.Visible == false);
    }

    QWidget* Widget(ElementRef ref) const { return window_->WidgetOf(ref); }
    QPoint Centre(ElementRef ref) const { return Widget(ref)->geometry().center(); }
    void Click(QPoint p) { QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, p); }
    // One mouse move over the bottom strip per call, at a fresh x so Qt reports a move.
    void MoveOverBottomStrip(int times) {
        for (int i = 0; i < times; ++i)
            QTest::mouseMove(window_->windowHandle(), QPoint(20 + 7 * (moves_++ % 50), 720));
    }

    std::unique_ptr<window_test::QueuedRandom> random_;
    std::unique_ptr<win::QuizWindow> window_;
    int moves_ = 0;
};

struct Overlap {
    int front, behind, category, scrollSteps;
    int receiver = -1; // the hit area that gets the click, when not `front`
};

class OverlappingHitAreas : public MapArea, public ::testing::WithParamInterface<Overlap> {};

// The common part of 60 and 59 lies wholly inside 61, which is in front of both.
TEST_P(OverlappingHitAreas, ClickInTheCommonPartGoesToTheOneInFront) {
    const Overlap o = GetParam();
    StartCategory(o.category);
    MoveOverBottomStrip(o.scrollSteps);
    const int receiver = o.receiver < 0 ? o.front : o.receiver;
    QSignalSpy front(qobject_cast<win::MapItemWidget*>(Widget({Kind::Image3, receiver})),
                     &win::MapItemWidget::clicked);
    QSignalSpy behind(qobject_cast<win::MapItemWidget*>(Widget({Kind::Image3, o.behind})),
                      &win::MapItemWidget::clicked);
    const QRect common = Widget({Kind::Image3, o.front})
                             ->geometry()
                             .intersected(Widget({Kind::Image3, o.behind})->geometry());
    ASSERT_FALSE(common.isEmpty());
    Click(common.center());
    EXPECT_EQ(front.count(), 1);
    EXPECT_EQ(behind.count(), 0);
    EXPECT_EQ(window_->Form().State().QuestionNo, 3); // the click answered the first question
}

INSTANTIATE_TEST_SUITE_P(
    EveryOverlap, OverlappingHitAreas,
    ::testing::Values(Overlap{12, 0, 0, 0}, Overlap{12, 5, 0, 0}, Overlap{11, 2, 0, 0},
                      Overlap{4, 9, 0, 2}, Overlap{13, 6, 0, 0}, Overlap{18, 17, 1, 0},
                      Overlap{19, 17, 1, 0}, Overlap{22, 21, 1, 0}, Overlap{32, 35, 2, 0},
                      Overlap{36, 35, 2, 0}, Overlap{38, 36, 2, 0}, Overlap{38, 37, 2, 0},
                      Overlap{57, 56, 3, 0}, Overlap{59, 58, 3, 0}, Overlap{60, 59, 3, 0, 61},
                      Overlap{61, 59, 3, 0}, Overlap{61, 60, 3, 0}));

TEST_F(MapArea, BottomStripScrollsTheMapWithTheCategoryUntilItsLowerEdgeShows) {
    StartCategory(1);
    // Offscreen the frame adds two pixels above and two below the client area's 11010 twips:
    // the limit is 11070 - 13305 - 500 = -2735, which the sixth step passes.
    ASSERT_EQ(window_->OuterHeightTwips(), 11070.0f);
    const quiz::FormElements& e = window_->Form().Elements();
    QWidget* map = Widget({Kind::Image1, 0});
    QWidget* item = Widget({Kind::Image3, 28});
    const int offset = item->y() - map->y();
    std::vector<float> tops{e.Image1.Top};
    for (int i = 0; i < 8; ++i) {
        MoveOverBottomStrip(1);
        tops.push_back(e.Image1.Top);
        EXPECT_EQ(item->y() - map->y(), offset) << "after move " << i + 1;
    }
    EXPECT_EQ(tops,
              (std::vector<float>{120, -380, -880, -1380, -1880, -2380, -2880, -2880, -2880}));
    EXPECT_EQ(window_->Form().State().MapTopLimit, -2735.0f);
    EXPECT_EQ(e.Image3[28].Top, 11280.0f - 3000.0f);
    EXPECT_TRUE(Widget({Kind::Label, 3})->isHidden());
    EXPECT_FALSE(Widget({Kind::Label, 2})->isHidden());
    // The lower edge, at 10425 twips, is in view: 695 of the window's 734 pixels.
    EXPECT_EQ(map->geometry().bottom() + 1, 695);
}

TEST_F(MapArea, PointersOfHitAreasAndStrips) {
    StartCategory(0);
    EXPECT_EQ(Widget({Kind::Image3, 0})->cursor().shape(), Qt::WhatsThisCursor);
    EXPECT_EQ(Widget({Kind::Label, 3})->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(Widget({Kind::Label, 3})->cursor().hotSpot(), QPoint(4, 9));
    EXPECT_TRUE(Widget({Kind::Label, 3})->hasMouseTracking());
}

TEST_F(MapArea, HintBorderIsDrawnAroundTheRightHitArea) {
    StartCategory(0); // object 0 asked
    QWidget* item = Widget({Kind::Image3, 0});
    const QPoint corner = item->geometry().topLeft() + QPoint(item->width() / 2, 0);
    const QImage before = window_->grab().toImage();
    Click(Centre({Kind::Label, 4}));
    const QImage hinted = window_->grab().toImage();
    EXPECT_NE(before.pixel(corner), hinted.pixel(corner));
    Click(Centre({Kind::Label, 4}));
    EXPECT_EQ(window_->grab().toImage().pixel(corner), before.pixel(corner));
}

} // namespace
