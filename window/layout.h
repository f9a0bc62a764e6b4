#pragma once
// The window's fixed layout: every element's rectangle in twips, its font, its state when the
// window is created, the stacking order and the focus order. No toolkit here, so the headless
// tests and the asset tools use the same tables as the window.

#include "quiz/elements.h"

#include <string_view>
#include <vector>

namespace win {

struct TwipRect {
    int left, top, width, height;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 17085; // twips
inline constexpr int kClientHeight = 11010;

inline constexpr TwipRect kImage1Home{0, 120, 12555, 13305};
inline constexpr TwipRect kLabel2Rect{0, 0, 12615, 495};     // top hover strip
inline constexpr TwipRect kLabel3Rect{0, 10600, 12495, 645}; // bottom hover strip

inline constexpr std::string_view kWindowCaption = "Тревиол - Северная Америка";
inline constexpr std::string_view kCreditText = "Карта: GSHHG, SRTM, Natural Earth";
inline constexpr std::string_view kFontFamily = "MS Sans Serif";
// The window's own font size, which elements without a size of their own take.
inline constexpr double kWindowFontPoints = 8.0;

// Home rectangle of the map item of object `id` (0..61): a hit area or an outline picture.
TwipRect Image3Home(int id);

enum class Kind { Label, Option1, Option3, Command1, Image1, Image3, Sh };

// One element of the window; labels are numbered 1..9 as the window names them,
// the arrays from 0.
struct ElementRef {
    Kind kind;
    int index;
    friend bool operator==(const ElementRef&, const ElementRef&) = default;
};

// Rectangle of an element at home, in twips.
TwipRect RectOf(ElementRef element);
// Point size of the element's font.
double PointSizeOf(ElementRef element);

// All elements from front to back; the first one gets the mouse where elements overlap.
const std::vector<ElementRef>& StackingFrontToBack();
// All elements in focus (tab) order; labels take no focus.
const std::vector<ElementRef>& FocusOrder();

// Every element as the window creates it, before its Load event.
quiz::FormElements CreationElements();

} // namespace win
