#pragma once
// The reader of the program's bitmaps: uncompressed 24-bit pictures, bottom row first or top
// row first, read straight out of memory without the copies and per-pixel calls of Qt's
// general image reader, as the map is decoded at every start. Every header field is checked
// before it is used, so a damaged file is refused with the reason rather than read in part.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace win {

// Neither side of a readable bitmap is longer than this; the map is 1232 x 1473.
inline constexpr int kMaxBitmapSide = 16384;

// Where a bitmap's pixels lie in its file.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool topDown = false; // rows stored from the top row down (a negative height in the file)
    qsizetype pixelOffset = 0;
    qsizetype stride = 0; // bytes of one stored row, padded to a multiple of four
};

struct BitmapHeader {
    BitmapLayout layout;
    QString error; // why the file cannot be read; empty when it can
};

// Reads no byte outside `file` and computes nothing that can overflow, whatever it holds.
BitmapHeader ParseBitmapHeader(QByteArrayView file);

struct DecodedBitmap {
    QImage image; // RGB32; null when `error` is set
    QString error;
};

DecodedBitmap ReadBitmap(QByteArrayView file);

} // namespace win
