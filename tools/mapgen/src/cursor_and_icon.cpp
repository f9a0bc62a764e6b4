/*
 * Builds palette images for the cursor and the icon, each pixel holding a palette index and a
 * separate transparency flag. The cursor is copied from a text pattern, while the icon is painted
 * with QPainter and then matched colour by colour against a palette. Both start from Blank, which
 * makes the whole square transparent, so only pixels that are explicitly set show up.
 */
#include "cursor_and_icon.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <string_view>

namespace mapgen {
namespace {

// The 16 colours of the classic Windows palette, in its order.
const std::vector<QColor> kClassicPalette{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
// Positions in kClassicPalette; reordering the palette means changing these too.
constexpr unsigned char kBlack = 0, kSilver = 7, kGrey = 8, kWhite = 15;

// Black outline, white face, silver shading on its right, a grey shadow beside it.
constexpr std::array<std::string_view, 19> kArrow{
    "....K.....", "...KWK....", "..KWWSK...", ".KWWWSSK..", "KWWWWSSSK.",
    "KKKWWSKKKG", "..KWWSKGG.", "..KWWSKG..", "..KWWSKG..", "..KWWSKG..",
    "..KWWSKG..", "..KWWSKG..", "..KWWSKG..", "KKKWWSKKKG", "KWWWWSSSKG",
    ".KWWWSSKG.", "..KWWSKG..", "...KWKG...", "....KG....",
};

// Index 0 is black in both palettes used here, so the index alone can't tell an empty pixel from a
// black one; the transparent flags do that.
PaletteImage Blank(int size, int bitsPerPixel, std::vector<QColor> palette) {
    PaletteImage image;
    image.width = image.height = size;
    image.bitsPerPixel = bitsPerPixel;
    image.palette = std::move(palette);
    image.indices.assign(static_cast<std::size_t>(size * size), 0);
    image.transparent.assign(static_cast<std::size_t>(size * size), true);
    return image;
}

// The sheet, drawn without smoothing so that every pixel is one of the palette's colours.
QImage DrawSheet(int size, bool twoColours) {
    // Coordinates are given for a 32-pixel sheet and cut to whole pixels after scaling: at size
    // 16, s is 0.5 and (3, 9) becomes (1, 4).
    const double s = size / 32.0;
    auto scaled = [&](std::initializer_list<QPoint> points) {
        QPolygon polygon;
        for (const QPoint& p : points)
            polygon << QPoint(static_cast<int>(p.x() * s), static_cast<int>(p.y() * s));
        return polygon;
    };
    const QPolygon sheet = scaled({{3, 9}, {24, 3}, {29, 21}, {8, 28}});
    const QPolygon titleBar = scaled({{3, 9}, {24, 3}, {25, 8}, {4, 14}});
    // The shadow offset is rounded to 2 pixels at size 32 and 1 pixel at size 16.
    const QPolygon shadow =
        sheet.translated(static_cast<int>(2 * s + 0.5), static_cast<int>(2 * s + 0.5));

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The two-colour palette has no grey, so that version goes without a shadow and gets a black
    // title bar in place of the cyan one.
    if (!twoColours) {
        painter.setPen(QColor(128, 128, 128));
        painter.setBrush(QColor(128, 128, 128));
        painter.drawPolygon(shadow);
    }
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPolygon(sheet);
    painter.setBrush(twoColours ? QColor(0, 0, 0) : QColor(0, 255, 255));
    painter.drawPolygon(titleBar);
    return image;
}

// Expects a square image, since Blank takes only the width. A pixel whose colour isn't in the
// palette stays transparent, so DrawSheet may use only exact palette colours and no smoothing.
PaletteImage ToPalette(const QImage& drawn, int bitsPerPixel, const std::vector<QColor>& palette) {
    PaletteImage image = Blank(drawn.width(), bitsPerPixel, palette);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor c = drawn.pixelColor(x, y);
            // The background was filled with alpha 0 and is skipped here, keeping the transparent
            // flag set by Blank.
            if (c.alpha() < 128)
                continue;
            const std::size_t at = static_cast<std::size_t>(y * drawn.width() + x);
            for (std::size_t i = 0; i < palette.size(); ++i) {
                if (palette[i].rgb() == c.rgb()) {
                    image.indices[at] = static_cast<unsigned char>(i);
                    image.transparent[at] = false;
                }
            }
        }
    }
    return image;
}

} // namespace

PaletteImage ScrollCursor() {
    PaletteImage cursor = Blank(32, 4, kClassicPalette);
    for (std::size_t y = 0; y < kArrow.size(); ++y) {
        for (std::size_t x = 0; x < kArrow[y].size(); ++x) {
            unsigned char index = 0;
            switch (kArrow[y][x]) {
            case 'K':
                index = kBlack;
                break;
            case 'W':
                index = kWhite;
                break;
            case 'S':
                index = kSilver;
                break;
            case 'G':
                index = kGrey;
                break;
            default:
                // A dot leaves the pixel transparent; this continue goes on with the next column
                // of the pattern.
                continue;
            }
            // The pattern is 10 by 19 but the cursor is 32 wide, so rows advance by 32. The
            // hotspot (4, 9) falls on the middle one of the 19 rows.
            const std::size_t at = y * 32 + x;
            cursor.indices[at] = index;
            cursor.transparent[at] = false;
        }
    }
    return cursor;
}

std::vector<PaletteImage> ProgramIcon() {
    const std::vector<QColor> twoColours{{0, 0, 0}, {255, 255, 255}};
    // The bit depth has to hold the palette's last index: 1 bit for 2 colours, 4 bits for 16.
    return {ToPalette(DrawSheet(32, true), 1, twoColours),
            ToPalette(DrawSheet(32, false), 4, kClassicPalette),
            ToPalette(DrawSheet(16, false), 4, kClassicPalette)};
}

} // namespace mapgen
