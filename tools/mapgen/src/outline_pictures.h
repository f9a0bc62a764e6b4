#pragma once
// The twelve outline pictures: crops of the map at the places of their rectangles, with a
// red line along the mountain range or river.

#include "line_projection.h"
#include "map_picture.h"

#include <QImage>
#include <QPoint>

#include <vector>

namespace mapgen {

inline constexpr double kOutlineLineWidth = 7; // pixels

struct OutlinePicture {
    int id;
    QPoint origin; // top-left pixel on the map
    QImage image;
};

// Where the picture of `id` is cut from the map: its rectangle's corner in map pixels.
QPoint OutlineOrigin(int id);

std::vector<OutlinePicture> CutOutlinePictures(const MapPicture& map,
                                               const LineProjector& projector);

} // namespace mapgen
