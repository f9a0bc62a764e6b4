// Each outline picture is the map at its place with a red line drawn in: every other pixel
// equals the map, the line is pure red (240, 0, 0) and 6 to 8 pixels wide, rivers run from
// source to mouth inside the picture, and the ranges have the lines they should.

#include "asset_access.h"
#include "tables/outline_sizes.h"
#include "tables/river_courses.h"
#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <vector>

namespace {

using assets::kOutlineRed;

// Reverses MapFit::ToTwips for the rectangle's corner, taking off the 120-twip top margin, then
// rounds to the nearest pixel: left 5000 gives 490.6, so column 491.
QPoint OriginOnMap(int id) {
    const win::TwipRect rect = win::Image3Home(id);
    return {static_cast<int>(std::lround(rect.left / assets::kTwipsPerPixelX)),
            static_cast<int>(std::lround((rect.top - 120) / assets::kTwipsPerPixelY))};
}

// The bounds test comes first, so callers may probe beyond the edge: runs and neighbour searches
// simply stop there. Equality needs the alpha 0xFF that LoadRgb supplies.
bool IsRed(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && image.pixel(x, y) == kOutlineRed;
}

// Groups of red pixels that touch (8-neighbourhood), ignoring dots of a few pixels.
int RedComponents(const QImage& image) {
    std::vector<bool> seen(static_cast<std::size_t>(image.width() * image.height()), false);
    int components = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsRed(image, x, y) || seen[static_cast<std::size_t>(y * image.width() + x)])
                continue;
            int size = 0;
            std::queue<QPoint> todo;
            todo.push({x, y});
            // Marking on entry to the queue, not on removal, keeps a pixel with several red
            // neighbours from being queued and counted twice.
            seen[static_cast<std::size_t>(y * image.width() + x)] = true;
            while (!todo.empty()) {
                const QPoint p = todo.front();
                todo.pop();
                ++size;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        // IsRed must stay first: it rejects coordinates off the image before they
                        // index seen.
                        if (IsRed(image, nx, ny) &&
                            !seen[static_cast<std::size_t>(ny * image.width() + nx)]) {
                            seen[static_cast<std::size_t>(ny * image.width() + nx)] = true;
                            todo.push({nx, ny});
                        }
                    }
                }
            }
            // A group of 20 pixels is dropped, one of 21 counts as a line.
            components += size > 20;
        }
    }
    return components;
}

// Typical width of the red line: for each red pixel the shortest red run through it among
// four directions (a line's chord is shortest across it), then the median over the line.
double MedianRedWidth(const QImage& image) {
    const int directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    std::vector<double> widths;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsRed(image, x, y))
                continue;
            double shortest = 1e9;
            bool cut = false;
            for (const auto& d : directions) {
                int run = 1;
                for (int s = 1; IsRed(image, x + s * d[0], y + s * d[1]); ++s)
                    ++run;
                for (int s = 1; IsRed(image, x - s * d[0], y - s * d[1]); ++s)
                    ++run;
                const double step = std::hypot(d[0], d[1]);
                // These points lie a whole run away on either side, past the run's own ends. If
                // one leaves the image, in any direction, the pixel is skipped, since the border
                // may have shortened its run. The test is strict: a run over rows 3 to 9 is
                // refused at row 3, because 3 - 7 is negative.
                const int endX = x + run * d[0], endY = y + run * d[1];
                cut = cut || !image.rect().contains(endX, endY) ||
                      !image.rect().contains(x - run * d[0], y - run * d[1]);
                shortest = std::min(shortest, run * step);
            }
            if (!cut)
                widths.push_back(shortest);
        }
    }
    // No measurable pixel gives 0, which fails the lower limit of 6 in the width test.
    if (widths.empty())
        return 0;
    std::nth_element(widths.begin(),
                     widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2), widths.end());
    return widths[widths.size() / 2];
}

// Searches a square, not a circle: radius 4 covers 9 x 9 pixels around the one that holds the
// point.
bool RedNear(const QImage& image, QPointF at, int radius) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (IsRed(image, static_cast<int>(std::floor(at.x())) + dx,
                      static_cast<int>(std::floor(at.y())) + dy))
                return true;
    return false;
}

// The map is loaded once for the whole suite and only read by the tests, while each test loads its
// own picture.
class OutlinePicture : public testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { map_ = new QImage(assets::LoadRgb(QStringLiteral("map.bmp"))); }
    static void TearDownTestSuite() { delete map_; }
    QImage Picture() const {
        return assets::LoadRgb(QStringLiteral("outline_%1.bmp").arg(GetParam()));
    }
    static QImage* map_;
};

