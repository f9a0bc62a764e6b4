#include "window/qt/click_filter.h"

#include <QMouseEvent>
#include <QWidget>

namespace win {

ClickFilter::ClickFilter(QWidget* widget, Clicks clicks)
    : QObject(widget), widget_(widget), clicks_(clicks) {
    widget->installEventFilter(this);
}

ClickFilter* ClickFilter::Install(QWidget* widget, Clicks clicks) {
    return new ClickFilter(widget, clicks);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The other buttons raise nothing, and leave a left press as it was: the element never sees
    // them.
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonDblClick) {
        // Qt delivers the second press of a double click as this event alone, and a widget
        // treats it as a press by default; here it starts nothing, so its release is no click.
        pressed_ = false;
        return true;
    }
    if (clicks_ == Clicks::FromTheWidget)
        return false; // a button's own left press and release make its click
    if (type == QEvent::MouseButtonPress) {
        pressed_ = true;
        return true;
    }
    const bool click = pressed_ && widget_->rect().contains(mouse->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
    return true;
}

} // namespace win
