#pragma once
// The red lines of the four mountain pictures: each range as one or two smooth lines through
// these points, drawn in the picture of the range.

#include "tables/geo_point.h"

#include <vector>

namespace mapdata {

struct MountainLine {
    int id; // 40..43
    std::vector<std::vector<GeoPoint>> lines;
    bool toLowerLeftCorner; // the last line runs on to the picture's lower-left corner
};

const std::vector<MountainLine>& MountainLines();

} // namespace mapdata
