#pragma once
// Geographic lines to bitmap pixels, thinned to what the map's scale can show.

#include "map_frame.h"

#include <QPolygonF>

#include <vector>

namespace mapgen {

class LineProjector {
public:
    explicit LineProjector(const MapFrame& frame);

    PixelPoint ToPixel(mapdata::GeoPoint point) const;
    mapdata::GeoPoint ToGeo(PixelPoint pixel) const;
    // Drops points closer than `minStep` pixels to the last kept one (the last is kept).
    QPolygonF Project(const std::vector<mapdata::GeoPoint>& points, double minStep = 0.3) const;

private:
    MapFrame frame_;
    Projection projection_;
};

// Whether a pixel polyline comes near the bitmap at all.
bool NearMap(const QPolygonF& line, double margin = 20);

} // namespace mapgen
