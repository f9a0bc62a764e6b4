#pragma once
// The longitude/latitude box that the map's data are extracted for. It holds the whole map:
// the bitmap reaches from about 171 E over the 180th meridian to 21 W, and from the equator
// to 82 N; longitudes run on from 180 to 360 so that the box is one piece.

namespace mapgen {

struct GeoRegion {
    double west, east, south, north; // degrees, east may exceed 180
};

inline constexpr GeoRegion kDataRegion{150, 350, -4, 90};

} // namespace mapgen
