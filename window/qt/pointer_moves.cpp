/*
 * Passes the mouse moves of watched widgets to a callback, converted to the window's coordinates,
 * through one shared event filter.
 */
#include "window/qt/pointer_moves.h"

#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace win {

PointerMoves::PointerMoves(QWidget* window, std::function<void(QPoint)> moved)
    : QObject(window), window_(window), moved_(std::move(moved)) {}

void PointerMoves::Watch(QWidget* element) {
    element->installEventFilter(this);
}

bool PointerMoves::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched->isWidgetType()) {
        const auto* element = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // mapTo needs window_ to be an ancestor of the element.
        moved_(element->mapTo(window_, at));
    }
    // False lets the event continue to its widget.
    return false;
}

} // namespace win
