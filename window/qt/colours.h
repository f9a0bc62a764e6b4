#pragma once
// The one place where the quiz's blue-green-red colour values become screen colours.

#include "quiz/colours.h"

#include <QColor>
#include <QPalette>

namespace win {

QColor ToQColor(quiz::Colour colour, const QPalette& palette);

} // namespace win
