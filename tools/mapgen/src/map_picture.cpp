/*
 * Composes the map by painting layers on one image in a fixed order, starting from the terrain
 * with its ice cover. The quiz's rivers are traced before painting, and their paths stay in the
 * result so that the outline pictures can follow the same lines. A last pass over the pixels
 * replaces the colour reserved for the outlines.
 */
#include "map_picture.h"

#include "graticule_figures.h"
#include "lettering.h"
#include "line_layers.h"
#include "river_tracer.h"
#include "tables/river_courses.h"
#include "terrain_layer.h"

#include <QPainter>
#include <QPainterPath>

namespace mapgen {
namespace {

// Makes a mask the size of the map: 0 without ice, 255 under full ice, and values between along
// the smoothed edges.
QImage DrawIceCover(const LineProjector& projector, const std::vector<GeoRing>& glaciers) {
    QImage cover(kMapWidth, kMapHeight, QImage::Format_Grayscale8);
    cover.fill(0);
    // The rings share one odd-even path, so a ring inside another cuts a hole; filled one by one,
    // it would be covered.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const GeoRing& ring : glaciers) {
        const QPolygonF pixels = projector.Project(ring.points, 0.3);
        if (pixels.size() >= 3 && NearMap(pixels))
            path.addPolygon(pixels);
    }
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor(255, 255, 255));
    return cover;
}

// Keeps the outline red unique to the outline pictures.
void AvoidOutlineRed(QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        // Reading rows as QRgb needs an image with 32 bits per pixel. The comparison forces alpha
        // to opaque, so the top byte does not matter.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000) == kOutlineRed)
                line[x] = qRgb(238, 6, 6);
    }
}

} // namespace

MapPicture DrawMapPicture(const MapFrame& frame, const GshhgData& gshhg, const ReliefSource& relief,
                          const std::vector<GeoRing>& glaciers) {
    const LineProjector projector(frame);
    MapPicture picture;
    picture.image = DrawTerrain(frame, gshhg.surface, relief, DrawIceCover(projector, glaciers));
    for (const mapdata::RiverCourse& course : mapdata::RiverCourses())
        picture.rivers[course.id] =
            TraceRiver(course.waypoints, gshhg, projector, frame.metresPerPixel);

    QPainter painter(&picture.image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGraticule(painter, projector);
    DrawRivers(painter, projector, gshhg.rivers);
    DrawShores(painter, projector, gshhg);
    DrawMainRivers(painter, picture.rivers);
    DrawLabels(painter, projector);
    DrawGraticuleFigures(painter, projector);
    // Painting must be finished before the pixels are rewritten directly, and the replacement
    // comes last so that blended colours are covered too.
    painter.end();
    AvoidOutlineRed(picture.image);
    return picture;
}

} // namespace mapgen
