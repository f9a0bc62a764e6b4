#pragma once
// Where each object that is answered by a click lies on the Earth. The generator fits the
// projection to these places, and the tests check every hit area against them.

#include "tables/geo_point.h"

#include <vector>

namespace mapdata {

// What the map must show under the feature's points.
enum class Surface { Water, Land, Any };

struct HitFeature {
    int id;          // object id of the quiz, 0..39 or 52..61
    Surface surface; // water for seas, bays, straits and lakes, land for the rest
    bool precise;    // a small, well defined place (peak, lake, small island, canal, strait)
    // The first point is the feature's middle; the others are further points inside it.
    std::vector<GeoPoint> points;
};

// The 50 features, ordered by id.
const std::vector<HitFeature>& HitFeatures();

} // namespace mapdata
