/*
 * Cuts a picture for each outline id out of the finished map and draws a red line on the copy. A
 * river reuses the path traced for the map, while other ids take their lines from the mountain
 * table, projected and smoothed. The lines stay in map pixels until the painter shifts them by the
 * crop's corner. That corner comes from the window's layout, so picture and rectangle share one
 * place.
 */
#include "outline_pictures.h"

#include "tables/mountain_lines.h"
#include "tables/outline_sizes.h"
#include "window/layout.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace mapgen {
namespace {

// A smooth curve through the points (Catmull-Rom, as cubic Bezier pieces).
QPainterPath SmoothThrough(const QPolygonF& points) {
    // Needs at least one point, as front() reads the first.
    QPainterPath path(points.front());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const QPointF p0 = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[std::min<qsizetype>(i + 2, points.size() - 1)];
        // For points at 0, 6 and 12 on a line, the first piece has its control points at 1 and 4
        // and ends at 6.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

// The path stays open, so no stroke joins the river's mouth to its source.
QPainterPath Polyline(const QPolygonF& points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

std::vector<QPainterPath> MountainPaths(int id, const LineProjector& projector, QSize size) {
    std::vector<QPainterPath> paths;
    for (const mapdata::MountainLine& range : mapdata::MountainLines()) {
        if (range.id != id)
            continue;
        for (std::size_t i = 0; i < range.lines.size(); ++i) {
            // A step of 0 keeps the table's points, since the curve is meant to pass through them.
            QPolygonF points = projector.Project(range.lines[i], 0);
            if (range.toLowerLeftCorner && i + 1 == range.lines.size()) {
                const QPoint origin = OutlineOrigin(id);
                // Leads the range's last line to just inside the lower left corner. With origin
                // (100, 200) and height 50 the added point is (102, 247), still in map pixels.
                points.append(QPointF(origin.x() + 2.0, origin.y() + size.height() - 3.0));
            }
            paths.push_back(SmoothThrough(points));
        }
    }
    return paths;
}

} // namespace

// Reverses PixelToTwips and rounds to whole pixels: left 1019 and top 1023 give (100, 100).
QPoint OutlineOrigin(int id) {
    const win::TwipRect rect = win::Image3Home(id);
    return {static_cast<int>(std::lround(rect.left / kTwipsPerPixelX)),
            static_cast<int>(std::lround((rect.top - kMapTopTwips) / kTwipsPerPixelY))};
}

std::vector<OutlinePicture> CutOutlinePictures(const MapPicture& map,
                                               const LineProjector& projector) {
    std::vector<OutlinePicture> pictures;
    for (int id = mapdata::kFirstOutlineId; id < mapdata::kFirstOutlineId + mapdata::kOutlineCount;
         ++id) {
        const mapdata::PixelSize size = mapdata::OutlineSize(id);
        const QPoint origin = OutlineOrigin(id);
        const QRect crop(origin, QSize(size.width, size.height));
        // QImage::copy would fill the part beyond the map with blank pixels instead of failing, so
        // the crop is checked first.
        if (!map.image.rect().contains(crop))
            throw std::runtime_error("outline picture outside the map: " + std::to_string(id));

        std::vector<QPainterPath> paths;
        if (const auto river = map.rivers.find(id); river != map.rivers.end())
            paths.push_back(Polyline(river->second));
        else
            paths = MountainPaths(id, projector, crop.size());

        QImage image = map.image.copy(crop);
        QPainter painter(&image);
        // Unsmoothed, so that the line is pure red and everything else is the map.
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen{QColor::fromRgb(kOutlineRed), kOutlineLineWidth};
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Moves the crop's corner to (0, 0), so paths in map pixels land in the small image.
        painter.translate(-origin);
        for (const QPainterPath& path : paths)
            painter.drawPath(path);
        // The painter must let go of the image before it is copied into the list.
        painter.end();
        pictures.push_back({id, origin, image});
    }
    return pictures;
}

} // namespace mapgen
