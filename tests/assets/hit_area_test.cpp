// Every hit area lies over its feature: the feature's places, projected with the exported
// fit, fall inside the area's rectangle, and the map shows the right kind of surface there.

#include "asset_access.h"
#include "quiz/question_bank.h"
#include "tables/hit_features.h"
#include "window/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using mapdata::Surface;

// The surface under a place: water when most pixels of a small square around it are water,
// so that a river, a graticule line or a shore does not decide it.
bool WaterAround(const QImage& map, assets::PointD pixel) {
    constexpr int kRadius = 2;
    int water = 0, all = 0;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            const int x = static_cast<int>(std::floor(pixel.x)) + dx;
            const int y = static_cast<int>(std::floor(pixel.y)) + dy;
            if (!map.rect().contains(x, y))
                continue;
            ++all;
            water += assets::LooksLikeWater(map.pixel(x, y));
        }
    }
    return 2 * water > all;
}

bool Inside(const win::TwipRect& rect, assets::PointD twips) {
    return twips.x >= rect.left && twips.x < rect.left + rect.width && twips.y >= rect.top &&
           twips.y < rect.top + rect.height;
}

// Share of the rectangle's pixels that show the feature's kind of surface.
double SurfaceShare(const QImage& map, const win::TwipRect& rect, Surface surface) {
    const int left = static_cast<int>(rect.left / assets::kTwipsPerPixelX);
    const int top = static_cast<int>((rect.top - 120) / assets::kTwipsPerPixelY);
    const int right = static_cast<int>((rect.left + rect.width) / assets::kTwipsPerPixelX);
    const int bottom = static_cast<int>((rect.top + rect.height - 120) / assets::kTwipsPerPixelY);
    int match = 0, all = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, map.height()); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, map.width()); ++x) {
            ++all;
            match += assets::LooksLikeWater(map.pixel(x, y)) == (surface == Surface::Water);
        }
    }
    return all > 0 ? static_cast<double>(match) / all : 0;
}

class HitAreas : public testing::Test {
protected:
    static void SetUpTestSuite() {
        fit_ = new assets::MapFit(assets::MapFit::Load());
        map_ = new QImage(assets::LoadRgb(QStringLiteral("map.bmp")));
    }
    static void TearDownTestSuite() {
        delete fit_;
        delete map_;
    }
    static assets::MapFit* fit_;
    static QImage* map_;
};

assets::MapFit* HitAreas::fit_ = nullptr;
QImage* HitAreas::map_ = nullptr;

TEST_F(HitAreas, EveryMapObjectHasItsPlacesInTheTable) {
    std::set<int> listed;
    for (const auto& feature : mapdata::HitFeatures()) {
        EXPECT_FALSE(feature.points.empty()) << feature.id;
        listed.insert(feature.id);
    }
    for (int id = 0; id < quiz::kObjectCount; ++id)
        EXPECT_EQ(listed.count(id), quiz::IsPictureObject(id) ? 0u : 1u) << id;
}

TEST_F(HitAreas, EachFeaturesPlacesLieInsideItsRectangle) {
    for (const auto& feature : mapdata::HitFeatures()) {
        const win::TwipRect rect = win::Image3Home(feature.id);
        for (const auto& place : feature.points) {
            const assets::PointD twips = fit_->ToTwips(place);
            EXPECT_TRUE(Inside(rect, twips))
                << "id " << feature.id << ": (" << place.lon << ", " << place.lat << ") at twips "
                << twips.x << ", " << twips.y;
        }
    }
}

// Seas, bays, straits and lakes show water under their places, islands, peninsulas and
// landforms land.
TEST_F(HitAreas, TheMapShowsTheFeaturesSurfaceUnderItsPlaces) {
    for (const auto& feature : mapdata::HitFeatures()) {
        if (feature.surface == Surface::Any)
            continue;
        for (const auto& place : feature.points) {
            const bool water = WaterAround(*map_, fit_->ToPixel(place));
            EXPECT_EQ(water, feature.surface == Surface::Water)
                << "id " << feature.id << ": (" << place.lon << ", " << place.lat << ")";
        }
    }
}

// Share of its rectangle that a larger feature must fill with its kind of surface: seas and
// landforms most of it, islands and peninsulas (which lie among water) a good part, and the
// Bahamas, a scatter of small islands on a shallow bank, at least a little.
double MinimumShare(int id) {
    if (id == 21)
        return 0.05;
    return id >= 16 && id <= 29 ? 0.25 : 0.5;
}

TEST_F(HitAreas, LargeFeaturesFillMuchOfTheirRectangle) {
    for (const auto& feature : mapdata::HitFeatures()) {
        if (feature.precise || feature.surface == Surface::Any)
            continue;
        const double share = SurfaceShare(*map_, win::Image3Home(feature.id), feature.surface);
        EXPECT_GE(share, MinimumShare(feature.id)) << "id " << feature.id;
    }
}

TEST_F(HitAreas, TheExportedFitIsClose) {
    EXPECT_LT(fit_->RmsTwips(), 100);
}

} // namespace
