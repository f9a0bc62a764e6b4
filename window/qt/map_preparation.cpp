#include "window/qt/map_preparation.h"

#include "window/layout.h"
#include "window/qt/assets.h"
#include "window/qt/twips.h"

#include <cmath>
#include <vector>

namespace win {
namespace {

constexpr int kFirstOutline = quiz::kMountainFirst;

QImage Scale(const QImage& map, qreal ratio) {
    QImage scaled = map.scaled(MapPreparation::DeviceSize(ratio), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

// Where outline picture `id` was cut from the map, in pixels of the map as decoded.
QPoint CropOrigin(int id, QSize mapSize) {
    const TwipRect r = Image3Home(id);
    const double perPixelAcross = double(kImage1Home.width) / mapSize.width();
    const double perPixelDown = double(kImage1Home.height) / mapSize.height();
    return QPoint(static_cast<int>(std::lround((r.left - kImage1Home.left) / perPixelAcross)),
                  static_cast<int>(std::lround((r.top - kImage1Home.top) / perPixelDown)));
}

// Scales the map with outline `id` laid in and compares it with the map scaled alone. The
// outline is written into `map` only where it differs from it, and those pixels are put back
// afterwards, so no copy of the whole map is needed.
PixelDifference ScaleWithOutline(QImage& map, const QImage& scaledMap, int id, qreal ratio) {
    const QImage outline = LoadOutlineImage(id).convertToFormat(QImage::Format_RGB32);
    const QPoint origin = CropOrigin(id, map.size());
    const QRect inMap = QRect(origin, outline.size()).intersected(map.rect());
    struct Replaced {
        QRgb* at;
        QRgb original;
    };
    std::vector<Replaced> replaced;
    for (int y = inMap.top(); y <= inMap.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(map.scanLine(y));
        const auto* from = reinterpret_cast<const QRgb*>(outline.constScanLine(y - origin.y()));
        for (int x = inMap.left(); x <= inMap.right(); ++x) {
            const QRgb wanted = from[x - origin.x()];
            if (row[x] != wanted) {
                replaced.push_back({row + x, row[x]});
                row[x] = wanted;
            }
        }
    }
    if (replaced.empty())
        return {};
    const QImage scaled = Scale(map, ratio);
    for (const Replaced& pixel : replaced)
        *pixel.at = pixel.original;
    return PixelDifference::Between(scaledMap, scaled);
}

} // namespace

MapPreparation::MapPreparation(qreal ratio)
    : ratio_(ratio), worker_([this](std::stop_token stop) { Prepare(std::move(stop)); }) {}

MapPreparation::~MapPreparation() = default;

QSize MapPreparation::DeviceSize(qreal ratio) {
    const QSize size = ToPixels(kImage1Home).size();
    return QSize(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)));
}

void MapPreparation::Prepare(std::stop_token stop) {
    Outlines outlines;
    try {
        // The full-size map lives only here: four times the size of what is shown.
        QImage map = LoadMapImage().convertToFormat(QImage::Format_RGB32);
        const QImage scaled = map.isNull() ? QImage() : Scale(map, ratio_);
        mapPromise_.set_value(scaled);
        for (int i = 0; i < kOutlineCount && !scaled.isNull() && !stop.stop_requested(); ++i)
            outlines[i] = ScaleWithOutline(map, scaled, kFirstOutline + i, ratio_);
    } catch (...) {
        // Out of memory: what is missing is not drawn. Neither future may be left waiting.
        try {
            mapPromise_.set_value(QImage());
        } catch (const std::future_error&) {
        }
    }
    outlinesPromise_.set_value(std::move(outlines));
}

const QImage& MapPreparation::Map() {
    if (!map_)
        map_ = mapFuture_.get();
    return *map_;
}

const PixelDifference& MapPreparation::Outline(int id) {
    static const PixelDifference kNone;
    if (id < kFirstOutline || id >= kFirstOutline + kOutlineCount)
        return kNone;
    if (!outlines_)
        outlines_ = outlinesFuture_.get();
    return (*outlines_)[static_cast<std::size_t>(id - kFirstOutline)];
}

} // namespace win
