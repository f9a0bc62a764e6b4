// An outline picture shown over the map changes nothing but its red line, at every scroll
// position: no seam at its edges and no shift against the map.
#include "quiz/question_bank.h"
#include "window/qt/quiz_window.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using win::Kind;

bool NearRedLine(const QImage& shot, QPoint p) {
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!shot.rect().contains(q))
                continue;
            const QColor c = shot.pixelColor(q);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                return true;
        }
    return false;
}

TEST(OutlineSeam, OutlinesMatchTheMapAroundTheirRedLineAtEveryScrollPosition) {
    win::QuizWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    quiz::FormElements& e = window.Form().Elements();
    for (float mapTop : {120.0f, -380.0f, -1380.0f, -2380.0f}) {
        for (int id = quiz::kMountainFirst; id < quiz::kRiverFirst + quiz::kRiverCount; ++id) {
            SCOPED_TRACE("outline " + std::to_string(id) + " map top " + std::to_string(mapTop));
            // The map and the item moved together, as scrolling moves the category in play.
            e.Image1.Top = mapTop;
            e.Image3[id].Top = static_cast<float>(win::Image3Home(id).top) + (mapTop - 120.0f);
            e.Image3[id].Visible = false;
            window.SyncFromModel();
            const QImage bare = window.grab().toImage();
            e.Image3[id].Visible = true;
            window.SyncFromModel();
            const QImage shown = window.grab().toImage();
            e.Image3[id].Visible = false;

            const QRect area =
                window.WidgetOf({Kind::Image3, id})->geometry().intersected(window.rect());
            int changed = 0, red = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (bare.pixel(x, y) == shown.pixel(x, y))
                        continue;
                    if (NearRedLine(shown, {x, y}))
                        ++red;
                    else
                        ++changed;
                }
            EXPECT_EQ(changed, 0);
            if (area.height() > 40) {
                EXPECT_GT(red, 0); // the line itself is in view
            }
        }
    }
    window.SyncFromModel();
}

} // namespace
