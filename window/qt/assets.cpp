#include "window/qt/assets.h"

#include "window/qt/bitmap_reader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <utility>

namespace win {
namespace {

constexpr int kFirstOutlineId = 40, kLastOutlineId = 51;

QString MapName() {
    return QStringLiteral("map.bmp");
}
QString OutlineName(int id) {
    return QStringLiteral("outline_%1.bmp").arg(id);
}
QString CursorName() {
    return QStringLiteral("scroll.cur");
}
QString IconName() {
    return QStringLiteral("app.ico");
}

QString ResourcePath(const QString& name) {
    return QStringLiteral(":/assets/") + name;
}

// The bytes of a built-in file; those stored uncompressed are not copied. Null when missing.
QByteArray ResourceBytes(const QString& name) {
    const QResource resource(ResourcePath(name));
    if (!resource.isValid() || resource.data() == nullptr)
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   static_cast<qsizetype>(resource.size()));
}

QImage ReadBuiltInBitmap(const QString& name) {
    return ReadBitmap(ResourceBytes(name)).image;
}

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

QString BitmapError(const QString& name) {
    const QByteArray file = ResourceBytes(name);
    if (file.isNull())
        return QStringLiteral("is missing from the program");
    const QString error = ParseBitmapHeader(file).error;
    return error.isEmpty() ? error : QStringLiteral("is damaged: ") + error;
}

// The cursor and the icon are a few hundred bytes each: reading them whole costs nothing.
QString CursorOrIconError(const QString& name, const QByteArray& format) {
    QByteArray file = ResourceBytes(name);
    if (file.isNull())
        return QStringLiteral("is missing from the program");
    if (!CursorAndIconReadable())
        return {};
    QBuffer buffer(&file);
    QImageReader reader(&buffer, format);
    if (reader.read().isNull())
        return QStringLiteral("is damaged: %1").arg(reader.errorString());
    return {};
}

} // namespace

QImage LoadMapImage() {
    return ReadBuiltInBitmap(MapName());
}

QImage LoadOutlineImage(int id) {
    return ReadBuiltInBitmap(OutlineName(id));
}

QCursor ScrollCursor() {
    const QByteArray file = CursorAndIconReadable() ? ResourceBytes(CursorName()) : QByteArray();
    QImage picture;
    if (file.isEmpty() || !picture.loadFromData(file, "CUR"))
        return QCursor(Qt::SizeVerCursor); // the same double-headed arrow, from the platform
    const Hotspot hot = ReadCursorHotspot(file);
    return QCursor(QPixmap::fromImage(picture), hot.x, hot.y);
}

QIcon AppIcon() {
    return CursorAndIconReadable() ? QIcon(ResourcePath(IconName())) : QIcon();
}

bool CursorAndIconReadable() {
    // One plugin reads both formats. Without it Qt knows no reader for the cursor's format at
    // all, rather than finding its data bad; asking so loads that plugin alone, which reading
    // the cursor needs anyway, not every image plugin there is.
    static const bool readable = [] {
        QByteArray file = ResourceBytes(CursorName());
        QBuffer buffer(&file);
        QImageReader reader(&buffer, "CUR");
        return reader.canRead() || reader.error() != QImageReader::UnsupportedFormatError;
    }();
    return readable;
}

QString FirstPictureError() {
    QStringList bitmaps{MapName()};
    for (int id = kFirstOutlineId; id <= kLastOutlineId; ++id)
        bitmaps.append(OutlineName(id));
    for (const QString& name : bitmaps)
        if (const QString error = BitmapError(name); !error.isEmpty())
            return name + QLatin1Char(' ') + error;
    const std::pair<QString, QByteArray> others[] = {{CursorName(), "CUR"}, {IconName(), "ICO"}};
    for (const auto& [name, format] : others)
        if (const QString error = CursorOrIconError(name, format); !error.isEmpty())
            return name + QLatin1Char(' ') + error;
    return {};
}

} // namespace win
