#pragma once
// The one place where the quiz's blue-green-red colour values become screen colours.

#include "quiz/colours.h"

#include <QColor>

class QWidget;

namespace win {

// A system colour is the platform's own for that kind of widget: it is looked up in the
// application's palette, never in the widget's, which holds whatever colour was set last.
QColor ToQColor(quiz::Colour colour, const QWidget& widget);

} // namespace win
