#pragma once
// Shores, lakes and rivers from GSHHG (full resolution) through `gmt`: a grid that says for
// each arc minute whether it is land, lake or river-lake, and the shore and river lines.

#include "gmt_lines.h"
#include "tables/geo_point.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace mapgen {

// Bits of a surface grid cell.
enum SurfaceBits : std::uint8_t {
    kLand = 1,      // inside the continents and islands (lakes included)
    kLake = 2,      // a lake big enough to be drawn
    kRiverLake = 4, // a wide river stored as an area
};

struct SurfaceGrid {
    int columns = 0;
    int rows = 0;
    double west = 0;  // longitude of the left edge of column 0
    double north = 0; // latitude of the top edge of row 0
    double cellDegrees = 0;
    std::vector<std::uint8_t> cells; // row-major from the north-west

    std::uint8_t At(mapdata::GeoPoint point) const;
};

struct GshhgData {
    SurfaceGrid surface;
    std::vector<GeoLine> coasts;     // shores of the sea
    std::vector<GeoLine> lakeShores; // shores of the lakes that are drawn
    std::vector<GeoLine> rivers;     // river classes 1..3
};

// Lakes smaller than this are left out: the Canadian Shield would be a sieve otherwise.
inline constexpr int kLakeMinAreaKm2 = 300;

// Runs gmt into `workDirectory` (reusing what an earlier run left there) and reads the result.
GshhgData ExtractGshhg(const QString& workDirectory);

} // namespace mapgen
