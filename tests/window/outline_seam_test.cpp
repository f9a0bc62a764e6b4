// An outline picture shown over the map changes nothing but its red line, at every scroll
// position: no seam at its edges and no shift against the map.
#include "quiz/question_bank.h"
#include "window/qt/quiz_window.h"

#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace {

using win::Kind;

// Within three layout pixels of a red pixel: the scaled line's soft edge.
bool NearRedLine(const QImage& shot, QPoint p) {
    const int reach = static_cast<int>(std::ceil(3 * shot.devicePixelRatio()));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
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

            // The shots are in device pixels.
            const QRect item = window.WidgetOf({Kind::Image3, id})->geometry();
            const qreal ratio = shown.devicePixelRatio();
            const QRect area =
                QRect(QPoint(std::lround(item.left() * ratio), std::lround(item.top() * ratio)),
                      QPoint(std::lround((item.right() + 1) * ratio) - 1,
                             std::lround((item.bottom() + 1) * ratio) - 1))
                    .intersected(shown.rect());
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
            if (area.height() > 40 * ratio) {
                EXPECT_GT(red, 0); // the line itself is in view
            }
        }
    }
    window.SyncFromModel();
}

} // namespace
