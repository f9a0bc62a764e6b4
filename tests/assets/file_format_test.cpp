// The asset files are in the formats the window expects: 24-bit uncompressed bitmaps of the
// stated sizes, a 16-colour cursor with its hotspot, and a three-image icon.

#include "asset_access.h"
#include "tables/outline_sizes.h"
#include "window/layout.h"

#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using assets::ReadAsset;
using assets::U16;
using assets::U32;

// Header and decoder are checked separately: the raw fields must agree with the file's real
// length, and Qt must read the same size. EXPECT rather than ASSERT lets one run report several
// wrong fields.
void ExpectPlainBmp(const QString& name, int width, int height) {
    SCOPED_TRACE(name.toStdString());
    const QByteArray file = ReadAsset(name);
    const assets::BmpInfo info = assets::ReadBmpInfo(file);
    EXPECT_TRUE(info.signature);
    EXPECT_EQ(info.fileSize, static_cast<std::uint32_t>(file.size()));
    EXPECT_EQ(info.width, width);
    // A negative height would mean rows stored top-down, so the positive value also pins the row
    // order.
    EXPECT_EQ(info.height, height);
    EXPECT_EQ(info.bitsPerPixel, 24);
    EXPECT_EQ(info.compression, 0u); // BI_RGB
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16, while the
    // map's 1232 take 3696 with no padding.
    const std::uint32_t rowBytes = static_cast<std::uint32_t>((width * 3 + 3) / 4 * 4);
    EXPECT_EQ(info.pixelOffset + rowBytes * static_cast<std::uint32_t>(height), info.fileSize);
    const QImage image(assets::PathOf(name));
    EXPECT_EQ(image.size(), QSize(width, height));
}

TEST(MapFile, IsAPlain24BitBitmapOfTheMapSize) {
    ExpectPlainBmp(QStringLiteral("map.bmp"), assets::kMapWidth, assets::kMapHeight);
}

TEST(OutlineFiles, ArePlain24BitBitmapsOfTheirSizes) {
    for (int id = mapdata::kFirstOutlineId; id < mapdata::kFirstOutlineId + mapdata::kOutlineCount;
         ++id) {
        const mapdata::PixelSize size = mapdata::OutlineSize(id);
        ExpectPlainBmp(QStringLiteral("outline_%1.bmp").arg(id), size.width, size.height);
    }
}

// Shown over its rectangle, each outline picture keeps the map's scale to within 3%.
TEST(OutlineFiles, KeepTheMapScaleOverTheirRectangles) {
    for (int id = mapdata::kFirstOutlineId; id < mapdata::kFirstOutlineId + mapdata::kOutlineCount;
         ++id) {
        SCOPED_TRACE(id);
        const win::TwipRect rect = win::Image3Home(id);
        const mapdata::PixelSize size = mapdata::OutlineSize(id);
        // One map pixel is about 10.19 twips wide, so a 100-pixel picture passes over a rectangle
        // of roughly 990 to 1050 twips.
        EXPECT_NEAR(size.width * assets::kTwipsPerPixelX / rect.width, 1.0, 0.03);
        EXPECT_NEAR(size.height * assets::kTwipsPerPixelY / rect.height, 1.0, 0.03);
    }
}

// One layout serves both file kinds: the two 16-bit fields hold the hotspot in a cursor, but
// colour planes and bits per pixel in an icon.
struct DirectoryEntry {
    int width, height, colours, planesOrHotspotX, bitsOrHotspotY;
    std::uint32_t size, offset;
};

// Entries of 16 bytes follow a 6-byte header, so index 2 starts at byte 38. Callers must first
// check that the file is long enough, as nothing here tests the bounds.
DirectoryEntry EntryAt(const QByteArray& file, int index) {
    const int at = 6 + 16 * index;
    auto byte = [&](int i) { return static_cast<int>(static_cast<unsigned char>(file[at + i])); };
    // A stored width or height of 0 stands for 256, which does not fit in one byte.
    return {byte(0) == 0 ? 256 : byte(0),
            byte(1) == 0 ? 256 : byte(1),
            byte(2),
            U16(file, at + 4),
            U16(file, at + 6),
            U32(file, at + 8),
            U32(file, at + 12)};
}

// The image of an entry: a BITMAPINFOHEADER whose height counts colour and mask rows.
void ExpectEntryImage(const QByteArray& file, const DirectoryEntry& entry, int bitsPerPixel) {
    const int at = static_cast<int>(entry.offset);
    // ASSERT leaves only this helper, so an entry that runs past the file is not read; the calling
    // test goes on.
    ASSERT_LE(entry.offset + entry.size, static_cast<std::uint32_t>(file.size()));
    EXPECT_EQ(U32(file, at), 40u);
    EXPECT_EQ(assets::I32(file, at + 4), entry.width);
    EXPECT_EQ(assets::I32(file, at + 8), entry.height * 2);
    EXPECT_EQ(U16(file, at + 14), bitsPerPixel);
    EXPECT_EQ(U32(file, at + 16), 0u);
    // Both kinds of row are padded to 4 bytes, so a 16-pixel mask row still takes 4.
    const std::uint32_t colourRows =
        static_cast<std::uint32_t>((entry.width * bitsPerPixel + 31) / 32 * 4 * entry.height);
    const std::uint32_t maskRows =
        static_cast<std::uint32_t>((entry.width + 31) / 32 * 4 * entry.height);
    // For 32 x 32 at 4 bits, 40 for the header, 64 for 16 palette entries, 512 of colour and 128
    // of mask make 744.
    EXPECT_EQ(entry.size, 40 + 4u * (1u << bitsPerPixel) + colourRows + maskRows);
}

