/*
 * Adapts plain Qt widgets for the panel: a label that can be clicked, a filled marker and an
 * option button. The label and the button get their clicks through ClickFilter; the button also
 * turns arrow keys into a signal and leaves the choice of the next button to the receiver.
 */
#include "window/qt/panel_widgets.h"

#include "window/qt/click_filter.h"

#include <QKeyEvent>
#include <QPainter>

namespace win {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    connect(ClickFilter::Install(this, ClickFilter::Clicks::FromPressAndRelease),
            &ClickFilter::clicked, this, &ClickLabel::clicked);
}

MarkerWidget::MarkerWidget(QWidget* parent) : QWidget(parent) {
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

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false); // the quiz's model keeps the group of all 13
    ClickFilter::Install(this, ClickFilter::Clicks::FromTheWidget);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    // Keypad arrows carry KeypadModifier and still count as arrows; with Shift, Ctrl or Alt held
    // the key gets Qt's usual handling.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        emit arrowPressed(+1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        emit arrowPressed(-1);
        break;
    default:
        QRadioButton::keyPressEvent(event);
    }
}

} // namespace win
