/*
 * Converts a quiz colour to a Qt one, taking system colours from the platform palette for the
 * given widget and splitting the others into red, green and blue.
 */
#include "window/qt/colours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace win {

QColor ToQColor(quiz::Colour colour, const QWidget& widget) {
    if (quiz::IsSystemColour(colour)) {
        const QPalette platform = QApplication::palette(&widget);
        switch (colour) {
        case quiz::kButtonTextColour:
            return platform.color(QPalette::ButtonText);
        case quiz::kButtonFaceColour:
            return platform.color(QPalette::Button);
        default:
            // System colours without a case here come out as the window background.
            return platform.color(QPalette::Window);
        }
    }
    return QColor(quiz::RedOf(colour), quiz::GreenOf(colour), quiz::BlueOf(colour));
}

} // namespace win
