/*
 * Draws the map and the items over it from the pictures MapPictures keeps, and turns a click on an
 * item into a signal with its id. An outline item paints its own piece of the map, while any other
 * item leaves its background alone and shows at most a border.
 */
#include "window/qt/map_widgets.h"

#include "window/qt/click_filter.h"
#include "window/qt/map_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace win {

MapImageWidget::MapImageWidget(MapPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    // Qt then does not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures_.ScaledMap(devicePixelRatioF()));
}

MapItemWidget::MapItemWidget(int id, bool isOutline, MapPictures& pictures, const QWidget& map,
                             QWidget* parent)
    : QWidget(parent), id_(id), isOutline_(isOutline), pictures_(pictures), map_(map) {
    if (isOutline_)
        setAttribute(Qt::WA_OpaquePaintEvent);
    else
        setCursor(Qt::WhatsThisCursor);
    connect(ClickFilter::Install(this, ClickFilter::Clicks::FromPressAndRelease),
            &ClickFilter::clicked, this, [this] { emit clicked(id_); });
}

void MapItemWidget::SetEnabledForMouse(bool enabled) {
    // A disabled item is drawn as usual and raises nothing; the mouse goes on to whatever lies
    // behind it, so a strip behind an outline picture still scrolls.
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void MapItemWidget::SetBorder(bool on) {
    if (border_ != on) {
        border_ = on;
        update();
    }
}

void MapItemWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (isOutline_) {
        // Both positions must be in the same parent's coordinates: an item at x 130 over a map at
        // x -100 gives x 230. Moving both by the same amount leaves the region unchanged, so the
        // outline picture already made still serves.
        const QRect region = geometry().translated(-map_.pos());
        const qreal ratio = devicePixelRatioF();
        painter.drawPixmap(MapPictures::OutlineOffset(region, ratio),
                           pictures_.OutlineRegion(id_, region, ratio));
    }
    if (border_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        // Such an outline reaches one pixel past the given width and height, so 1 is taken off to
        // keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

HoverStrip::HoverStrip(const QCursor& pointer, QWidget* parent) : QWidget(parent) {
    setMouseTracking(true); // moves without a button held, too
    setCursor(pointer);
}

} // namespace win
