/*
 * Finds the tint for a land height or sea depth in a table of bands, taking the first band whose
 * upper limit lies above the value.
 */
#include "palette.h"

#include <array>

namespace mapgen {
namespace {

struct Band {
    double upTo; // metres
    QColor colour;
};

constexpr double kAbove = 1e9;

const std::array<Band, 8> kLandBands{{
    {200, QColor(116, 178, 98)},
    {500, QColor(176, 207, 124)},
    {1000, QColor(233, 224, 146)},
    {2000, QColor(224, 188, 116)},
    {3000, QColor(203, 148, 90)},
    {4000, QColor(176, 114, 70)},
    {5000, QColor(148, 88, 58)},
    {kAbove, QColor(124, 72, 56)},
}};

const std::array<Band, 6> kSeaBands{{
    {200, QColor(204, 232, 250)},
    {1000, QColor(174, 213, 243)},
    {2000, QColor(147, 194, 234)},
    {4000, QColor(120, 172, 222)},
    {6000, QColor(94, 148, 207)},
    {kAbove, QColor(72, 124, 190)},
}};

// Bands must be in rising order. Limits are exclusive: on land 199.9 takes the first colour and
// 200 the second. Negative values also take the first, and the last colour serves values below no
// limit.
template <std::size_t N> QColor Pick(const std::array<Band, N>& bands, double value) {
    for (const Band& band : bands)
        if (value < band.upTo)
            return band.colour;
    return bands.back().colour;
}

} // namespace

QColor LandTint(double metres) {
    return Pick(kLandBands, metres);
}
QColor SeaTint(double depth) {
    return Pick(kSeaBands, depth);
}

} // namespace mapgen
