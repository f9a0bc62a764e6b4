#pragma once
// The frame of the map bitmap: which projection it uses and how projected metres map to its
// pixels (north up, square pixels), plus how the window stretches pixels into twips.

#include "projection.h"

#include <string>

namespace mapgen {

inline constexpr int kMapWidth = 1232;
inline constexpr int kMapHeight = 1473;
// The window stretches the bitmap over 12555 x 13305 twips at Top 120.
inline constexpr double kTwipsPerPixelX = 12555.0 / kMapWidth;
inline constexpr double kTwipsPerPixelY = 13305.0 / kMapHeight;
inline constexpr double kMapTopTwips = 120.0;
// Radius of the sphere with the Earth's area (WGS 84 authalic radius).
inline constexpr double kEarthRadius = 6371007.181;

struct PixelPoint {
    double x;
    double y;
};

struct MapFrame {
    double centreLat;      // latitude of the projection's centre, degrees
    double centreLon;      // longitude of the projection's centre, degrees
    double metresPerPixel; // size of a bitmap pixel in projected metres
    double leftX;          // projected x of the bitmap's left edge
    double topY;           // projected y of the bitmap's top edge

    std::string ProjDefinition() const;
    PixelPoint ToPixel(Metres m) const;
    Metres ToMetres(PixelPoint p) const;
};

// Twips of the window at the map's home position, from a bitmap pixel position.
PixelPoint PixelToTwips(PixelPoint pixel);

// The file that documents the frame for anyone who needs to place a point on the map.
std::string DescribeFrame(const MapFrame& frame, double fitRmsTwips, int fitPoints);

} // namespace mapgen
