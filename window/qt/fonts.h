#pragma once
// The window's typeface. The quiz asks for "MS Sans Serif"; where that font is missing it is
// matched to the first installed of a few fonts with Cyrillic whose widths follow Arial's,
// close to MS Sans Serif's, so every caption fits its rectangle.

#include <QFont>
#include <QString>
#include <QStringList>

#include <array>

namespace win {

// Tried in this order: Liberation Sans is the one the program is built and tested with.
inline constexpr std::array<const char*, 5> kFallbackFamilies = {
    "Liberation Sans", "Arimo", "Arial", "Nimbus Sans", "Nimbus Sans L"};

// The first of kFallbackFamilies among `installed`, or an empty string.
QString ChooseFallbackFamily(const QStringList& installed);

// Registers the substitution, or warns on standard error that no fallback is installed; call
// after the application object exists. Only the first call does anything.
void InstallFontSubstitution();

QFont QuizFont(double points);

} // namespace win
