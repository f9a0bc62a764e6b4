#include "window/qt/map_pictures.h"

#include "window/layout.h"
#include "window/qt/assets.h"
#include "window/qt/twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>

namespace win {
namespace {

constexpr QSize kBitmapSize(1232, 1473);

QSize DeviceSize(qreal ratio) {
    const QSize size = MapPictures::DisplaySize();
    return QSize(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)));
}

// Where an outline picture was cut from the map, in map bitmap pixels.
QPoint CropOrigin(int id) {
    const TwipRect r = Image3Home(id);
    const double perPixelAcross = double(kImage1Home.width) / kBitmapSize.width();
    const double perPixelDown = double(kImage1Home.height) / kBitmapSize.height();
    return QPoint(static_cast<int>(std::lround((r.left - kImage1Home.left) / perPixelAcross)),
                  static_cast<int>(std::lround((r.top - kImage1Home.top) / perPixelDown)));
}

} // namespace

MapPictures::MapPictures() {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    scaling_ = std::async(std::launch::async, [ratio] { return Scale(LoadMapImage(), ratio); });
}

MapPictures::~MapPictures() {
    if (scaling_.valid())
        scaling_.wait();
}

QSize MapPictures::DisplaySize() {
    return ToPixels(kImage1Home).size();
}

QImage MapPictures::Scale(const QImage& source, qreal ratio) {
    QImage scaled =
        source.scaled(DeviceSize(ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

const QPixmap& MapPictures::ScaledMap(qreal ratio) {
    if (scaling_.valid()) {
        QImage early = scaling_.get();
        if (early.devicePixelRatio() == ratio) {
            scaled_ = QPixmap::fromImage(std::move(early));
            scaledRatio_ = ratio;
        }
    }
    if (scaledRatio_ != ratio || scaled_.isNull()) {
        // The full-size map is decoded afresh when needed rather than kept: it is quick to read
        // and four times the size of what is shown.
        scaled_ = QPixmap::fromImage(Scale(LoadMapImage(), ratio));
        scaledRatio_ = ratio;
    }
    return scaled_;
}

const QPixmap& MapPictures::OutlineRegion(int id, const QRect& region, qreal ratio) {
    CachedOutline& cached = outlines_[id];
    if (cached.pixmap.isNull() || cached.region != region || cached.ratio != ratio) {
        // Scaling the whole map with the outline laid in gives exactly the map's own pixels
        // around the red line.
        QImage composite = LoadMapImage();
        const QImage outline = LoadOutlineImage(id);
        if (!outline.isNull()) {
            QPainter painter(&composite);
            painter.drawImage(CropOrigin(id), outline);
        }
        const QImage scaled = Scale(composite, ratio);
        const QRect device(static_cast<int>(std::lround(region.x() * ratio)),
                           static_cast<int>(std::lround(region.y() * ratio)),
                           static_cast<int>(std::lround(region.width() * ratio)),
                           static_cast<int>(std::lround(region.height() * ratio)));
        QImage part = scaled.copy(device);
        part.setDevicePixelRatio(ratio);
        cached = {region, ratio, QPixmap::fromImage(std::move(part))};
    }
    return cached.pixmap;
}

} // namespace win
