/*
 * Paints the ground in two passes. GroundRows first samples the surface and relief under each map
 * pixel and stores land colour, water colour, land share and height. DrawTerrain then shades each
 * pixel from its neighbours' heights, lays ice over the land part and mixes in the water. Land and
 * water stay apart until that last step so that the shading and ice do not touch the water.
 */
#include "terrain_layer.h"

#include "palette.h"
#include "parallel_rows.h"

#include <array>
#include <cmath>
#include <memory>

namespace mapgen {
namespace {

constexpr int kSamplesAcross = 3; // per pixel and axis
constexpr double kShadeStrength = 0.55;
constexpr double kShadeExaggeration = 6.0;
constexpr double kIceShadeStrength = 0.35;

// What one pixel holds before shading: separate land and water colours and their shares.
struct GroundPixel {
    std::array<double, 3> land{};  // mean tint of the land samples
    std::array<double, 3> water{}; // mean colour of the water samples
    double landShare = 0;
    double height = 0; // at the pixel's middle, sea level for water
};

void Add(std::array<double, 3>& sum, const QColor& colour) {
    sum[0] += colour.red();
    sum[1] += colour.green();
    sum[2] += colour.blue();
}

// Row worker for ForEachRow. A call writes only its own row of `pixels`, so the rows do not depend
// on each other; the Projection it uses comes from MakeThreadState rather than being shared
// through this object.
struct GroundRows {
    const MapFrame& frame;
    const SurfaceGrid& surface;
    const ReliefSource& relief;
    std::vector<GroundPixel>& pixels;

    std::unique_ptr<Projection> MakeThreadState() const {
        return std::make_unique<Projection>(frame.ProjDefinition());
    }

