#pragma once
// The coloured ground of the map: layer tints by height with hill shading, sea depth tints,
// lakes, wide rivers and ice, each pixel blended from 3 x 3 samples so that shores and band
// edges are smooth.

#include "gmt_extracts.h"
#include "map_frame.h"
#include "relief_source.h"

#include <QImage>

namespace mapgen {

// `ice` is a coverage mask of the glaciers (Grayscale8, the map's size).
QImage DrawTerrain(const MapFrame& frame, const SurfaceGrid& surface, const ReliefSource& relief,
                   const QImage& ice);

} // namespace mapgen
