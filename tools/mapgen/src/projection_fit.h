#pragma once
// Finds the map's frame: the centre of the equal-area projection, the scale and the offsets
// that put the precise features at the middles of their hit areas.

#include "map_frame.h"

namespace mapgen {

struct FitResult {
    MapFrame frame;
    double rmsTwips; // distance of the features from their hit areas' middles
    int points;
};

FitResult FitMapFrame();

} // namespace mapgen
