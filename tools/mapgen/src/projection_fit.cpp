/*
 * Finds the map frame that brings the precise features closest to the middles of their hit areas
 * in the window. For a given centre, scale and offsets follow directly from least squares, so only
 * the centre's latitude and longitude are searched, on ever finer grids. The winner is rounded to
 * the exported digits before its error is measured, so the reported figure belongs to the frame
 * that is returned.
 */
#include "projection_fit.h"

#include "tables/hit_features.h"
#include "window/layout.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace mapgen {
namespace {

struct Target {
    mapdata::GeoPoint place;
    PixelPoint twips; // middle of the hit area
};

// A precise feature is placed by its first point, so it must have at least one.
std::vector<Target> PreciseTargets() {
    std::vector<Target> targets;
    for (const auto& feature : mapdata::HitFeatures()) {
        if (!feature.precise)
            continue;
        const win::TwipRect rect = win::Image3Home(feature.id);
        targets.push_back(
            {feature.points.front(), {rect.left + rect.width / 2.0, rect.top + rect.height / 2.0}});
    }
    return targets;
}

MapFrame FrameFor(double lat, double lon, double metresPerPixel, double leftX, double topY) {
    return {lat, lon, metresPerPixel, leftX, topY};
}

// Errors are summed in twips, so a pixel's error across weighs slightly more than one down, as the
// window stretches them.
double SquaredError(const MapFrame& frame, const Projection& projection,
                    const std::vector<Target>& targets) {
    double sum = 0;
    for (const auto& target : targets) {
        const PixelPoint t = PixelToTwips(frame.ToPixel(projection.Forward(target.place)));
        sum += std::pow(t.x - target.twips.x, 2) + std::pow(t.y - target.twips.y, 2);
    }
    return sum;
}

// For a fixed centre the twips are linear in (1/scale, x offset, y offset): solve the
// 3 x 3 normal equations.
MapFrame BestFrameForCentre(double lat, double lon, const std::vector<Target>& targets) {
    // Scale and offsets are placeholders here: ProjDefinition reads only the centre.
    const MapFrame probe{lat, lon, 1, 0, 0};
    const Projection projection(probe.ProjDefinition());
    std::array<std::array<double, 3>, 3> normal{};
    std::array<double, 3> rhs{};
    auto addRow = [&](std::array<double, 3> row, double value) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j)
                normal[i][j] += row[i] * row[j];
            rhs[i] += row[i] * value;
        }
    };
    for (const auto& target : targets) {
        const Metres m = projection.Forward(target.place);
        // The unknowns are a = 1 / metresPerPixel, b = -leftX * a and c = topY * a, giving tx =
        // kTwipsPerPixelX * (a * x + b). Each target adds one row for x and one for y.
        addRow({kTwipsPerPixelX * m.x, kTwipsPerPixelX, 0}, target.twips.x);
        // The sign of y turns over because pixel rows grow southwards, and the constant top offset
        // moves to the known side.
        addRow({-kTwipsPerPixelY * m.y, 0, kTwipsPerPixelY}, target.twips.y - kMapTopTwips);
    }
    // Gaussian elimination; the system is small and well conditioned after scaling.
    for (int col = 0; col < 3; ++col) {
        for (int row = col + 1; row < 3; ++row) {
            // Rows are not swapped, so the pivot must not be zero; this needs targets at two or
            // more different projected places.
            const double factor = normal[row][col] / normal[col][col];
            for (int k = col; k < 3; ++k)
                normal[row][k] -= factor * normal[col][k];
            rhs[row] -= factor * rhs[col];
        }
    }
    std::array<double, 3> x{};
    // Solves from the last row up, as each row needs the unknowns to its right.
    for (int row = 2; row >= 0; --row) {
        double value = rhs[row];
        for (int k = row + 1; k < 3; ++k)
            value -= normal[row][k] * x[k];
        x[row] = value / normal[row][row];
    }
    const double a = x[0];
    // Turns the unknowns back into frame fields: a = 0.002, b = 616 and c = 700 give 500 metres
    // per pixel, leftX -308000 and topY 350000.
    return FrameFor(lat, lon, 1 / a, -x[1] / a, x[2] / a);
}

double Evaluate(const MapFrame& frame, const std::vector<Target>& targets) {
    const Projection projection(frame.ProjDefinition());
    return SquaredError(frame, projection, targets);
}

// Searches the centre on a grid, then on finer grids around the best node.
MapFrame SearchCentre(const std::vector<Target>& targets) {
    double bestLat = 43, bestLon = -105;
    // The first round tries 25 x 25 centres, latitude 31 to 55 and longitude -117 to -93.
    double span = 12, step = 1;
    for (int round = 0; round < 3; ++round) {
        double bestError = std::numeric_limits<double>::max();
        const double latFrom = bestLat - span, lonFrom = bestLon - span;
        // Rounding keeps the last node when the division lands just under a whole number.
        const int steps = static_cast<int>(std::lround(2 * span / step));
        for (int i = 0; i <= steps; ++i) {
            for (int j = 0; j <= steps; ++j) {
                const double lat = latFrom + i * step, lon = lonFrom + j * step;
                const MapFrame frame = BestFrameForCentre(lat, lon, targets);
                const double error = Evaluate(frame, targets);
                if (error < bestError) {
                    bestError = error;
                    bestLat = lat;
                    bestLon = lon;
                }
            }
        }
        // The next grid reaches one old step to each side of the best node: 1 degree by 0.1, then
        // 0.1 by 0.01.
        span = step;
        step /= 10;
    }
    // Adding steps leaves tiny errors in the centre. Rounding to hundredths matches what
    // ProjDefinition writes, and scale and offsets are solved again for that centre.
    return BestFrameForCentre(std::round(bestLat * 100) / 100, std::round(bestLon * 100) / 100,
                              targets);
}

double RoundTo(double value, double unit) {
    return std::round(value / unit) * unit;
}

} // namespace

FitResult FitMapFrame() {
    const std::vector<Target> targets = PreciseTargets();
    MapFrame frame = SearchCentre(targets);
    // The exported file states the numbers to a millimetre: use exactly those.
    frame.metresPerPixel = RoundTo(frame.metresPerPixel, 0.001);
    frame.leftX = RoundTo(frame.leftX, 0.001);
    frame.topY = RoundTo(frame.topY, 0.001);
    // The root of the mean squared distance per target, with x and y together; the division needs
    // at least one target.
    const double rms = std::sqrt(Evaluate(frame, targets) / static_cast<double>(targets.size()));
    return {frame, rms, static_cast<int>(targets.size())};
}

} // namespace mapgen
