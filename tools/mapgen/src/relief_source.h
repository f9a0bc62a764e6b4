#pragma once
// Heights and sea depths from Marble's grayscale world relief (plate carree, 30 pixels per
// degree at level 3, tiles of 22.5 degrees). Gray rises with height, but not linearly: a
// calibration table turns it back into metres.

#include "tables/geo_point.h"

#include <QString>

#include <vector>

namespace mapgen {

class ReliefSource {
public:
    // Loads the tiles that cover the data region from Marble's `srtm/3` folder.
    explicit ReliefSource(const QString& tileFolder);

    // Height in metres (negative at sea), bilinear between the raster's pixels.
    double HeightAt(mapdata::GeoPoint point) const;
    // The same from a smoothed copy of the raster: the sea floor's depth bands come out
    // without the noise of the raster's compression.
    double SmoothHeightAt(mapdata::GeoPoint point) const;

private:
    double Sample(const std::vector<float>& grid, mapdata::GeoPoint point) const;

    int columns_ = 0;
    int rows_ = 0;
    double west_ = 0;
    double north_ = 0;
    std::vector<float> heights_; // row-major from the north-west
    std::vector<float> smoothHeights_;
};

// Metres for a gray level of the raster, piecewise linear between calibrated levels.
double HeightOfGray(double gray);

} // namespace mapgen
