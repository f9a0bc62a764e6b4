/*
 * Draws the map and the items over it and turns mouse input into signals. Painting takes ready
 * pixmaps from the shared MapPictures, which is held by reference and must outlive the widgets. A
 * hit area emits clicked with its id, and a hover strip emits mouseMoved.
 */
#include "window/qt/map_widgets.h"

#include "window/qt/assets.h"
#include "window/qt/map_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace win {

MapImageWidget::MapImageWidget(MapPictures& pictures, QWidget* parent)
    : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, pictures_.ScaledMap(devicePixelRatioF()));
}

MapItemWidget::MapItemWidget(int id, bool isOutline, MapPictures& pictures, const QWidget& map,
                             QWidget* parent)
    : QWidget(parent), id_(id), isOutline_(isOutline), pictures_(pictures), map_(map) {
    if (isOutline_) {
        // Drawn in full colour but raising nothing; the mouse goes on to whatever lies behind.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
    } else {
        setCursor(Qt::WhatsThisCursor);
    }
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
        // The map and the item must share a parent for this difference to hold: with the item at y
        // 50 and the map at -100, the region starts at 150.
        const QRect region = geometry().translated(-map_.pos());
        painter.drawPixmap(0, 0, pictures_.OutlineRegion(id_, region, devicePixelRatioF()));
    }
    if (border_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        // drawRect with a one-pixel pen reaches one pixel past its rectangle, so without the trim
        // the right and bottom edges would be clipped.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void MapItemWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void MapItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked(id_);
}

HoverStrip::HoverStrip(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
    setCursor(ScrollCursor());
}

void HoverStrip::mouseMoveEvent(QMouseEvent*) {
    emit mouseMoved();
}

} // namespace win
