#pragma once
// Writers for the Windows picture formats of the assets: 24-bit uncompressed BMP, and
// icons and cursors made of palette images with a transparency mask.

#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

namespace mapgen {

// A 24-bit, bottom-up, uncompressed (BI_RGB) bitmap file.
QByteArray EncodeBmp24(const QImage& image);

// One image of an icon or cursor: palette indices and a mask, row-major from the top.
struct PaletteImage {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 4;               // 1 (2 colours) or 4 (16 colours)
    std::vector<QColor> palette;        // 2 or 16 entries
    std::vector<unsigned char> indices; // width * height
    std::vector<bool> transparent;      // width * height
};

// An .ico file holding the images in order.
QByteArray EncodeIcon(const std::vector<PaletteImage>& images);
// A .cur file with one image and its hotspot.
QByteArray EncodeCursor(const PaletteImage& image, int hotspotX, int hotspotY);

} // namespace mapgen
