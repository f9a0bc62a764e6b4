/*
 * Strokes the map's line layers over the terrain. Shores and ordinary rivers are projected to
 * pixels, thinned and left out when they lie away from the bitmap, while the graticule is
 * projected point by point and drawn whole. The quiz's rivers arrive as finished pixel paths and
 * are drawn segment by segment, so that their width can grow on the way. The drawing functions
 * leave the painter's pen changed, so later layers must set their own.
 */
#include "line_layers.h"

#include "palette.h"

#include <QPen>

#include <cmath>

namespace mapgen {
namespace {

constexpr double kGraticuleWidth = 0.8;
constexpr double kCoastWidth = 0.9;
constexpr double kLakeShoreWidth = 0.7;
constexpr double kMainRiverSource = 1.3; // pixels wide at the source
constexpr double kMainRiverMouth = 2.5;  // and at the mouth

// Round caps let segments drawn one by one, as in DrawMainRivers, overlap at their joints without
// gaps.
QPen RoundPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void DrawLines(QPainter& painter, const LineProjector& projector, const std::vector<GeoLine>& lines,
               const QPen& pen) {
    painter.setPen(pen);
    for (const GeoLine& line : lines) {
        const QPolygonF pixels = projector.Project(line.points, 0.4);
        // A single point gives no line to draw. NearMap only looks at the bounding box, so a line
        // that passes may still miss the bitmap and is then clipped by the painter.
        if (pixels.size() >= 2 && NearMap(pixels))
            painter.drawPolyline(pixels);
    }
}

double RiverWidth(int level) {
    switch (level) {
    case 1:
        return 1.2;
    case 2:
        return 0.9;
    default:
        return 0.65;
    }
}

} // namespace

// A parallel is curved in this projection, so it is sampled every half degree: 140 to 360 gives
// 441 points, and a step of 0 keeps them.
QPolygonF Parallel(const LineProjector& projector, double lat) {
    std::vector<mapdata::GeoPoint> points;
    for (double lon = 140; lon <= 360; lon += 0.5)
        points.push_back({lon, lat});
    return projector.Project(points, 0);
}

QPolygonF Meridian(const LineProjector& projector, double lon) {
    std::vector<mapdata::GeoPoint> points;
    for (double lat = 0; lat <= 80; lat += 0.5)
        points.push_back({lon, lat});
    return projector.Project(points, 0);
}

void DrawGraticule(QPainter& painter, const LineProjector& projector) {
    painter.setPen(RoundPen(kGraticuleColour, kGraticuleWidth));
    for (int lat = kGraticuleStep; lat <= 80; lat += kGraticuleStep)
        painter.drawPolyline(Parallel(projector, lat));
    // Longitudes run on past 180 up to 360, so the range crosses the date line without a jump; 220
    // stands for 140 west.
    for (int lon = 140; lon <= 360; lon += kGraticuleStep)
        painter.drawPolyline(Meridian(projector, lon));
}

void DrawShores(QPainter& painter, const LineProjector& projector, const GshhgData& data) {
    // Lake shores go first, so a coast covers them where they meet.
    DrawLines(painter, projector, data.lakeShores, RoundPen(kCoastColour, kLakeShoreWidth));
    DrawLines(painter, projector, data.coasts, RoundPen(kCoastColour, kCoastWidth));
}

void DrawRivers(QPainter& painter, const LineProjector& projector,
                const std::vector<GeoLine>& rivers) {
    // Counts down so that level 1, the widest, ends on top. Rivers of a level outside 1 to 3 are
    // not drawn.
    for (int level = 3; level >= 1; --level) {
        const QPen pen = RoundPen(kRiverColour, RiverWidth(level));
        painter.setPen(pen);
        for (const GeoLine& river : rivers) {
            if (river.level != level)
                continue;
            const QPolygonF pixels = projector.Project(river.points, 0.8);
            if (pixels.size() >= 2 && NearMap(pixels))
                painter.drawPolyline(pixels);
        }
    }
}

void DrawMainRivers(QPainter& painter, const std::map<int, QPolygonF>& paths) {
    for (const auto& [id, path] : paths) {
        double total = 0;
        for (qsizetype i = 1; i < path.size(); ++i)
            total += QLineF(path[i - 1], path[i]).length();
        double along = 0;
        for (qsizetype i = 1; i < path.size(); ++i) {
            along += QLineF(path[i - 1], path[i]).length();
            // A path whose points all coincide has no length, and the share of 1 avoids dividing
            // by zero.
            const double share = total > 0 ? along / total : 1;
            // Halfway along, the share 0.5 gives 1.3 + 0.5 * 1.2 = 1.9 pixels.
            painter.setPen(RoundPen(
                kRiverColour, kMainRiverSource + share * (kMainRiverMouth - kMainRiverSource)));
            painter.drawLine(path[i - 1], path[i]);
        }
    }
}

} // namespace mapgen
