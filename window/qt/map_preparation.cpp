#include "window/qt/map_preparation.h"

#include "window/layout.h"
#include "window/qt/assets.h"
#include "window/qt/scaled_outline.h"
#include "window/qt/twips.h"

#include <cmath>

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
        // The first paint and the outlines would only slow each other down.
        std::unique_lock lock(mutex_);
        mapTaken_.wait(lock, stop, [this] { return mapWasTaken_; });
        lock.unlock();
        const AxisResampling across(map.width(), scaled.width());
        const AxisResampling down(map.height(), scaled.height());
        for (int i = 0; i < kOutlineCount && !scaled.isNull() && !stop.stop_requested(); ++i) {
            const int id = kFirstOutline + i;
            const QImage outline = LoadOutlineImage(id).convertToFormat(QImage::Format_RGB32);
            outlines[i] =
                ScaledOutline(map, scaled, outline, CropOrigin(id, map.size()), across, down);
        }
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
    if (!map_) {
        map_ = mapFuture_.get();
        const std::lock_guard lock(mutex_);
        mapWasTaken_ = true;
        mapTaken_.notify_one();
    }
    return *map_;
}

const PixelDifference& MapPreparation::Outline(int id) {
    static const PixelDifference kNone;
    if (id < kFirstOutline || id >= kFirstOutline + kOutlineCount)
        return kNone;
    Map();
    if (!outlines_)
        outlines_ = outlinesFuture_.get();
    return (*outlines_)[static_cast<std::size_t>(id - kFirstOutline)];
}

} // namespace win
