/*
 * Reports clicks on a label and paints answer markers, with a click counting only when the left
 * button goes down and comes up inside the same label.
 */
#include "window/qt/panel_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace win {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    // Pressing another button meanwhile cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

MarkerWidget::MarkerWidget(QWidget* parent) : QWidget(parent) {
    // Holds only while paintEvent covers the whole rectangle, since Qt no longer clears it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MarkerWidget::SetFill(const QColor& colour) {
    if (fill_ != colour) {
        fill_ = colour;
        update();
    }
}

void MarkerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace win