TEST(CursorFile, IsOne32By32SixteenColourImageWithItsHotspot) {
    const QByteArray file = ReadAsset(QStringLiteral("scroll.cur"));
    // 22 bytes are the header and one entry; the count must then be 1 before that entry is read.
    ASSERT_GE(file.size(), 22);
    EXPECT_EQ(U16(file, 0), 0);
    EXPECT_EQ(U16(file, 2), 2); // cursor
    ASSERT_EQ(U16(file, 4), 1);
    const DirectoryEntry entry = EntryAt(file, 0);
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colours, 16);
    EXPECT_EQ(entry.planesOrHotspotX, 4);
    EXPECT_EQ(entry.bitsOrHotspotY, 9);
    ExpectEntryImage(file, entry, 4);
}

// The arrow stands in the cell's top-left corner, about 10 x 19 pixels, with the hotspot on
// its shaft; the rest of the cell is transparent.
TEST(CursorFile, ShowsADoubleArrowInTheTopLeftCorner) {
    const QImage cursor =
        QImage(assets::PathOf(QStringLiteral("scroll.cur"))).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(cursor.size(), QSize(32, 32));
    // A null rectangle united with another gives the other, so this grows into the bounding box of
    // the visible pixels.
    QRect drawn;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(cursor.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    EXPECT_EQ(drawn.topLeft(), QPoint(0, 0));
    EXPECT_NEAR(drawn.width(), 10, 1);
    EXPECT_NEAR(drawn.height(), 19, 1);
    // qRgb has full alpha, so the pixel must be opaque as well as white.
    EXPECT_EQ(cursor.pixel(4, 9), qRgb(255, 255, 255)); // the hotspot: the shaft's white face
    EXPECT_EQ(cursor.pixel(2, 9), qRgb(0, 0, 0));       // the shaft's outline
}

TEST(IconFile, HoldsTheThreeImagesOfTheProgramIcon) {
    const QByteArray file = ReadAsset(QStringLiteral("app.ico"));
    ASSERT_GE(file.size(), 6 + 3 * 16);
    EXPECT_EQ(U16(file, 2), 1); // icon
    ASSERT_EQ(U16(file, 4), 3);
    struct Expected {
        int size, colours, bits;
    };
    // Listed in directory order: reordering the images in the file fails the test even if all
    // three are present.
    const Expected expected[] = {{32, 2, 1}, {32, 16, 4}, {16, 16, 4}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const DirectoryEntry entry = EntryAt(file, i);
        EXPECT_EQ(entry.width, expected[i].size);
        EXPECT_EQ(entry.height, expected[i].size);
        EXPECT_EQ(entry.colours, expected[i].colours);
        EXPECT_EQ(entry.bitsOrHotspotY, expected[i].bits);
        ExpectEntryImage(file, entry, expected[i].bits);
    }
}

// The colour images show a white sheet, a cyan title bar and a grey shadow.
TEST(IconFile, LoadsAsAnIconWithSheetTitleBarAndShadow) {
    const QIcon icon(assets::PathOf(QStringLiteral("app.ico")));
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(icon.availableSizes().contains(QSize(16, 16)));
    for (int size : {32, 16}) {
        SCOPED_TRACE(size);
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        // Only exact, opaque colours count, so blended edge pixels are left out.
        int white = 0, cyan = 0, grey = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                white += p == qRgb(255, 255, 255);
                cyan += p == qRgb(0, 255, 255);
                grey += p == qRgb(128, 128, 128);
            }
        }
        EXPECT_GT(white, cyan);
        EXPECT_GT(cyan, 0);
        EXPECT_GT(grey, 0);
    }
}

// QPixmap needs an existing QGuiApplication. A failed load gives a null pixmap without an
// exception, so each file is checked by isNull.
TEST(PictureFiles, LoadAsPixmapsForTheWindow) {
    EXPECT_FALSE(QPixmap(assets::PathOf(QStringLiteral("map.bmp"))).isNull());
    EXPECT_FALSE(QPixmap(assets::PathOf(QStringLiteral("scroll.cur"))).isNull());
    for (int id = mapdata::kFirstOutlineId; id < mapdata::kFirstOutlineId + mapdata::kOutlineCount;
         ++id)
        EXPECT_FALSE(QPixmap(assets::PathOf(QStringLiteral("outline_%1.bmp").arg(id))).isNull())
            << id;
}

} // namespace
