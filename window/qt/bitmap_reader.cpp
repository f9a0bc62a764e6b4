/*
 * Turns an uncompressed 24-bit bitmap held in memory into an RGB32 image. ParseBitmapHeader checks
 * the header and yields either a layout or a reason for refusal; ReadBitmap starts on the pixels
 * only once that check has passed, and relies on it for its unchecked pointer arithmetic. Rows are
 * decoded in separate bands, on several threads when the picture is large enough.
 */
#include "window/qt/bitmap_reader.h"

#include <QtEndian>

#include <algorithm>
#include <thread>
#include <vector>

namespace win {
namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40; // BITMAPINFOHEADER; later versions only add fields
constexpr qint64 kPixelsPerThread = 400'000;
constexpr qint64 kMaxThreads = 4;

BitmapHeader Refused(const QString& why) {
    return {{}, why};
}

} // namespace

BitmapHeader ParseBitmapHeader(QByteArrayView file) {
    const qint64 size = file.size();
    const auto* bytes = reinterpret_cast<const uchar*>(file.data());
    // Enough for the signature and the header's own size field, the only parts read before the
    // next length check.
    if (size < kFileHeaderSize + 4)
        return Refused(QStringLiteral("%1 bytes, too short for a bitmap").arg(size));
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return Refused(QStringLiteral("not a bitmap (no \"BM\" signature)"));
    const qint64 headerSize = qFromLittleEndian<quint32>(bytes + kFileHeaderSize);
    if (headerSize < kInfoHeaderSize)
        return Refused(QStringLiteral("a header of %1 bytes, fewer than 40").arg(headerSize));
    // Once past this, at least 14 + 40 = 54 bytes exist, which covers the fixed-offset reads
    // below, the last ending at byte 34.
    if (headerSize > size - kFileHeaderSize)
        return Refused(QStringLiteral("the %1-byte header runs past the end of the %2-byte file")
                           .arg(headerSize)
                           .arg(size));

    const qint64 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (bitsPerPixel != 24)
        return Refused(QStringLiteral("%1 bits per pixel, not 24").arg(bitsPerPixel));
    if (compression != 0)
        return Refused(QStringLiteral("compression method %1, not uncompressed").arg(compression));
    if (width < 1 || width > kMaxBitmapSide)
        return Refused(
            QStringLiteral("width %1, not between 1 and %2").arg(width).arg(kMaxBitmapSide));
    // Widened before the sign is dropped: the most negative height has no positive twin.
    const qint64 rows = height < 0 ? -qint64(height) : qint64(height);
    if (rows < 1 || rows > kMaxBitmapSide)
        return Refused(QStringLiteral("height %1, not between 1 and %2 rows either way up")
                           .arg(height)
                           .arg(kMaxBitmapSide));
    if (pixelOffset < kFileHeaderSize + headerSize)
        return Refused(
            QStringLiteral("the pixel data at byte %1 overlaps the header").arg(pixelOffset));

    // Both sides are bounded above, so neither product comes near the range of 64 bits.
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    // Stored rows are padded to four bytes: a width of 1233 needs 3699 bytes and takes up 3700.
    const qint64 pixelBytes = stride * rows;
    // The offset is tested first, so the subtraction cannot go negative.
    if (pixelOffset > size || pixelBytes > size - pixelOffset)
        return Refused(QStringLiteral("%1 bytes of pixels from byte %2 run past the end of the "
                                      "%3-byte file")
                           .arg(pixelBytes)
                           .arg(pixelOffset)
                           .arg(size));
    return {{width, static_cast<int>(rows), height < 0, static_cast<qsizetype>(pixelOffset),
             static_cast<qsizetype>(stride)},
            {}};
}

DecodedBitmap ReadBitmap(QByteArrayView file) {
    const BitmapHeader header = ParseBitmapHeader(file);
    if (!header.error.isEmpty())
        return {{}, header.error};
    const BitmapLayout& layout = header.layout;
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull())
        return {
            {},
            QStringLiteral("no memory for %1 x %2 pixels").arg(layout.width).arg(layout.height)};
    const auto* pixels = reinterpret_cast<const uchar*>(file.data()) + layout.pixelOffset;
    uchar* firstRow = image.bits(); // detaches once, so the rows below can be written at once
    const qsizetype rowBytes = image.bytesPerLine();
    // Each call writes only its own rows and reads shared data that stays unchanged, so bands need
    // no lock.
    auto decodeRows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            // With 1473 rows stored bottom first, the top row y = 0 comes from stored row 1472.
            const int storedRow = layout.topDown ? y : layout.height - 1 - y;
            const uchar* source = pixels + layout.stride * storedRow;
            auto* target = reinterpret_cast<QRgb*>(firstRow + rowBytes * y);
            for (int x = 0; x < layout.width; ++x, source += 3)
                target[x] = qRgb(source[2], source[1], source[0]);
        }
    };
    // A picture as large as the map is decoded at every start, on the way to the first paint:
    // its rows are shared out among a few threads.
    const qint64 pixelCount = qint64(layout.width) * layout.height;
    // The 1232 x 1473 map has 1,814,736 pixels, which gives 4 parts; below 800,000 the calling
    // thread works alone.
    const int parts =
        pixelCount < kPixelsPerThread
            ? 1
            : static_cast<int>(std::min<qint64>(kMaxThreads, pixelCount / kPixelsPerThread));
    {
        // The jthreads join when this block closes, so all rows are written before the image is
        // moved out.
        std::vector<std::jthread> helpers;
        // Multiplying before dividing makes the bands meet without gaps: 1473 rows in 4 parts
        // split at 368, 736 and 1104, and the last band takes the remainder.
        for (int part = 1; part < parts; ++part)
            helpers.emplace_back(decodeRows, layout.height * part / parts,
                                 layout.height * (part + 1) / parts);
        decodeRows(0, layout.height / parts);
    }
    return {std::move(image), {}};
}

} // namespace win
