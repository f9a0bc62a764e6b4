/*
 * Takes geographic points to bitmap pixels and back by chaining the PROJ projection with the map
 * frame, and thins projected polylines. The projection is built from the frame's own definition,
 * so the two steps agree on the centre.
 */
#include "line_projection.h"

#include <QRectF>

#include <cmath>

namespace mapgen {

LineProjector::LineProjector(const MapFrame& frame)
    : frame_(frame), projection_(frame.ProjDefinition()) {}

PixelPoint LineProjector::ToPixel(mapdata::GeoPoint point) const {
    return frame_.ToPixel(projection_.Forward(point));
}

mapdata::GeoPoint LineProjector::ToGeo(PixelPoint pixel) const {
    return projection_.Inverse(frame_.ToMetres(pixel));
}

QPolygonF LineProjector::Project(const std::vector<mapdata::GeoPoint>& points,
                                 double minStep) const {
    QPolygonF line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint p = ToPixel(points[i]);
        const QPointF q(p.x, p.y);
        const bool last = i + 1 == points.size();
        // Distance is measured from the last kept point, not the previous one, so small steps add
        // up until a point is kept.
        if (line.isEmpty() || last ||
            std::hypot(q.x() - line.back().x(), q.y() - line.back().y()) >= minStep)
            line.append(q);
    }
    return line;
}

bool NearMap(const QPolygonF& line, double margin) {
    // The default margin of 20 gives a box from -20 to 1252 across and -20 to 1493 down.
    const QRectF map(-margin, -margin, kMapWidth + 2 * margin, kMapHeight + 2 * margin);
    return line.boundingRect().intersects(map);
}

} // namespace mapgen
