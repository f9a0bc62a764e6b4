#include "window/qt/assets.h"

#include <QFile>
#include <QPixmap>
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

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

QImage LoadMapImage() {
    return QImage(QStringLiteral(":/assets/map.bmp"));
}

QImage LoadOutlineImage(int id) {
    return QImage(QStringLiteral(":/assets/outline_%1.bmp").arg(id));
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
