/*
 * Turns a folder of gray relief tiles into two grids of metres and answers height queries from
 * them. The constructor does the costly work once: it picks the whole tiles that cover the data
 * region, maps their pixels through the calibration table and derives a blurred copy of the joined
 * grid. Afterwards the two public queries just interpolate, differing in the grid they hand to
 * Sample, which relies on the origin and size set while loading.
 */
#include "relief_source.h"

#include "geo_region.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace mapgen {
namespace {

constexpr int kTileSize = 675;
constexpr double kTileDegrees = 22.5;
constexpr double kPixelsPerDegree = kTileSize / kTileDegrees;

// Rows must rise strictly in gray: HeightOfGray searches upwards and divides by the step between
// neighbours.
struct GrayLevel {
    double gray;
    double metres;
};

// Gray levels of known places: ocean deeps, shelves, coasts, plains, plateaus and high
// ranges. The raster is smoothed, so the highest peaks read lower than they are.
constexpr std::array<GrayLevel, 11> kCalibration{{
    {0, -11000},
    {10, -8000},
    {39, -3500},
    {72, -100},
    {97, 0},
    {131, 180},
    {150, 400},
    {182, 1300},
    {198, 2200},
    {208, 3200},
    {230, 6000},
}};

// Five values wide and run twice, the filter reaches 4 pixels each way, with weights 1 2 3 4 5 4 3
// 2 1 over 25.
constexpr int kSmoothRadius = 2; // raster pixels of the box filter, applied twice

// Mean over a window of 2 * radius + 1 values along rows (step 1) or columns (step = width).
void BoxFilter(std::vector<float>& grid, int count, int length, int step, int lineStep) {
    // The line is copied first, because results overwrite the grid while later windows still need
    // the old values.
    std::vector<float> line(static_cast<std::size_t>(length));
    for (int l = 0; l < count; ++l) {
        float* base = grid.data() + static_cast<std::ptrdiff_t>(l) * lineStep;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = base[static_cast<std::ptrdiff_t>(i) * step];
        for (int i = 0; i < length; ++i) {
            // Past either end the outermost value repeats, so the divisor stays the same.
            double sum = 0;
            for (int k = -kSmoothRadius; k <= kSmoothRadius; ++k)
                sum += line[static_cast<std::size_t>(std::clamp(i + k, 0, length - 1))];
            base[static_cast<std::ptrdiff_t>(i) * step] =
                static_cast<float>(sum / (2 * kSmoothRadius + 1));
        }
    }
}

int FloorDiv(double value, double unit) {
    return static_cast<int>(std::floor(value / unit));
}

} // namespace

double HeightOfGray(double gray) {
    if (gray <= kCalibration.front().gray)
        return kCalibration.front().metres;
    // Gray 50 falls between 39 and 72: -3500 + 11 / 33 * 3400 gives about -2367 m.
    for (std::size_t i = 1; i < kCalibration.size(); ++i) {
        const GrayLevel& low = kCalibration[i - 1];
        const GrayLevel& high = kCalibration[i];
        if (gray <= high.gray)
            return low.metres +
                   (gray - low.gray) / (high.gray - low.gray) * (high.metres - low.metres);
    }
    // Above the table the last segment's slope goes on: gray 255 gives 6000 + 25 / 22 * 2800,
    // about 9182 m.
    const GrayLevel& last = kCalibration.back();
    const GrayLevel& before = kCalibration[kCalibration.size() - 2];
    return last.metres +
           (gray - last.gray) / (last.gray - before.gray) * (last.metres - before.metres);
}

