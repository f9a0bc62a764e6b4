/*
 * Works out which pixels of the scaled map change when an outline is laid in, without scaling the
 * whole picture again. ScaledOutline first marks the target pixels fed by a source pixel that the
 * outline alters, then resamples just those from LaidIn, a view that reads the outline inside its
 * crop and the map elsewhere. Pixels whose colour really differs go into the result.
 */
#include "window/qt/scaled_outline.h"

#include <QRect>

#include <cmath>
#include <vector>

namespace win {
namespace {

// The map with the outline laid in, read at full size.
class LaidIn {
public:
    // Keeps references to both images, so they must outlive this object. The crop is cut to the
    // map, so an outline reaching past its edge is never read there.
    LaidIn(const QImage& map, const QImage& outline, QPoint origin)
        : map_(map), outline_(outline), origin_(origin),
          crop_(QRect(origin, outline.size()).intersected(map.rect())) {}

    const QRect& Crop() const { return crop_; }
    // Valid only inside the crop, as OutlinePixel does no bounds check.
    bool Changes(int x, int y) const { return MapPixel(x, y) != OutlinePixel(x, y); }
    QRgb Pixel(int x, int y) const {
        return crop_.contains(x, y) ? OutlinePixel(x, y) : MapPixel(x, y);
    }

private:
    QRgb MapPixel(int x, int y) const {
        return reinterpret_cast<const QRgb*>(map_.constScanLine(y))[x];
    }
    // Takes map coordinates: with the origin at (10, 20), map pixel (12, 25) is column 2, row 5 of
    // the outline.
    QRgb OutlinePixel(int x, int y) const {
        return reinterpret_cast<const QRgb*>(
            outline_.constScanLine(y - origin_.y()))[x - origin_.x()];
    }

    const QImage& map_;
    const QImage& outline_;
    QPoint origin_;
    QRect crop_;
};

// Each tap's weight is its row weight times its column weight. The sums stay in floating point and
// are rounded once at the end, so no rounding error builds up between taps.
QRgb Resample(const LaidIn& source, const AxisResampling& across, const AxisResampling& down,
              QPoint target) {
    double red = 0, green = 0, blue = 0;
    for (const AxisResampling::Tap& row : down.TapsOf(target.y()))
        for (const AxisResampling::Tap& column : across.TapsOf(target.x())) {
            const QRgb pixel = source.Pixel(column.source, row.source);
            const double weight = row.weight * column.weight;
            red += weight * qRed(pixel);
            green += weight * qGreen(pixel);
            blue += weight * qBlue(pixel);
        }
    auto channel = [](double value) { return static_cast<int>(std::lround(value)); };
    return qRgb(channel(red), channel(green), channel(blue));
}

} // namespace

PixelDifference ScaledOutline(const QImage& map, const QImage& scaledMap, const QImage& outline,
                              QPoint origin, const AxisResampling& across,
                              const AxisResampling& down) {
    PixelDifference difference;
    const LaidIn source(map, outline, origin);
    const QRect crop = source.Crop();
    // No overlap, or resamplings that do not fit the image sizes, gives an empty difference; going
    // on would index outside the scan lines.
    if (crop.isEmpty() || across.SourceLength() != map.width() ||
        down.SourceLength() != map.height() ||
        scaledMap.size() != QSize(across.TargetLength(), down.TargetLength()))
        return difference;

    // The screen pixels that take in a changed source pixel.
    const QRect targets(
        QPoint(across.TargetsOf(crop.left()).first, down.TargetsOf(crop.top()).first),
        QPoint(across.TargetsOf(crop.right()).second, down.TargetsOf(crop.bottom()).second));
    // One flag per pixel of targets, row by row: if targets starts at (4, 2) and is 10 wide, pixel
    // (6, 3) has index 12. Flags keep a target fed by several changed pixels from being resampled
    // more than once.
    std::vector<bool> touched(static_cast<std::size_t>(targets.width()) * targets.height());
    for (int y = crop.top(); y <= crop.bottom(); ++y)
        for (int x = crop.left(); x <= crop.right(); ++x) {
            if (!source.Changes(x, y))
                continue;
            const auto [top, bottom] = down.TargetsOf(y);
            const auto [left, right] = across.TargetsOf(x);
            for (int ty = top; ty <= bottom; ++ty)
                for (int tx = left; tx <= right; ++tx)
                    touched[static_cast<std::size_t>(ty - targets.top()) * targets.width() +
                            (tx - targets.left())] = true;
        }

    for (int ty = targets.top(); ty <= targets.bottom(); ++ty) {
        const auto* shown = reinterpret_cast<const QRgb*>(scaledMap.constScanLine(ty));
        for (int tx = targets.left(); tx <= targets.right(); ++tx) {
            if (!touched[static_cast<std::size_t>(ty - targets.top()) * targets.width() +
                         (tx - targets.left())])
                continue;
            const QRgb colour = Resample(source, across, down, QPoint(tx, ty));
            // qRgb sets the top byte to 255, but in RGB32 that byte carries no meaning, so it is
            // forced on the shown pixel to compare colour alone.
            if (colour != (shown[tx] | 0xFF000000u))
                difference.Add(QPoint(tx, ty), colour);
        }
    }
    return difference;
}

} // namespace win
