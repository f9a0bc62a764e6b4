#pragma once
// The map's names: each label of the table at its place, with its mark (a city's dot, a
// peak's triangle) where it has one.

#include "line_projection.h"
#include "tables/map_labels.h"

#include <QPainter>

namespace mapgen {

void DrawLabels(QPainter& painter, const LineProjector& projector);

} // namespace mapgen
