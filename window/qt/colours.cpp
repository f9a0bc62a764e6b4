/*
 * Turns a quiz colour into a screen colour, taking system colours from the given palette and
 * building others from their red, green and blue parts.
 */
#include "window/qt/colours.h"

namespace win {

QColor ToQColor(quiz::Colour colour, const QPalette& palette) {
    if (quiz::IsSystemColour(colour)) {
        switch (colour) {
        case quiz::kButtonTextColour:
            return palette.color(QPalette::ButtonText);
        case quiz::kButtonFaceColour:
            return palette.color(QPalette::Button);
        // Other system colours share the window background.
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(quiz::RedOf(colour), quiz::GreenOf(colour), quiz::BlueOf(colour));
}

} // namespace win
