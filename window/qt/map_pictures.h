#pragma once
// The map scaled once to its place on the screen, and the outline pictures made from the same
// scaled map, so an outline lies on the map without a seam at any scroll position.

#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <memory>

namespace win {

class MapPreparation;

class MapPictures {
public:
    // Starts preparing the map and the outlines for the screen's pixel ratio at once, on a
    // worker thread, so that they are ready by the time the window is first painted.
    MapPictures();
    ~MapPictures();

    // Null when the map could not be decoded.
    const QPixmap& ScaledMap(qreal devicePixelRatio);

    // The map with outline picture `id` laid in at the place it was cut from, for `region`
    // (layout pixels from the map's top-left corner).
    const QPixmap& OutlineRegion(int id, const QRect& region, qreal devicePixelRatio);
    // Where to draw that picture from the item's top-left corner: at a fractional pixel ratio
    // the item's edge may fall between device pixels, and so drawn the picture still meets
    // the map's own device pixels.
    static QPointF OutlineOffset(const QRect& region, qreal devicePixelRatio);

private:
    MapPreparation& PreparedFor(qreal devicePixelRatio);

    std::unique_ptr<MapPreparation> prepared_;
    bool mapMissing_ = false; // a map that did not decode once is not tried again

    QPixmap map_;
    qreal mapRatio_ = 0;

    // Only one outline is shown at a time, and making one is a copy of its pixels.
    struct ShownOutline {
        int id = -1;
        QRect region;
        qreal ratio = 0;
        QPixmap pixmap;
    };
    ShownOutline outline_;
};

} // namespace win
