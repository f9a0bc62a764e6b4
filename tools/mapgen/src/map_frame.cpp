/*
 * Converts between projected metres, bitmap pixels and window twips, and writes the frame out as
 * text. Metres and pixels differ by an offset and one scale, with y turned over because northings
 * grow upwards and pixel rows downwards. Twips follow from pixels with a different factor for each
 * axis, about 10.19 across and 9.03 down.
 */
#include "map_frame.h"

#include <cstdio>

namespace mapgen {
namespace {

// The pattern must hold exactly one conversion for a double; snprintf cuts the text after 63
// characters.
std::string Format(const char* pattern, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

} // namespace

// The centre is written with two decimals, so a projection built from this text uses a centre
// rounded to 0.01 degree, whatever the fields hold.
std::string MapFrame::ProjDefinition() const {
    return "+proj=laea +lat_0=" + Format("%.2f", centreLat) +
           " +lon_0=" + Format("%.2f", centreLon) + " +R=" + Format("%.3f", kEarthRadius) +
           " +x_0=0 +y_0=0 +units=m +no_defs";
}

// With leftX -1000, topY 1000 and 500 metres per pixel, the point (0, 0) lands on pixel (2, 2).
PixelPoint MapFrame::ToPixel(Metres m) const {
    return {(m.x - leftX) / metresPerPixel, (topY - m.y) / metresPerPixel};
}

Metres MapFrame::ToMetres(PixelPoint p) const {
    return {leftX + p.x * metresPerPixel, topY - p.y * metresPerPixel};
}

// Pixel (0, 0) gives (0, 120), and the far corner (1232, 1473) gives (12555, 13425).
PixelPoint PixelToTwips(PixelPoint pixel) {
    return {pixel.x * kTwipsPerPixelX, kMapTopTwips + pixel.y * kTwipsPerPixelY};
}

std::string DescribeFrame(const MapFrame& frame, double fitRmsTwips, int fitPoints) {
    const double a = 1.0 / frame.metresPerPixel;
    std::string text;
    text += "# Projection and pixel frame of map.bmp (1232 x 1473) and of the outline pictures.\n";
    text += "#\n";
    text += "# 1. Project longitude/latitude (degrees) with the PROJ string `proj`\n";
    text += "#    (spherical Lambert azimuthal equal-area, north up) to metres x, y.\n";
    text += "# 2. Bitmap pixel (0,0 = top-left corner of the top-left pixel):\n";
    text += "#      px = a * x + b\n";
    text += "#      py = -a * y + c\n";
    text += "#    with a = 1 / metres_per_pixel, b = -x_left * a, c = y_top * a.\n";
    text += "# 3. Window twips at the map's home position (12555 x 13305 twips at Top 120):\n";
    text += "#      tx = px * 12555 / 1232\n";
    text += "#      ty = 120 + py * 13305 / 1473\n";
    text += "#\n";
    text += "# The fit: least squares of the precise features' places against the middles of\n";
    text += "# their hit areas, in twips.\n";
    text += "proj = " + frame.ProjDefinition() + "\n";
    text += "metres_per_pixel = " + Format("%.3f", frame.metresPerPixel) + "\n";
    text += "x_left = " + Format("%.3f", frame.leftX) + "\n";
    text += "y_top = " + Format("%.3f", frame.topY) + "\n";
    text += "a = " + Format("%.12e", a) + "\n";
    // Multiplying out (x - leftX) * a gives a * x - leftX * a, so b and c are pixel offsets and
    // the file's formulas match ToPixel.
    text += "b = " + Format("%.6f", -frame.leftX * a) + "\n";
    text += "c = " + Format("%.6f", frame.topY * a) + "\n";
    text += "fit_rms_twips = " + Format("%.1f", fitRmsTwips) + "\n";
    text += "fit_points = " + std::to_string(fitPoints) + "\n";
    return text;
}

} // namespace mapgen
