#pragma once
// A place on the Earth in degrees: longitude east positive, latitude north positive.

namespace mapdata {

struct GeoPoint {
    double lon;
    double lat;
};

} // namespace mapdata
