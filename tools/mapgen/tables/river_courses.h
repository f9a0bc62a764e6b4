#pragma once
// Coarse courses of the quiz's eight rivers, from the source region to the mouth. The
// generator picks each river's own lines out of the GSHHG rivers near this course; the tests
// use the two ends to check the red line of each river picture.

#include "tables/geo_point.h"

#include <vector>

namespace mapdata {

struct RiverCourse {
    int id; // 44..51
    std::vector<GeoPoint> waypoints;
};

const std::vector<RiverCourse>& RiverCourses();

} // namespace mapdata
