#pragma once
// Mouse moves, each told as the point of the window where the pointer is. While a button is
// held Qt gives every move to the element that the press began on, wherever the pointer goes;
// the window then finds the element under the pointer itself, so that a strip scrolls only by
// moves over it, button held or not.

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

namespace win {

class PointerMoves final : public QObject {
public:
    // `moved` gets the point in `window`'s coordinates; the filter is a child of `window`.
    PointerMoves(QWidget* window, std::function<void(QPoint)> moved);

    // Tells the moves that `element` receives; it goes on receiving them as before.
    void Watch(QWidget* element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<void(QPoint)> moved_;
};

} // namespace win
