#pragma once
// Reading the committed assets: raw bytes, the bitmaps' headers, and the projection file
// that turns a longitude/latitude into a map pixel and a window twip.

#include "tables/geo_point.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace assets {

inline constexpr int kMapWidth = 1232;
inline constexpr int kMapHeight = 1473;
inline constexpr double kTwipsPerPixelX = 12555.0 / kMapWidth;
inline constexpr double kTwipsPerPixelY = 13305.0 / kMapHeight;
inline constexpr QRgb kOutlineRed = 0xFFF00000; // (240, 0, 0)

QString PathOf(const QString& name);
QByteArray ReadAsset(const QString& name);
// The image as Qt reads it, in RGB32.
QImage LoadRgb(const QString& name);

std::uint16_t U16(const QByteArray& bytes, int at);
std::uint32_t U32(const QByteArray& bytes, int at);
std::int32_t I32(const QByteArray& bytes, int at);

struct BmpInfo {
    bool signature;
    std::uint32_t fileSize;
    std::uint32_t pixelOffset;
    std::int32_t width;
    std::int32_t height; // positive: rows stored bottom-up
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
};
BmpInfo ReadBmpInfo(const QByteArray& file);

struct PointD {
    double x;
    double y;
};

// The map's frame as map_fit.txt states it, applied without PROJ: the spherical Lambert
// azimuthal equal-area formulas and the affine to pixels.
class MapFit {
public:
    static MapFit Load();
    PointD ToPixel(mapdata::GeoPoint point) const;
    PointD ToTwips(mapdata::GeoPoint point) const;
    double RmsTwips() const { return rmsTwips_; }

private:
    double lat0_ = 0, lon0_ = 0, radius_ = 0;
    double a_ = 0, b_ = 0, c_ = 0;
    double rmsTwips_ = 0;
};

// Whether a map colour shows water (sea, lake, river) rather than land or ice.
bool LooksLikeWater(QRgb colour);

} // namespace assets
