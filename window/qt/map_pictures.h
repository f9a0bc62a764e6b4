#pragma once
// The map scaled once to its place on the screen, and the outline pictures cut from the same
// scaled image, so an outline lies on the map without a seam at any scroll position.

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <future>
#include <map>

namespace win {

class MapPictures {
public:
    // Starts scaling the map for the screen's pixel ratio at once, on a worker thread, so that
    // it is ready by the time the window is first painted.
    MapPictures();
    ~MapPictures();

    // The map's size on the screen in layout pixels.
    static QSize DisplaySize();

    const QPixmap& ScaledMap(qreal devicePixelRatio);

    // The map with outline picture `id` laid in at the place it was cut from, for `region`
    // (layout pixels from the map's top-left corner).
    const QPixmap& OutlineRegion(int id, const QRect& region, qreal devicePixelRatio);

private:
    static QImage Scale(const QImage& source, qreal devicePixelRatio);

    std::future<QImage> scaling_;
    QPixmap scaled_;
    qreal scaledRatio_ = 0;

    struct CachedOutline {
        QRect region;
        qreal ratio = 0;
        QPixmap pixmap;
    };
    std::map<int, CachedOutline> outlines_;
};

} // namespace win
