/*
 * Finds where each graticule line meets an edge of the bitmap and letters its degrees there. A
 * parallel or meridian comes as a pixel polyline, Crossing finds its point on the edge, and
 * DrawFigure places the text by that point. A line that does not meet the edge within the map gets
 * no figure there.
 */
#include "graticule_figures.h"

#include "fonts.h"
#include "line_layers.h"
#include "text_painting.h"

#include <optional>

namespace mapgen {
namespace {

const QColor kFigureColour(40, 60, 100);
const QColor kFigureHalo(255, 255, 255, 190);

// Where a pixel line crosses the map's edge line x = edge (Qt::Vertical) or y = edge
// (Qt::Horizontal), if it does within the map.
std::optional<QPointF> Crossing(const QPolygonF& line, Qt::Orientation edgeLine, double edge) {
    const bool vertical = edgeLine == Qt::Vertical;
    auto along = [vertical](QPointF p) { return vertical ? p.x() : p.y(); };
    auto across = [vertical](QPointF p) { return vertical ? p.y() : p.x(); };
    const double acrossLimit = vertical ? kMapHeight : kMapWidth;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        // The product is zero or negative when the ends lie on different sides of the edge or one
        // touches it. Segments parallel to the edge are skipped, as t would divide by zero. From
        // (-2, 10) to (6, 14) with edge 0, t is 0.25 and the point is (0, 11).
        if ((along(a) - edge) * (along(b) - edge) <= 0 && along(a) != along(b)) {
            const double t = (edge - along(a)) / (along(b) - along(a));
            const QPointF p = a + (b - a) * t;
            if (across(p) >= 0 && across(p) <= acrossLimit)
                return p;
        }
    }
    return std::nullopt;
}

void DrawFigure(QPainter& painter, const QString& text, QPointF at, Qt::Alignment align) {
    const TextStyle style{CondensedSansFont(15, true), kFigureColour, kFigureHalo, 3, 100};
    QPainterPath path = TextBlock(text, style, Qt::AlignHCenter);
    const QRectF box = path.boundingRect();
    // Centred on both axes unless a flag overrides one, so AlignLeft alone still centres the text
    // vertically on the point.
    QPointF shift = -box.center();
    if (align & Qt::AlignLeft)
        shift.setX(-box.left());
    if (align & Qt::AlignRight)
        shift.setX(-box.right());
    if (align & Qt::AlignTop)
        shift.setY(-box.top());
    if (align & Qt::AlignBottom)
        shift.setY(-box.bottom());
    path.translate(at + shift);
    PaintText(painter, path, style);
}

} // namespace

void DrawGraticuleFigures(QPainter& painter, const LineProjector& projector) {
    constexpr double kInset = 4;
    for (int lat = kGraticuleStep; lat <= 80; lat += kGraticuleStep) {
        const QPolygonF line = Parallel(projector, lat);
        const QString text = QStringLiteral("%1°").arg(lat);
        // Pixel y grows downwards, so subtracting 9 lifts the figure's middle above the line.
        if (auto p = Crossing(line, Qt::Vertical, 0))
            DrawFigure(painter, text, QPointF(kInset, p->y() - 9), Qt::AlignLeft);
        if (auto p = Crossing(line, Qt::Vertical, kMapWidth))
            DrawFigure(painter, text, QPointF(kMapWidth - kInset, p->y() - 9), Qt::AlignRight);
    }
    // Counting on past 180 crosses the antimeridian without a break: 200 is lettered 160° and 360
    // is 0°.
    for (int lon = 140; lon <= 360; lon += kGraticuleStep) {
        const QPolygonF line = Meridian(projector, lon);
        // East longitudes up to 180, west ones beyond.
        const QString text = QStringLiteral("%1°").arg(lon <= 180 ? lon : 360 - lon);
        if (auto p = Crossing(line, Qt::Horizontal, kMapHeight))
            DrawFigure(painter, text, QPointF(p->x() + 5, kMapHeight - kInset),
                       Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace mapgen
