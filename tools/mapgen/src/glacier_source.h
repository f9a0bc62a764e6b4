#pragma once
// Glaciated areas (Natural Earth 50 m) from Marble's .pn2 file: rings of longitude/latitude.
// The format: a big-endian header (version byte, polygon count, colour flag byte), then per polygon
// a flag and id, a count of absolute nodes, and per absolute node its lat/lon in 1/120 degree and a
// run of relative nodes stored as byte offsets from it.

#include "tables/geo_point.h"

#include <QString>

#include <vector>

namespace mapgen {

struct GeoRing {
    bool hole; // an inner boundary of the polygon before it
    std::vector<mapdata::GeoPoint> points;
};

std::vector<GeoRing> ReadPn2Rings(const QString& path);

} // namespace mapgen