    void operator()(int row, std::unique_ptr<Projection>& projection) const {
        for (int column = 0; column < kMapWidth; ++column) {
            GroundPixel pixel;
            int landSamples = 0, waterSamples = 0;
            for (int sy = 0; sy < kSamplesAcross; ++sy) {
                for (int sx = 0; sx < kSamplesAcross; ++sx) {
                    // Samples sit at 1/6, 1/2 and 5/6 of the pixel on both axes, evenly spaced
                    // across pixel borders too.
                    const PixelPoint at{column + (sx + 0.5) / kSamplesAcross,
                                        row + (sy + 0.5) / kSamplesAcross};
                    const mapdata::GeoPoint place = projection->Inverse(frame.ToMetres(at));
                    const std::uint8_t bits = surface.At(place);
                    const double height = relief.HeightAt(place);
                    const double depth = -relief.SmoothHeightAt(place);
                    // The order matters: inland water is tested before land so that it wins where
                    // both bits are set. A sample with none of these bits counts as sea.
                    if (bits & kRiverLake) {
                        Add(pixel.water, kRiverColour);
                        ++waterSamples;
                    } else if (bits & kLake) {
                        Add(pixel.water, kLakeColour);
                        ++waterSamples;
                    } else if (bits & kLand) {
                        // Land below sea level takes the tint of height 0.
                        Add(pixel.land, LandTint(std::max(height, 0.0)));
                        ++landSamples;
                    } else {
                        Add(pixel.water, SeaTint(std::max(depth, 0.0)));
                        ++waterSamples;
                    }
                }
            }
            // The floor of 1 avoids dividing by zero when a pixel is all land or all water; the
            // missing colour stays black but has no weight later.
            for (int c = 0; c < 3; ++c) {
                pixel.land[c] /= std::max(landSamples, 1);
                pixel.water[c] /= std::max(waterSamples, 1);
            }
            pixel.landShare = static_cast<double>(landSamples) / (landSamples + waterSamples);
            const mapdata::GeoPoint middle =
                projection->Inverse(frame.ToMetres({column + 0.5, row + 0.5}));
            // Pixels without land are flat at 0, so the sea floor casts no shading and coasts rise
            // from sea level.
            pixel.height = landSamples > 0 ? std::max(relief.HeightAt(middle), 0.0) : 0.0;
            pixels[static_cast<std::size_t>(row) * kMapWidth + column] = pixel;
        }
    }
};

// Relative brightness of the ground lit from the north-west, 1 on flat ground.
double HillShade(const std::vector<GroundPixel>& pixels, int x, int y, double metresPerPixel) {
    // Beyond the map's border the nearest pixel's height is used.
    auto h = [&](int xx, int yy) {
        xx = std::clamp(xx, 0, kMapWidth - 1);
        yy = std::clamp(yy, 0, kMapHeight - 1);
        return pixels[static_cast<std::size_t>(yy) * kMapWidth + xx].height;
    };
    // Slopes are taken across two pixels and steepened: at 3000 m per pixel a difference of 1000 m
    // gives 1000 * 6 / 6000 = 1.
    const double scale = kShadeExaggeration / (2 * metresPerPixel);
    const double dzdx = (h(x + 1, y) - h(x - 1, y)) * scale;
    const double dzdy = (h(x, y + 1) - h(x, y - 1)) * scale; // y grows southwards
    // Light from azimuth 315 degrees, 45 degrees high: direction (-1, -1) in pixel axes.
    const double lightX = -std::sqrt(0.5) * std::sqrt(0.5), lightY = lightX;
    const double lightZ = std::sqrt(0.5);
    // Length of the surface normal (-dzdx, -dzdy, 1), which the dot product below is divided by.
    const double length = std::sqrt(dzdx * dzdx + dzdy * dzdy + 1);
    const double lit = (-dzdx * lightX - dzdy * lightY + lightZ) / length;
    // Dividing by the flat ground's value makes that 1. Slopes of 1 on both axes face the light
    // and give about 1.39; slopes of -1 face away and give about -0.24, so the result can be
    // negative.
    return lit / lightZ;
}

// Shading can push a colour beyond the byte range, so it is rounded and then held to 0..255.
int Channel(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

} // namespace

QImage DrawTerrain(const MapFrame& frame, const SurfaceGrid& surface, const ReliefSource& relief,
                   const QImage& ice) {
    std::vector<GroundPixel> pixels(static_cast<std::size_t>(kMapWidth) * kMapHeight);
    // This pass must finish before any shading, because HillShade reads the heights of the rows
    // above and below.
    ForEachRow(kMapHeight, GroundRows{frame, surface, relief, pixels});

    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    for (int y = 0; y < kMapHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* iceLine = ice.constScanLine(y);
        for (int x = 0; x < kMapWidth; ++x) {
            const GroundPixel& p = pixels[static_cast<std::size_t>(y) * kMapWidth + x];
            const double shade = HillShade(pixels, x, y, frame.metresPerPixel);
            const double iceShare = iceLine[x] / 255.0;
            // Ice takes only the shadows of the relief, so that it stays white.
            const double groundLight = 1 + kShadeStrength * (shade - 1);
            // The cap of 0.05 lets lit ice brighten by at most 1.75 percent, while a shade of 0.6
            // darkens it to 0.86.
            const double iceLight = 1 + kIceShadeStrength * std::min(shade - 1, 0.05);
            const std::array<double, 3> ice{kIceColour.red() * iceLight,
                                            kIceColour.green() * iceLight,
                                            kIceColour.blue() * iceLight};
            std::array<double, 3> rgb{};
            for (std::size_t c = 0; c < 3; ++c) {
                // Ice replaces only the land part. With a land share of 2/3 and half ice cover, a
                // pixel is 1/3 ground, 1/3 ice and 1/3 water.
                const double land = p.land[c] * groundLight * (1 - iceShare) + ice[c] * iceShare;
                rgb[c] = land * p.landShare + p.water[c] * (1 - p.landShare);
            }
            line[x] = qRgb(Channel(rgb[0]), Channel(rgb[1]), Channel(rgb[2]));
        }
    }
    return image;
}

} // namespace mapgen
