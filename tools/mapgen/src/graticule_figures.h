#pragma once
// The latitude figures where the parallels meet the map's left and right edges, and the
// longitude figures where the meridians meet its bottom edge.

#include "line_projection.h"

#include <QPainter>

namespace mapgen {

void DrawGraticuleFigures(QPainter& painter, const LineProjector& projector);

} // namespace mapgen
