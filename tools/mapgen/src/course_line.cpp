/*
 * Stores a polyline with the running length up to each point, so that positions can be turned into
 * distances along it and back. Locate goes from a point to a distance, At from a distance to a
 * point, and both rely on lengths_ having one entry per point.
 */
#include "course_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mapgen {

CourseLine::CourseLine(QPolygonF points) : points_(std::move(points)) {
    lengths_.push_back(0);
    for (qsizetype i = 1; i < points_.size(); ++i)
        lengths_.push_back(lengths_.back() + std::hypot(points_[i].x() - points_[i - 1].x(),
                                                        points_[i].y() - points_[i - 1].y()));
}

CoursePosition CourseLine::Locate(QPointF p) const {
    CoursePosition best{0, std::numeric_limits<double>::max()};
    for (qsizetype i = 1; i < points_.size(); ++i) {
        const QPointF a = points_[i - 1], b = points_[i];
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0
                ? std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length2, 0.0, 1.0)
                : 0.0;
        const double d = std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
        // The strict comparison keeps the earlier segment when two are equally near.
        if (d < best.distance)
            best = {lengths_[static_cast<std::size_t>(i - 1)] + t * std::sqrt(length2), d};
    }
    return best;
}

QPointF CourseLine::At(double along) const {
    along = std::clamp(along, 0.0, Length());
    // For points (0,0), (3,4), (3,10) the lengths are 0, 5, 11. At(8) finds index 2, t = (8 - 5) /
    // 6 = 0.5, and returns (3,7).
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), along);
    const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - lengths_.begin()),
                                                  1, lengths_.size() - 1);
    const double span = lengths_[i] - lengths_[i - 1];
    const double t = span > 0 ? (along - lengths_[i - 1]) / span : 0;
    return points_[static_cast<qsizetype>(i - 1)] * (1 - t) +
           points_[static_cast<qsizetype>(i)] * t;
}

} // namespace mapgen
