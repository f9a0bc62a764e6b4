// The pieces that turn an outline picture into the few screen pixels it changes on the scaled
// map: resampling along one axis, the changed pixels kept as runs, and the outline laid in.
#include "window/qt/axis_resampling.h"
#include "window/qt/pixel_difference.h"
#include "window/qt/scaled_outline.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Taps = std::vector<std::pair<int, double>>;

Taps TapsOf(const win::AxisResampling& axis, int target) {
    Taps taps;
    for (const auto& tap : axis.TapsOf(target))
        taps.emplace_back(tap.source, tap.weight);
    return taps;
}

void ExpectTaps(const Taps& actual, const Taps& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << "tap " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << "tap " << i;
    }
}

TEST(AxisResampling, ShrinkingAveragesWhatEachTargetPixelCoversAndStretchingInterpolates) {
    struct Case {
        int source, target, pixel;
        Taps taps;
    };
    const Case cases[] = {
        {4, 2, 0, {{0, 0.5}, {1, 0.5}}},
        {4, 2, 1, {{2, 0.5}, {3, 0.5}}},
        {3, 2, 0, {{0, 2.0 / 3}, {1, 1.0 / 3}}},
        {3, 2, 1, {{1, 1.0 / 3}, {2, 2.0 / 3}}},
        {2, 4, 0, {{0, 1.0}}}, // before the first pixel's centre: that pixel alone
        {2, 4, 1, {{0, 0.75}, {1, 0.25}}},
        {2, 4, 2, {{0, 0.25}, {1, 0.75}}},
        {2, 4, 3, {{1, 1.0}}},
        {3, 3, 1, {{1, 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " -> " + std::to_string(c.target) + ", pixel " +
                     std::to_string(c.pixel));
        ExpectTaps(TapsOf(win::AxisResampling(c.source, c.target), c.pixel), c.taps);
    }
}

TEST(AxisResampling, EachSourcePixelKnowsTheTargetPixelsItGoesInto) {
    const win::AxisResampling shrink(3, 2);
    EXPECT_EQ(shrink.TargetsOf(0), std::make_pair(0, 0));
    EXPECT_EQ(shrink.TargetsOf(1), std::make_pair(0, 1));
    EXPECT_EQ(shrink.TargetsOf(2), std::make_pair(1, 1));
    const win::AxisResampling stretch(2, 4);
    EXPECT_EQ(stretch.TargetsOf(0), std::make_pair(0, 2));
    EXPECT_EQ(stretch.TargetsOf(1), std::make_pair(1, 3));
}

TEST(AxisResampling, WeightsAddUpToOneAtTheMapsSizes) {
    // The map across and down, shrunk at a pixel ratio of 1 and stretched at 2.
    for (auto [source, target] : {std::pair{1232, 837}, {1473, 887}, {1232, 1674}, {1473, 1774}}) {
        const win::AxisResampling axis(source, target);
        ASSERT_EQ(axis.TargetLength(), target);
        for (int t = 0; t < target; ++t) {
            double sum = 0;
            for (const auto& tap : axis.TapsOf(t))
                sum += tap.weight;
            ASSERT_NEAR(sum, 1.0, 1e-9) << source << " -> " << target << ", pixel " << t;
        }
    }
}

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PixelDifference, WritesOnlyTheChangedPixelsThatFallIntoThePart) {
    win::PixelDifference difference;
    const QRgb red = qRgb(240, 0, 0), white = qRgb(255, 255, 255);
    for (int x = 1; x <= 4; ++x)
        difference.Add({x, 2}, red); // one run across the part's left edge
    difference.Add({3, 3}, red);
    difference.Add({0, 5}, red);       // below the part
    QImage part = Filled(3, 2, white); // covers x 2..4, y 2..3
    difference.ApplyTo(part, {2, 2});
    const QRgb expected[2][3] = {{red, red, red}, {white, red, white}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(part.pixel(x, y), expected[y][x]) << x << ", " << y;
}

TEST(ScaledOutline, ChangesOnlyTheScreenPixelsMadeFromTheOutlinesChangedPixels) {
    const QRgb grey = qRgb(100, 100, 100), red = qRgb(240, 0, 0);
    const QImage map = Filled(8, 8, grey);
    const QImage scaledMap = Filled(4, 4, grey);
    const win::AxisResampling across(8, 4), down(8, 4);

    QImage outline = Filled(2, 2, grey); // cut from (3, 3): covers the map's pixels 3..4
    outline.setPixel(0, 0, red);         // the map's pixel (3, 3): screen pixel (1, 1)
    win::PixelDifference difference =
        win::ScaledOutline(map, scaledMap, outline, {3, 3}, across, down);
    QImage shown = scaledMap.copy();
    difference.ApplyTo(shown, {0, 0});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // A quarter red, three quarters grey.
            const QRgb wanted = x == 1 && y == 1 ? qRgb(135, 75, 75) : grey;
            EXPECT_EQ(shown.pixel(x, y), wanted) << x << ", " << y;
        }
    EXPECT_EQ(difference.PixelCount(), 1u);
}

TEST(ScaledOutline, AnOutlineThatChangesNothingOrLiesOffTheMapGivesNoDifference) {
    const QRgb grey = qRgb(100, 100, 100), red = qRgb(240, 0, 0);
    const QImage map = Filled(8, 8, grey);
    const QImage scaledMap = Filled(4, 4, grey);
    const win::AxisResampling across(8, 4), down(8, 4);
    const struct {
        QImage outline;
        QPoint origin;
    } cases[] = {
        {Filled(3, 3, grey), {2, 2}}, // the map's own pixels
        {Filled(3, 3, red), {8, 0}},  // wholly off the map
        {QImage(), {0, 0}},           // a picture that did not decode
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            win::ScaledOutline(map, scaledMap, c.outline, c.origin, across, down).PixelCount(), 0u);
}

TEST(ScaledOutline, AnOutlineOverTheMapsEdgeIsCutAtTheEdge) {
    const QRgb grey = qRgb(100, 100, 100), red = qRgb(240, 0, 0);
    const win::AxisResampling across(8, 4), down(8, 4);
    // A red 4 x 4 picture from (6, 6): only the map's pixels 6..7 take it, screen pixel (3, 3).
    win::PixelDifference difference = win::ScaledOutline(Filled(8, 8, grey), Filled(4, 4, grey),
                                                         Filled(4, 4, red), {6, 6}, across, down);
    QImage shown = Filled(4, 4, grey);
    difference.ApplyTo(shown, {0, 0});
    EXPECT_EQ(shown.pixel(3, 3), red);
    EXPECT_EQ(difference.PixelCount(), 1u);
}

} // namespace