ReliefSource::ReliefSource(const QString& tileFolder) {
    // Whole tiles around the data region; tile column 0 starts at 180 W.
    const int firstColumn = FloorDiv(kDataRegion.west + 180, kTileDegrees);
    // The tiny step back keeps an edge lying exactly on a tile boundary from adding the tile
    // beyond it.
    const int lastColumn = FloorDiv(kDataRegion.east + 180 - 1e-9, kTileDegrees);
    const int firstRow = FloorDiv(90 - kDataRegion.north, kTileDegrees);
    const int lastRow = FloorDiv(90 - kDataRegion.south - 1e-9, kTileDegrees);
    columns_ = (lastColumn - firstColumn + 1) * kTileSize;
    rows_ = (lastRow - firstRow + 1) * kTileSize;
    west_ = -180 + firstColumn * kTileDegrees;
    north_ = 90 - firstRow * kTileDegrees;
    heights_.assign(static_cast<std::size_t>(columns_) * rows_, 0.0f);

    std::array<float, 256> metresOfGray{};
    for (int gray = 0; gray < 256; ++gray)
        metresOfGray[static_cast<std::size_t>(gray)] = static_cast<float>(HeightOfGray(gray));

    const int tilesAround = static_cast<int>(std::lround(360 / kTileDegrees));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            // A region running past 180 E has columns of 16 and up, which wrap round to the files
            // from 180 W: column 17 reads file 1.
            const int fileColumn = column % tilesAround;
            const QString path = QStringLiteral("%1/%2/%2_%3.jpg")
                                     .arg(tileFolder)
                                     .arg(row, 6, 10, QLatin1Char('0'))
                                     .arg(fileColumn, 6, 10, QLatin1Char('0'));
            // An unreadable file yields a null image of width 0, so the size check below catches
            // it too.
            const QImage tile = QImage(path).convertToFormat(QImage::Format_Grayscale8);
            if (tile.width() != kTileSize || tile.height() != kTileSize)
                throw std::runtime_error("cannot read relief tile " + path.toStdString());
            const int x0 = (column - firstColumn) * kTileSize;
            const int y0 = (row - firstRow) * kTileSize;
            for (int y = 0; y < kTileSize; ++y) {
                const uchar* line = tile.constScanLine(y);
                float* out = &heights_[static_cast<std::size_t>(y0 + y) * columns_ + x0];
                for (int x = 0; x < kTileSize; ++x)
                    out[x] = metresOfGray[line[x]];
            }
        }
    }
    smoothHeights_ = heights_;
    for (int pass = 0; pass < 2; ++pass) {
        BoxFilter(smoothHeights_, rows_, columns_, 1, columns_);
        BoxFilter(smoothHeights_, columns_, rows_, columns_, 1);
    }
}

double ReliefSource::HeightAt(mapdata::GeoPoint point) const {
    return Sample(heights_, point);
}

double ReliefSource::SmoothHeightAt(mapdata::GeoPoint point) const {
    return Sample(smoothHeights_, point);
}

double ReliefSource::Sample(const std::vector<float>& grid, mapdata::GeoPoint point) const {
    double lon = point.lon;
    // Longitudes west of the grid come round to its far side, as a region that crosses 180 degrees
    // needs.
    while (lon < west_)
        lon += 360;
    // Pixel centres sit half a pixel inside the tile edges.
    const double fx = (lon - west_) * kPixelsPerDegree - 0.5;
    const double fy = (north_ - point.lat) * kPixelsPerDegree - 0.5;
    // Stops one short of the last pixel, because x + 1 and y + 1 are read as well. Points outside
    // the grid get its edge values, since tx and ty are held to 0..1. One degree east of the west
    // edge fx is 29.5, so pixels 29 and 30 count half each.
    const int x = std::clamp(static_cast<int>(std::floor(fx)), 0, columns_ - 2);
    const int y = std::clamp(static_cast<int>(std::floor(fy)), 0, rows_ - 2);
    const double tx = std::clamp(fx - x, 0.0, 1.0), ty = std::clamp(fy - y, 0.0, 1.0);
    auto at = [&](int xx, int yy) { return grid[static_cast<std::size_t>(yy) * columns_ + xx]; };
    const double top = at(x, y) * (1 - tx) + at(x + 1, y) * tx;
    const double bottom = at(x, y + 1) * (1 - tx) + at(x + 1, y + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

} // namespace mapgen
