// The program's own bitmap reader: damaged headers are refused, never half read, and what it
// accepts comes out as Qt's general image reader reads it.
#include "window/qt/assets.h"
#include "window/qt/bitmap_reader.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// The header fields of a small test bitmap, sound as they stand.
struct Header {
    char signature[2] = {'B', 'M'};
    std::uint32_t pixelOffset = 54;
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
};

template <typename T> void Put(QByteArray& bytes, int at, T value) {
    qToLittleEndian(value, bytes.data() + at);
}

// The file header, the info header padded to `headerSize` (at most 124 bytes) and then
// `pixels` at `pixelOffset` (at most byte 4096), or right after the headers if that is less.
QByteArray BitmapFile(const Header& h, const QByteArray& pixels) {
    const qsizetype headersEnd = 14 + std::clamp<qsizetype>(h.headerSize, 40, 124);
    const qsizetype pixelsAt = std::min<qsizetype>(h.pixelOffset, 4096);
    QByteArray file(std::max(headersEnd, pixelsAt), '\0');
    file[0] = h.signature[0];
    file[1] = h.signature[1];
    Put(file, 10, h.pixelOffset);
    Put(file, 14, h.headerSize);
    Put(file, 18, h.width);
    Put(file, 22, h.height);
    Put<std::uint16_t>(file, 26, 1); // planes
    Put(file, 28, h.bitsPerPixel);
    Put(file, 30, h.compression);
    file.append(pixels);
    Put<std::uint32_t>(file, 2, static_cast<std::uint32_t>(file.size()));
    return file;
}

// Two rows of three pixels, each row stored blue, green, red and padded to 12 bytes; the top
// row red, green, blue and the bottom row white, black, grey.
const QRgb kTopRow[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
const QRgb kBottomRow[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128)};
const char kTopRowBytes[] = "\x00\x00\xff\x00\xff\x00\xff\x00\x00\x01\x02\x03";
const char kBottomRowBytes[] = "\xff\xff\xff\x00\x00\x00\x80\x80\x80\x04\x05\x06";

QByteArray Rows(const char* first, const char* second) {
    return QByteArray(first, 12) + QByteArray(second, 12);
}
QByteArray BottomUpPixels() {
    return Rows(kBottomRowBytes, kTopRowBytes);
}

QByteArray SoundFile() {
    return BitmapFile({}, BottomUpPixels());
}

void ExpectRefused(const QByteArray& file) {
    const win::DecodedBitmap read = win::ReadBitmap(file);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_FALSE(win::ParseBitmapHeader(file).error.isEmpty());
}

struct DamagedCase {
    const char* name;
    QByteArray file;
};

Header With(void (*change)(Header&)) {
    Header h;
    change(h);
    return h;
}

