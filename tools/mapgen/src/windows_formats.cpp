/*
 * Encodes images as BMP, ICO and CUR bytes in memory. The formats share the info header and the
 * bottom-up rows padded to four bytes. Icons and cursors go through EncodeDirectory, which encodes
 * the images with EncodeIconImage before writing the directory that gives their sizes and offsets.
 * Field widths come from the integer types streamed, so changing a type changes the file layout.
 */
#include "windows_formats.h"

#include <QDataStream>
#include <QIODevice>

#include <functional>

namespace mapgen {
namespace {

constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kBiRgb = 0;
constexpr qint32 kPixelsPerMetre = 2835; // 72 dpi

// Rounds a row up to whole 32-bit units: 17 pixels of 24 bits are 408 bits, so 13 units or 52
// bytes.
int RowBytes(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

// QDataStream writes big-endian by default, so this must come before the first field.
QDataStream& LittleEndian(QDataStream& out) {
    out.setByteOrder(QDataStream::LittleEndian);
    return out;
}

void WriteInfoHeader(QDataStream& out, int width, int height, int bitsPerPixel, quint32 imageSize,
                     quint32 colours) {
    // The fields add up to the 40 bytes announced in the first one; the single 1 is the number of
    // planes.
    out << kInfoHeaderSize << qint32(width) << qint32(height) << quint16(1) << quint16(bitsPerPixel)
        << kBiRgb << imageSize << kPixelsPerMetre << kPixelsPerMetre << colours << quint32(0);
}

// Pixel rows bottom-up, each padded to four bytes, as BMP, ICO and CUR store them.
QByteArray PackedRows(int width, int height, int bitsPerPixel,
                      const std::function<int(int, int)>& value) {
    const int rowBytes = RowBytes(width, bitsPerPixel);
    QByteArray rows(rowBytes * height, '\0');
    for (int y = 0; y < height; ++y) {
        char* row = rows.data() + (height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitsPerPixel;
            // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by
            // 0. This works for depths of 1, 2, 4 and 8, and the value must fit the depth or it
            // spills into its neighbour.
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(row[bit / 8] | (value(x, y) << shift));
        }
    }
    return rows;
}

QByteArray EncodeIconImage(const PaletteImage& image) {
    const int colours = 1 << image.bitsPerPixel;
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y * image.width + x); };
    const QByteArray colourRows =
        PackedRows(image.width, image.height, image.bitsPerPixel, [&](int x, int y) {
            // Windows masks the screen and then XORs the colour in, so see-through pixels need
            // index 0 here, with black as palette entry 0, and a 1 in the mask.
            return image.transparent[at(x, y)] ? 0 : image.indices[at(x, y)];
        });
    const QByteArray maskRows = PackedRows(image.width, image.height, 1, [&](int x, int y) {
        return image.transparent[at(x, y)] ? 1 : 0;
    });
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    LittleEndian(out);
    // The height counts the colour and the mask rows together.
    WriteInfoHeader(out, image.width, image.height * 2, image.bitsPerPixel,
                    static_cast<quint32>(colourRows.size() + maskRows.size()), 0);
    // The header's colour count of 0 means a full palette, so short ones are filled up with black:
    // 16 entries at 4 bits, even if only 5 are given.
    for (int i = 0; i < colours; ++i) {
        const QColor c = i < static_cast<int>(image.palette.size())
                             ? image.palette[static_cast<std::size_t>(i)]
                             : QColor(0, 0, 0);
        // Palette entries are stored blue, green, red and a reserved zero.
        out << quint8(c.blue()) << quint8(c.green()) << quint8(c.red()) << quint8(0);
    }
    out.writeRawData(colourRows.constData(), static_cast<int>(colourRows.size()));
    out.writeRawData(maskRows.constData(), static_cast<int>(maskRows.size()));
    return bytes;
}

// Shared layout of .ico (type 1) and .cur (type 2): a directory, then the images.
QByteArray EncodeDirectory(const std::vector<PaletteImage>& images, quint16 type, int hotspotX,
                           int hotspotY) {
    std::vector<QByteArray> encoded;
    for (const PaletteImage& image : images)
        encoded.push_back(EncodeIconImage(image));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    LittleEndian(out);
    out << quint16(0) << type << quint16(images.size());
    // Image data starts after the 6-byte header and 16 bytes per entry: at 38 for two images.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const PaletteImage& image = images[i];
        const int colours = 1 << image.bitsPerPixel;
        // A width or height of 256 wraps to 0 in the byte, which is how the format writes 256.
        out << quint8(image.width) << quint8(image.height) << quint8(colours < 256 ? colours : 0)
            << quint8(0);
        // The same two words hold planes and bit depth in an icon but the hotspot in a cursor.
        if (type == 1)
            out << quint16(1) << quint16(image.bitsPerPixel);
        else
            out << quint16(hotspotX) << quint16(hotspotY);
        out << quint32(encoded[i].size()) << offset;
        offset += static_cast<quint32>(encoded[i].size());
    }
    // The images must follow in directory order, since the offsets were summed that way.
    for (const QByteArray& image : encoded)
        out.writeRawData(image.constData(), static_cast<int>(image.size()));
    return bytes;
}

} // namespace

QByteArray EncodeBmp24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    const int rowBytes = RowBytes(image.width(), 24);
    const quint32 imageSize = static_cast<quint32>(rowBytes * image.height());
    constexpr quint32 kHeadersSize = 14 + kInfoHeaderSize;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    LittleEndian(out);
    // The 14-byte file header: signature, file size, two reserved words and the offset of the
    // pixels, 54.
    out << quint8('B') << quint8('M') << quint32(kHeadersSize + imageSize) << quint16(0)
        << quint16(0) << kHeadersSize;
    WriteInfoHeader(out, image.width(), image.height(), 24, imageSize, 0);
    // Reused for all rows; the padding bytes at its end are never written and stay zero.
    QByteArray row(rowBytes, '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        const uchar* rgb = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // RGB888 holds red first, while BMP wants blue first, so the outer two bytes change
            // places.
            row[3 * x] = static_cast<char>(rgb[3 * x + 2]);
            row[3 * x + 1] = static_cast<char>(rgb[3 * x + 1]);
            row[3 * x + 2] = static_cast<char>(rgb[3 * x]);
        }
        out.writeRawData(row.constData(), rowBytes);
    }
    return bytes;
}

QByteArray EncodeIcon(const std::vector<PaletteImage>& images) {
    return EncodeDirectory(images, 1, 0, 0);
}

// The hotspot is in pixels from the image's top left corner.
QByteArray EncodeCursor(const PaletteImage& image, int hotspotX, int hotspotY) {
    return EncodeDirectory({image}, 2, hotspotX, hotspotY);
}

} // namespace mapgen
