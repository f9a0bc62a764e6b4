#include "window/qt/assets.h"

#include <QFile>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

namespace win {
namespace {

struct Hotspot {
    int x = 0, y = 0;
};

// Qt reads a cursor file's picture but not its hotspot, so take that from the file's first
// directory entry (bytes 4..7 of the entry hold x and y).
Hotspot ReadCursorHotspot(const QByteArray& file) {
    constexpr int kHeader = 6, kEntryHotspot = 4;
    if (file.size() < kHeader + 16)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    return {qFromLittleEndian<quint16>(bytes + kHeader + kEntryHotspot),
            qFromLittleEndian<quint16>(bytes + kHeader + kEntryHotspot + 2)};
}

// An uncompressed 24-bit bitmap read straight out of the program's resources, without the
// copies and per-pixel calls of the general image reader: the map is decoded at every start.
// Anything else goes to Qt's reader.
QImage ReadBitmap(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QImage(path);
    const auto* bytes = resource.data();
    const qint64 size = resource.size();
    constexpr qint64 kHeaders = 14 + 40;
    if (size < kHeaders || bytes[0] != 'B' || bytes[1] != 'M')
        return QImage(path);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22); // positive: bottom row first
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (bitsPerPixel != 24 || compression != 0 || width <= 0 || height <= 0 ||
        qint64(pixelsAt) + stride * height > size)
        return QImage(path);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar* source = bytes + pixelsAt + stride * (height - 1 - y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QImage LoadMapImage() {
    return ReadBitmap(QStringLiteral(":/assets/map.bmp"));
}

QImage LoadOutlineImage(int id) {
    return ReadBitmap(QStringLiteral(":/assets/outline_%1.bmp").arg(id));
}

QCursor ScrollCursor() {
    const QString path = QStringLiteral(":/assets/scroll.cur");
    const QByteArray file = ReadResource(path);
    QImage picture;
    if (file.isEmpty() || !picture.loadFromData(file, "CUR"))
        return QCursor(Qt::SizeVerCursor); // the same double-headed arrow, from the platform
    const Hotspot hot = ReadCursorHotspot(file);
    return QCursor(QPixmap::fromImage(picture), hot.x, hot.y);
}

QIcon AppIcon() {
    return QIcon(QStringLiteral(":/assets/app.ico"));
}

} // namespace win