TEST(BitmapReader, RefusesEveryDamagedHeader) {
    const QByteArray pixels = BottomUpPixels();
    const DamagedCase cases[] = {
        {"empty file", QByteArray()},
        {"cut inside the file header", SoundFile().left(10)},
        {"cut inside the info header", SoundFile().left(40)},
        {"cut in the last pixel row", SoundFile().left(54 + 23)},
        {"no pixel data at all", SoundFile().left(54)},
        {"no BM signature", BitmapFile(With([](Header& h) { h.signature[1] = 'A'; }), pixels)},
        {"12-byte core header", BitmapFile(With([](Header& h) { h.headerSize = 12; }), pixels)},
        {"header size 0xFFFFFFFF",
         BitmapFile(With([](Header& h) { h.headerSize = 0xFFFFFFFF; }), pixels)},
        {"124-byte header in a 78-byte file",
         BitmapFile({}, pixels).replace(14, 1, QByteArray(1, char(124)))},
        // The crash once seen: both sides 0x7FFFFFFF in a 118-byte outline picture, whose row
        // bytes times rows overflowed and so passed the size check.
        {"width and height 0x7FFFFFFF in 118 bytes",
         BitmapFile(With([](Header& h) { h.width = h.height = 0x7FFFFFFF; }),
                    QByteArray(64, '\x7f'))},
        {"width 0x7FFFFFFF", BitmapFile(With([](Header& h) { h.width = 0x7FFFFFFF; }), pixels)},
        {"height 0x7FFFFFFF", BitmapFile(With([](Header& h) { h.height = 0x7FFFFFFF; }), pixels)},
        {"width 0x55555556 (row bytes past 32 bits)",
         BitmapFile(With([](Header& h) { h.width = 0x55555556; }), pixels)},
        {"width 16385, one more than the bound, with all its pixels",
         BitmapFile(With([](Header& h) { h.width = 16385; }), QByteArray(2 * 49156, '\0'))},
        {"height 16385 with all its pixels",
         BitmapFile(With([](Header& h) { h.height = 16385; }), QByteArray(16385 * 12, '\0'))},
        {"zero width", BitmapFile(With([](Header& h) { h.width = 0; }), pixels)},
        {"zero height", BitmapFile(With([](Header& h) { h.height = 0; }), pixels)},
        {"negative width", BitmapFile(With([](Header& h) { h.width = -3; }), pixels)},
        {"height -0x7FFFFFFF", BitmapFile(With([](Header& h) { h.height = -0x7FFFFFFF; }), pixels)},
        {"height -0x80000000, which has no positive twin",
         BitmapFile(With([](Header& h) { h.height = INT32_MIN; }), pixels)},
        {"32 bits per pixel",
         BitmapFile(With([](Header& h) { h.bitsPerPixel = 32; }), QByteArray(24, '\0'))},
        {"8 bits per pixel", BitmapFile(With([](Header& h) { h.bitsPerPixel = 8; }), pixels)},
        {"run-length compressed", BitmapFile(With([](Header& h) { h.compression = 1; }), pixels)},
        {"bit fields", BitmapFile(With([](Header& h) { h.compression = 3; }), pixels)},
        {"pixel offset past the end",
         BitmapFile(With([](Header& h) { h.pixelOffset = 0xFFFFFFF0; }), pixels)},
        {"pixel offset inside the header",
         BitmapFile(With([](Header& h) { h.pixelOffset = 20; }), pixels)},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.file);
    }
}

TEST(BitmapReader, RefusesTheSoundFileCutAtAnyLength) {
    const QByteArray file = SoundFile();
    for (qsizetype length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectRefused(file.left(length));
    }
}

struct SoundCase {
    const char* name;
    QByteArray file;
};

// Stored either way up, behind a longer header or a gap, the picture reads the same, and the
// same as Qt's own reader reads it.
TEST(BitmapReader, ReadsSoundBitmapsAsQtDoes) {
    const SoundCase cases[] = {
        {"bottom row first", SoundFile()},
        {"top row first",
         BitmapFile(With([](Header& h) { h.height = -2; }), Rows(kTopRowBytes, kBottomRowBytes))},
        {"124-byte header",
         BitmapFile(With([](Header& h) { h.headerSize = 124, h.pixelOffset = 138; }),
                    BottomUpPixels())},
        {"pixels 16 bytes after the header",
         BitmapFile(With([](Header& h) { h.pixelOffset = 70; }), BottomUpPixels())},
        {"bytes after the pixels", SoundFile() + QByteArray(7, '\x55')},
    };
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        const win::DecodedBitmap read = win::ReadBitmap(c.file);
        ASSERT_EQ(read.error, QString());
        ASSERT_EQ(read.image.size(), QSize(3, 2));
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(read.image.pixel(x, 0), kTopRow[x]) << x;
            EXPECT_EQ(read.image.pixel(x, 1), kBottomRow[x]) << x;
        }
        EXPECT_EQ(read.image,
                  QImage::fromData(c.file, "BMP").convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BuiltInPictures, AreAllSound) {
    EXPECT_EQ(win::FirstPictureError(), QString());
}

TEST(BuiltInPictures, ReadPixelForPixelAsQtReadsThem) {
    const QImage map = win::LoadMapImage();
    ASSERT_EQ(map.size(), QSize(1232, 1473));
    EXPECT_EQ(map, QImage(":/assets/map.bmp").convertToFormat(QImage::Format_RGB32));
    for (int id = 40; id <= 51; ++id) {
        const QImage outline = win::LoadOutlineImage(id);
        ASSERT_FALSE(outline.isNull()) << id;
        EXPECT_EQ(outline, QImage(QStringLiteral(":/assets/outline_%1.bmp").arg(id))
                               .convertToFormat(QImage::Format_RGB32))
            << id;
    }
}

} // namespace
