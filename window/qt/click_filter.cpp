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
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt delivers the second press of a double click as this event alone, and a widget
        // treats it as a press by default; here it starts nothing, so its release is no click.
        pressed_ = false;
        return true;
    case QEvent::MouseButtonPress:
        if (clicks_ == Clicks::FromTheWidget)
            return false;
        pressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonRelease: {
        if (clicks_ == Clicks::FromTheWidget)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ && mouse->button() == Qt::LeftButton &&
                           widget_->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click)
            emit clicked();
        return true;
    }
    default:
        return false;
    }
}

} // namespace win
