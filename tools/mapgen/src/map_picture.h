#pragma once
// The whole map picture, layer by layer, and the paths of the quiz's rivers on it.

#include "glacier_source.h"
#include "gmt_extracts.h"
#include "map_frame.h"
#include "relief_source.h"

#include <QImage>
#include <QPolygonF>

#include <map>

namespace mapgen {

struct MapPicture {
    QImage image;                    // kMapWidth x kMapHeight, RGB
    std::map<int, QPolygonF> rivers; // quiz river id -> its pixel path, source to mouth
};

MapPicture DrawMapPicture(const MapFrame& frame, const GshhgData& gshhg, const ReliefSource& relief,
                          const std::vector<GeoRing>& glaciers);

// The red of the outline pictures, which nothing else on the map may use.
inline constexpr QRgb kOutlineRed = 0xFFF00000;

} // namespace mapgen
