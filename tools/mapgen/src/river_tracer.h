#pragma once
// Picks a named river out of GSHHG's unnamed river lines: the pieces that run along the
// river's coarse course, joined in order from the source to the mouth. Gaps (reservoirs,
// wide stretches stored as areas) are bridged along the middle of the water there, or along
// the course where there is none.

#include "gmt_extracts.h"
#include "line_projection.h"

#include <QPolygonF>

namespace mapgen {

// Pixel path of the river from its first to its last waypoint.
QPolygonF TraceRiver(const std::vector<mapdata::GeoPoint>& waypoints, const GshhgData& gshhg,
                     const LineProjector& projector, double metresPerPixel);

} // namespace mapgen
