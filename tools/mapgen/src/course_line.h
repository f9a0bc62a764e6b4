#pragma once
// A line measured along its length: where a point lies along it and how far from it, and
// the point at a given distance from its start. Used to follow a river's coarse course.

#include <QPolygonF>

#include <vector>

namespace mapgen {

struct CoursePosition {
    double along;    // pixels from the line's start
    double distance; // pixels from the line
};

class CourseLine {
public:
    explicit CourseLine(QPolygonF points);

    double Length() const { return lengths_.back(); }
    CoursePosition Locate(QPointF p) const;
    QPointF At(double along) const;

private:
    QPolygonF points_;
    std::vector<double> lengths_; // from the start to each point
};

} // namespace mapgen
