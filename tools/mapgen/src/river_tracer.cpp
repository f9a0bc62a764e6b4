/*
 * Builds one continuous pixel path for a river from many loose lines. The waypoints become a
 * course line, and the position along it, in pixels, is the common measure for everything else.
 * CollectPieces cuts the river lines into runs that follow the course, TraceRiver sorts these and
 * walks downstream through them, and Bridge fills the stretches that no run covers. The path
 * begins and ends on the course's own end points, even if no piece is found.
 */
#include "river_tracer.h"

#include "course_line.h"

#include <algorithm>
#include <cmath>

namespace mapgen {
namespace {

constexpr double kCorridorMetres = 30000;
constexpr double kMinPieceLength = 3;   // pixels
constexpr double kMinAlongShare = 0.45; // of a piece's length that must run along the course
constexpr double kJoinStep = 1.5;       // pixels of the course between pieces
constexpr double kSnapRadius = 4;       // pixels around a gap's point searched for water
constexpr double kSnapStep = 0.5;
constexpr int kSmoothing = 3; // points on each side averaged along a bridged gap

// `points` and `along` run in parallel: along[i] is the course position of points[i].
// CollectPieces turns a piece so that Start() is not past End(), but positions between them may
// still step back.
struct Piece {
    QPolygonF points;
    std::vector<double> along;
    double Start() const { return along.front(); }
    double End() const { return along.back(); }
};

double PathLength(const QPolygonF& line) {
    double length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y());
    return length;
}

// Runs of a river line that stay within the corridor and follow the course.
void CollectPieces(const QPolygonF& line, const CourseLine& course, double corridor,
                   std::vector<Piece>& pieces) {
    Piece run;
    // Ends the current run and keeps it only if it is long enough and makes headway: 10 pixels of
    // line must advance at least 4.5 along the course, which drops side streams that merely cross
    // the corridor.
    auto close = [&] {
        if (run.points.size() >= 2) {
            const double length = PathLength(run.points);
            const double along = std::abs(run.along.back() - run.along.front());
            if (length >= kMinPieceLength && along >= kMinAlongShare * length) {
                // Lines may be stored mouth first; both lists are turned together to stay in step.
                if (run.along.back() < run.along.front()) {
                    std::reverse(run.points.begin(), run.points.end());
                    std::reverse(run.along.begin(), run.along.end());
                }
                pieces.push_back(run);
            }
        }
        run = Piece{};
    };
    for (const QPointF& p : line) {
        const CoursePosition position = course.Locate(p);
        if (position.distance <= corridor) {
            run.points.append(p);
            run.along.push_back(position.along);
        } else {
            // A line that leaves the corridor and returns gives separate pieces, so the excursion
            // is not drawn.
            close();
        }
    }
    // The last run has no outside point after it to close it.
    close();
}

// The middle of the river water (wide river or lake) near a point, if there is any.
QPointF SnapToWater(QPointF at, const SurfaceGrid& surface, const LineProjector& projector) {
    // The first round moves the point to the mean of the water samples within reach; the second
    // searches again from there, which brings it nearer the middle when the first disc caught only
    // one shore.
    for (int round = 0; round < 2; ++round) {
        double sumX = 0, sumY = 0;
        int count = 0;
        for (double dy = -kSnapRadius; dy <= kSnapRadius; dy += kSnapStep) {
            for (double dx = -kSnapRadius; dx <= kSnapRadius; dx += kSnapStep) {
                if (dx * dx + dy * dy > kSnapRadius * kSnapRadius)
                    continue;
                const QPointF p = at + QPointF(dx, dy);
                if (surface.At(projector.ToGeo({p.x(), p.y()})) & (kRiverLake | kLake)) {
                    sumX += p.x();
                    sumY += p.y();
                    ++count;
                }
            }
        }
        // Without water the point stays where it is: on the course in the first round, at the
        // first mean in the second.
        if (count == 0)
            return at;
        at = QPointF(sumX / count, sumY / count);
    }
    return at;
}

QPolygonF Smoothed(const QPolygonF& points) {
    QPolygonF smooth;
    for (qsizetype i = 0; i < points.size(); ++i) {
        QPointF sum(0, 0);
        int count = 0;
        // The window shrinks at the ends, so the first point averages at most itself and three
        // followers.
        for (qsizetype j = std::max<qsizetype>(0, i - kSmoothing);
             j <= std::min(points.size() - 1, i + kSmoothing); ++j) {
            sum += points[j];
            ++count;
        }
        smooth.append(sum / count);
    }
    return smooth;
}

struct Bridge {
    const CourseLine& course;
    const SurfaceGrid& surface;
    const LineProjector& projector;

    // Points between two pieces, from `from` to `to` along the course.
    void Append(QPolygonF& path, double from, double to) const {
        QPolygonF gap;
        // Both ends are left out, as the neighbouring pieces supply them: from 10 to 14 gives
        // points at 11.5 and 13, and a gap of 1.5 or less gives none.
        for (double along = from + kJoinStep; along < to; along += kJoinStep)
            gap.append(SnapToWater(course.At(along), surface, projector));
        path += Smoothed(gap);
    }
};

} // namespace

QPolygonF TraceRiver(const std::vector<mapdata::GeoPoint>& waypoints, const GshhgData& gshhg,
                     const LineProjector& projector, double metresPerPixel) {
    const CourseLine course(projector.Project(waypoints, 0));
    const QRectF reach = projector.Project(waypoints, 0).boundingRect().adjusted(-20, -20, 20, 20);
    // The corridor is a ground distance, so its pixel width follows the map's scale: 10 pixels at
    // 3000 m per pixel.
    const double corridor = kCorridorMetres / metresPerPixel;

    std::vector<Piece> pieces;
    for (const GeoLine& river : gshhg.rivers) {
        const QPolygonF line = projector.Project(river.points, 0.5);
        if (line.boundingRect().intersects(reach))
            CollectPieces(line, course, corridor, pieces);
    }
    // Of pieces with the same start the longest comes first, so that the shorter ones are skipped
    // as already covered.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
        return a.Start() != b.Start() ? a.Start() < b.Start() : a.End() > b.End();
    });

    // Walk down the course, taking from each piece only what extends the river so far.
    const Bridge bridge{course, gshhg.surface, projector};
    QPolygonF path;
    path.append(course.At(0));
    double reached = 0;
    for (const Piece& piece : pieces) {
        // A piece that would extend the river by a pixel or less is not worth a join.
        if (piece.End() <= reached + 1)
            continue;
        qsizetype first = 0;
        while (first < piece.points.size() &&
               piece.along[static_cast<std::size_t>(first)] < reached)
            ++first;
        if (first >= piece.points.size())
            continue;
        bridge.Append(path, reached, piece.along[static_cast<std::size_t>(first)]);
        for (qsizetype i = first; i < piece.points.size(); ++i) {
            const double along = piece.along[static_cast<std::size_t>(i)];
            // Points that step back are dropped, so the path never doubles back along the course:
            // positions 20, 22, 21.5, 23 keep 20, 22 and 23.
            if (along >= reached) {
                path.append(piece.points[i]);
                reached = along;
            }
        }
    }
    bridge.Append(path, reached, course.Length());
    path.append(course.At(course.Length()));
    return path;
}

} // namespace mapgen