QImage* OutlinePicture::map_ = nullptr;

TEST_P(OutlinePicture, IsTheMapAtItsPlaceExceptForTheRedLine) {
    const QImage picture = Picture();
    const QPoint origin = OriginOnMap(GetParam());
    int red = 0, other = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            // Red is tested first because line pixels differ from the map by design. Any other
            // mismatch counts, so a picture cropped one pixel off would show up here.
            if (p == kOutlineRed)
                ++red;
            else if (p != map_->pixel(origin.x() + x, origin.y() + y))
                ++other;
        }
    }
    EXPECT_EQ(other, 0);
    EXPECT_GT(red, 0);
}

TEST_P(OutlinePicture, HasARedLineSixToEightPixelsWide) {
    const double width = MedianRedWidth(Picture());
    EXPECT_GE(width, 6.0);
    EXPECT_LE(width, 8.5); // a diagonal chord of an 8-pixel line reads a little wider
}

INSTANTIATE_TEST_SUITE_P(AllTwelve, OutlinePicture,
                         testing::Range(mapdata::kFirstOutlineId,
                                        mapdata::kFirstOutlineId + mapdata::kOutlineCount));

class RiverPicture : public testing::TestWithParam<mapdata::RiverCourse> {};

TEST_P(RiverPicture, RunsAsOneLineFromSourceToMouth) {
    const mapdata::RiverCourse& course = GetParam();
    const QImage picture = assets::LoadRgb(QStringLiteral("outline_%1.bmp").arg(course.id));
    const QPoint origin = OriginOnMap(course.id);
    const assets::MapFit fit = assets::MapFit::Load();
    // One group, together with red near both ends below, shows that the line joins source and
    // mouth.
    EXPECT_EQ(RedComponents(picture), 1);
    // An end just beyond the picture's edge (the crop is fixed by the window) counts where
    // the edge cuts the river.
    constexpr double kSlack = 8;
    // QRectF's right edge is x + width, so subtracting 1 puts it on the last pixel column and the
    // clamped point stays inside the picture.
    const QRectF frame(0, 0, picture.width() - 1, picture.height() - 1);
    for (const mapdata::GeoPoint& end : {course.waypoints.front(), course.waypoints.back()}) {
        const assets::PointD pixel = fit.ToPixel(end);
        const QPointF inPicture(pixel.x - origin.x(), pixel.y - origin.y());
        EXPECT_TRUE(frame.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inPicture))
            << "end (" << end.lon << ", " << end.lat << ") far outside the picture";
        // An end at x = -5 is within the slack and moves to 0; the search then looks for red
        // around that edge point.
        const QPointF clamped(std::clamp(inPicture.x(), 0.0, frame.right()),
                              std::clamp(inPicture.y(), 0.0, frame.bottom()));
        EXPECT_TRUE(RedNear(picture, clamped, 4))
            << "no red line at (" << end.lon << ", " << end.lat << ")";
    }
}

// The id names each test, so ids must be unique within the list.
INSTANTIATE_TEST_SUITE_P(EightRivers, RiverPicture, testing::ValuesIn(mapdata::RiverCourses()),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The line count is the number of groups RedComponents must find, so strokes that touch even at a
// corner count as one.
struct RangeCase {
    int id;
    int lines;
};

class RangePicture : public testing::TestWithParam<RangeCase> {};

TEST_P(RangePicture, HasItsSeparateLines) {
    const QImage picture = assets::LoadRgb(QStringLiteral("outline_%1.bmp").arg(GetParam().id));
    EXPECT_EQ(RedComponents(picture), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(FourRanges, RangePicture,
                         testing::Values(RangeCase{40, 1}, RangeCase{41, 1}, RangeCase{42, 1},
                                         RangeCase{43, 2}),
                         [](const auto& info) { return std::to_string(info.param.id); });

// The Appalachians' line runs on to the picture's lower-left corner.
TEST(AppalachiansPicture, LineReachesTheLowerLeftCorner) {
    const QImage picture = assets::LoadRgb(QStringLiteral("outline_42.bmp"));
    // The search covers columns 0 to 8 and the bottom nine rows.
    EXPECT_TRUE(RedNear(picture, QPointF(2, picture.height() - 3), 6));
}

// The picture tests take this exact colour for the line, so such a pixel in the map itself would
// be miscounted as red.
TEST(MapPicture, HasNoPixelOfTheOutlineRed) {
    const QImage map = assets::LoadRgb(QStringLiteral("map.bmp"));
    int red = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            red += map.pixel(x, y) == kOutlineRed;
    EXPECT_EQ(red, 0);
}

} // namespace
