#pragma once
// The map's lines over the terrain: graticule, shores, rivers.

#include "gmt_extracts.h"
#include "line_projection.h"

#include <QPainter>
#include <QPolygonF>

#include <map>

namespace mapgen {

inline constexpr int kGraticuleStep = 10; // degrees

void DrawGraticule(QPainter& painter, const LineProjector& projector);
void DrawShores(QPainter& painter, const LineProjector& projector, const GshhgData& data);
void DrawRivers(QPainter& painter, const LineProjector& projector,
                const std::vector<GeoLine>& rivers);
// The quiz's rivers, wider towards the mouth, over the other rivers.
void DrawMainRivers(QPainter& painter, const std::map<int, QPolygonF>& paths);

// A parallel or meridian as a pixel line.
QPolygonF Parallel(const LineProjector& projector, double lat);
QPolygonF Meridian(const LineProjector& projector, double lon);

} // namespace mapgen
