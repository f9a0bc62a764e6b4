#pragma once
// The window's typeface. The quiz asks for "MS Sans Serif"; where that font is missing it is
// matched to Liberation Sans, a free font with Cyrillic whose widths follow Arial's, close to
// MS Sans Serif's, so every caption fits its rectangle.

#include <QFont>

namespace win {

inline constexpr const char* kSubstituteFamily = "Liberation Sans";

// Registers the substitution; call once after the application object exists.
void InstallFontSubstitution();

QFont QuizFont(double points);

} // namespace win
