/*
 * Labels the graticule at the picture's edges. Each parallel or meridian is projected to a pixel
 * line, the line is searched for the point where it crosses an edge, and the figure is drawn
 * beside that point. A line that doesn't reach the edge within the map gets no figure there.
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

// Where a pixel line crosses the vertical x = edge, if it does.
std::optional<QPointF> CrossingX(const QPolygonF& line, double edge) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        // The product is zero or negative when the ends lie on different sides of the edge or one
        // lies on it. Segments parallel to the edge are excluded, since t would divide by zero.
        // From x = -10 to 30 with edge 0, t is 10 / 40 = 0.25.
        if ((a.x() - edge) * (b.x() - edge) <= 0 && a.x() != b.x()) {
            const double t = (edge - a.x()) / (b.x() - a.x());
            const QPointF p = a + (b - a) * t;
            // The edge is treated as an endless line, so a crossing above or below the map is
            // passed over and the search goes on.
            if (p.y() >= 0 && p.y() <= kMapHeight)
                return p;
        }
    }
    return std::nullopt;
}

std::optional<QPointF> CrossingY(const QPolygonF& line, double edge) {
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        if ((a.y() - edge) * (b.y() - edge) <= 0 && a.y() != b.y()) {
            const double t = (edge - a.y()) / (b.y() - a.y());
            const QPointF p = a + (b - a) * t;
            if (p.x() >= 0 && p.x() <= kMapWidth)
                return p;
        }
    }
    return std::nullopt;
}

void DrawFigure(QPainter& painter, const QString& text, QPointF at, Qt::Alignment align) {
    const TextStyle style{CondensedSansFont(15, true), kFigureColour, kFigureHalo, 3, 100};
    QPainterPath path = TextBlock(text, style, Qt::AlignHCenter);
    const QRectF box = path.boundingRect();
    // Starts centred on the point in both directions; each alignment flag then replaces the shift
    // on its own axis. Left puts the box's left side at the point, so the text runs to the right
    // of it.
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
        // Only the horizontal side is given, so the figure is centred vertically 9 pixels above
        // the crossing, clear of the line itself.
        if (auto p = CrossingX(line, 0))
            DrawFigure(painter, text, QPointF(kInset, p->y() - 9), Qt::AlignLeft);
        if (auto p = CrossingX(line, kMapWidth))
            DrawFigure(painter, text, QPointF(kMapWidth - kInset, p->y() - 9), Qt::AlignRight);
    }
    // Longitudes run on past 180 as in the data region: 230 is written as 130, and 360 as 0.
    for (int lon = 140; lon <= 360; lon += kGraticuleStep) {
        const QPolygonF line = Meridian(projector, lon);
        // East longitudes up to 180, west ones beyond.
        const QString text = QStringLiteral("%1°").arg(lon <= 180 ? lon : 360 - lon);
        if (auto p = CrossingY(line, kMapHeight))
            DrawFigure(painter, text, QPointF(p->x() + 5, kMapHeight - kInset),
                       Qt::AlignLeft | Qt::AlignBottom);
    }
}

} // namespace mapgen
