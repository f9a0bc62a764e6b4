#include "window/qt/map_pictures.h"

#include "window/qt/map_preparation.h"

#include <QGuiApplication>
#include <cmath>

namespace win {
namespace {

QRect ToDevice(const QRect& r, qreal ratio) {
    auto scale = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    return QRect(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height()));
}

} // namespace

MapPictures::MapPictures()
    : prepared_(std::make_unique<MapPreparation>(qApp ? qApp->devicePixelRatio() : 1.0)) {}

MapPictures::~MapPictures() = default;

MapPreparation& MapPictures::PreparedFor(qreal ratio) {
    if (prepared_->Ratio() != ratio && !mapMissing_) {
        // On a screen of another pixel ratio: the old work is of no more use.
        prepared_.reset();
        prepared_ = std::make_unique<MapPreparation>(ratio);
    }
    return *prepared_;
}

const QPixmap& MapPictures::ScaledMap(qreal ratio) {
    if (mapRatio_ != ratio && !mapMissing_) {
        const QImage& scaled = PreparedFor(ratio).Map();
        mapMissing_ = scaled.isNull();
        map_ = QPixmap::fromImage(scaled); // shares the image's pixels
        mapRatio_ = ratio;
    }
    return map_;
}

QPointF MapPictures::OutlineOffset(const QRect& region, qreal ratio) {
    const QPoint device = ToDevice(region, ratio).topLeft();
    return QPointF(device) / ratio - QPointF(region.topLeft());
}

const QPixmap& MapPictures::OutlineRegion(int id, const QRect& region, qreal ratio) {
    if (outline_.id == id && outline_.region == region && outline_.ratio == ratio)
        return outline_.pixmap;
    MapPreparation& prepared = PreparedFor(ratio);
    const QRect device = ToDevice(region, ratio);
    // The map's own pixels with those the outline changes written over them: exactly the map
    // around the red line.
    QImage part = prepared.Map().copy(device);
    prepared.Outline(id).ApplyTo(part, device.topLeft());
    part.setDevicePixelRatio(ratio);
    outline_ = {id, region, ratio, QPixmap::fromImage(std::move(part))};
    return outline_.pixmap;
}

} // namespace win
