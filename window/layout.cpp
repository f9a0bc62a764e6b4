/*
 * Keeps the window's geometry in constant tables and derives the window's starting state from it.
 * RectOf looks up or computes an element's rectangle, while the stacking and focus lists are built
 * on first request and then shared by reference. CreationElements reads the same home rectangles
 * and numbers elements by their place in the focus list, so a change to either also changes the
 * initial state.
 */
#include "window/layout.h"

#include "quiz/question_bank.h"

#include <array>
#include <stdexcept>

namespace win {
namespace {

// Hit areas (most ids) and outline pictures (40..51) over the map, at the map's home position.
constexpr std::array<TwipRect, 62> kImage3Home{{
    {1680, 480, 1215, 1455},   {3120, 360, 2175, 2295},   {7440, 1560, 2055, 1095},
    {10080, 8520, 1215, 1455}, {9645, 10980, 1560, 1830}, {0, 1680, 1335, 1695},
    {7200, 3720, 1695, 1695},  {10680, 4800, 975, 1095},  {10920, 6120, 375, 375},
    {7320, 9840, 2655, 1740},  {960, 3720, 1935, 2175},   {8880, 2160, 1095, 735},
    {1320, 1560, 375, 495},    {8400, 3480, 1455, 495},   {10920, 12840, 300, 255},
    {4560, 10200, 735, 735},   {7320, 120, 2895, 1575},   {5040, 840, 2055, 2295},
    {5040, 2520, 1215, 735},   {7080, 2160, 2175, 855},   {11520, 4680, 975, 735},
    {10440, 9840, 735, 855},   {9600, 10680, 1695, 375},  {3120, 6000, 375, 495},
    {840, 1800, 255, 375},     {8760, 4080, 2415, 1575},  {120, 3360, 1335, 375},
    {4080, 9960, 615, 855},    {8640, 11280, 735, 615},   {9720, 9480, 615, 855},
    {2040, 3000, 255, 255},    {7320, 11640, 255, 285},   {4920, 8520, 1095, 975},
    {3720, 7320, 1215, 1095},  {6000, 10200, 975, 1215},  {5280, 6360, 1695, 2775},
    {6960, 6120, 2655, 2055},  {7320, 9240, 2415, 615},   {8160, 8160, 615, 1095},
    {9720, 8040, 615, 1095},   {1200, 3000, 8800, 9545},  {3545, 4560, 2535, 4500},
    {9130, 5880, 1950, 3015},  {2920, 4300, 845, 4830},   {1050, 2200, 2200, 2120},
    {3650, 2780, 1120, 1770},  {7150, 6840, 1580, 3255},  {4880, 6720, 3400, 1695},
    {8350, 7250, 1575, 1420},  {5400, 8520, 1950, 2295},  {3300, 5930, 1330, 1220},
    {4095, 8025, 1905, 1815},  {4320, 3360, 615, 495},    {4680, 4080, 735, 495},
    {6600, 5760, 375, 615},    {4650, 7825, 255, 255},    {7800, 6480, 855, 375},
    {8280, 6840, 495, 855},    {8880, 6720, 375, 615},    {9120, 7200, 495, 375},
    {9600, 6840, 495, 375},    {9480, 7080, 255, 255},
}};

// Labels 1..9 (index 0 unused); Label2 and Label3 are the hover strips.
constexpr std::array<TwipRect, 10> kLabelRects{{
    {0, 0, 0, 0},
    {13080, 600, 3975, 1575},
    kLabel2Rect,
    kLabel3Rect,
    {16650, 10480, 600, 600},
    {14280, 3120, 720, 615},
    {13080, 3960, 3000, 615},
    {13080, 5040, 3135, 495},
    {13200, 2640, 2895, 495},
    {13200, 10200, 3135, 735},
}};

// The first four are 600 twips apart; the fifth stands off by 720.
constexpr std::array<int, 5> kOption1Tops{840, 1440, 2040, 2640, 3360};

std::vector<ElementRef> MakeStacking() {
    std::vector<ElementRef> order;
    auto add = [&](Kind kind, int index) { order.push_back({kind, index}); };
    // Choices are 495 twips high but 480 apart, so neighbours share one pixel (15 twips). Counting
    // down puts the lower one in front: at 6480..6495 choice 1 covers choice 0.
    for (int i = 7; i >= 0; --i)
        add(Kind::Option3, i);
    // Its rectangle, 6360..6975, crosses choices 0 to 2, so it must follow them to lie behind.
    add(Kind::Command1, 0);
    for (int i : {3, 2, 1, 0, 4})
        add(Kind::Option1, i);
    for (int i : {9, 8, 7})
        add(Kind::Label, i);
    for (int i = 61; i >= 40; --i)
        add(Kind::Image3, i);
    // Id 32 goes ahead of 35 because they overlap at 5280..6015 across and 8520..9135 down; in
    // plain descending order the larger 35 would cover it there.
    for (int i : {39, 38, 37, 36, 32, 35, 34, 33, 31, 30})
        add(Kind::Image3, i);
    for (int i = 29; i >= 16; --i)
        add(Kind::Image3, i);
    add(Kind::Label, 4);
    // Markers are 405 high and 360 apart, so neighbours overlap by 45 twips, here with the upper
    // one in front.
    for (int i = 0; i < quiz::kMarkerCount; ++i)
        add(Kind::Sh, i);
    for (int i : {15, 13, 11, 12, 14, 10})
        add(Kind::Image3, i);
    // Ids added earlier lie over this strip, later ones under it: id 9, at 9840..11580, is covered
    // by the strip from 10600 to 11245.
    add(Kind::Label, 3);
    for (int i : {4, 9, 8, 7, 6, 5})
        add(Kind::Image3, i);
    // Likewise the top strip, which ends at 495, covers the first 135 twips of id 1, whose top is
    // 360.
    add(Kind::Label, 2);
    for (int i : {3, 2, 1, 0})
        add(Kind::Image3, i);
    for (int i : {1, 5, 6})
        add(Kind::Label, i);
    // The map must stay last: added earlier, it would cover the items that follow.
    add(Kind::Image1, 0);
    return order;
}

// A place in this list becomes a TabIndex, so an insertion shifts all that follow. Labels use up
// places too: Option1[0] gets 5, Command1 9 and Option3[0] 11.
std::vector<ElementRef> MakeFocusOrder() {
    std::vector<ElementRef> order;
    auto add = [&](Kind kind, int index) { order.push_back({kind, index}); };
    for (int i : {1, 2, 3, 5, 6})
        add(Kind::Label, i);
    for (int i = 0; i < 4; ++i)
        add(Kind::Option1, i);
    add(Kind::Command1, 0);
    add(Kind::Label, 4);
    for (int i = 0; i < quiz::kOption3Count; ++i)
        add(Kind::Option3, i);
    add(Kind::Option1, 4);
    for (int i : {7, 8, 9})
        add(Kind::Label, i);
    return order;
}

} // namespace

TwipRect Image3Home(int id) {
    // The cast turns a negative id into a huge index, so at() throws std::out_of_range for it as
    // it does for 62.
    return kImage3Home.at(static_cast<std::size_t>(id));
}

// Kinds with a table throw on an index outside it, and label 0 gives an empty rectangle. Option3
// and Sh are computed with no range check, so callers keep the index valid: choice 7 has its top
// at 6000 + 480 * 7 = 9360.
TwipRect RectOf(ElementRef element) {
    switch (element.kind) {
    case Kind::Label:
        return kLabelRects.at(static_cast<std::size_t>(element.index));
    case Kind::Option1:
        return {12960, kOption1Tops.at(static_cast<std::size_t>(element.index)), 3855, 450};
    case Kind::Option3:
        return {12960, 6000 + 480 * element.index, 3000, 495};
    case Kind::Command1:
        return {12960, 6360, 2055, 615};
    case Kind::Image1:
        return kImage1Home;
    case Kind::Image3:
        return Image3Home(element.index);
    case Kind::Sh:
        return {16320, 3600 + 360 * element.index, 405, 405};
    }
    throw std::invalid_argument("unknown element kind");
}

double PointSizeOf(ElementRef element) {
    switch (element.kind) {
    case Kind::Label:
        switch (element.index) {
        case 1:
            return 24.0;
        case 5:
        case 6:
        case 7:
        case 8:
            return 13.5;
        case 9:
            return 12.0;
        default:
            return kWindowFontPoints;
        }
    case Kind::Option1:
    case Kind::Option3:
        return 13.5;
    case Kind::Command1:
        return 18.0;
    default:
        return kWindowFontPoints;
    }
}

const std::vector<ElementRef>& StackingFrontToBack() {
    // Initialised once, even when threads race to the first call, and kept until the program ends,
    // so callers may hold the reference.
    static const std::vector<ElementRef> order = MakeStacking();
    return order;
}

const std::vector<ElementRef>& FocusOrder() {
    static const std::vector<ElementRef> order = MakeFocusOrder();
    return order;
}

quiz::FormElements CreationElements() {
    quiz::FormElements e;
    e.Label1 = {true, ""};
    e.Label2 = {false, ""};
    e.Label3 = {false, ""};
    e.Label4 = {true, ""};
    e.Label5 = {false, ""};
    e.Label6 = {false, ""};
    e.Label7 = {false, ""};
    e.Label8 = {false, "Осталось вопросов:"};
    e.Label9 = {true, std::string(kCreditText)};
    for (std::size_t i = 0; i < e.Option1.size(); ++i)
        e.Option1[i] = {true, std::string(quiz::kCategoryCaptions[i]), false,
                        quiz::kButtonTextColour};
    for (auto& choice : e.Option3)
        choice = {false, "", false, quiz::kButtonTextColour};
    e.Command1 = {true, "Начать"};
    // Every element's place in the focus order, labels included, as the window numbers them.
    const std::vector<ElementRef>& focusOrder = FocusOrder();
    // Must follow the assignments above, which replace whole elements and would wipe a TabIndex
    // set earlier.
    for (std::size_t place = 0; place < focusOrder.size(); ++place) {
        const ElementRef ref = focusOrder[place];
        const auto index = static_cast<std::size_t>(ref.index);
        const int tabIndex = static_cast<int>(place);
        if (ref.kind == Kind::Option1)
            e.Option1.at(index).TabIndex = tabIndex;
        else if (ref.kind == Kind::Option3)
            e.Option3.at(index).TabIndex = tabIndex;
        else if (ref.kind == Kind::Command1)
            e.Command1.TabIndex = tabIndex;
    }
    e.Image1 = {true, static_cast<float>(kImage1Home.top), 0, true};
    e.Image1Height = static_cast<float>(kImage1Home.height);
    // Image3Home throws past its 62 entries, so kObjectCount must not outgrow the table.
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        // Outline pictures are disabled: they are drawn but never take a click.
        e.Image3[static_cast<std::size_t>(id)] = {true, static_cast<float>(Image3Home(id).top), 0,
                                                  !quiz::IsPictureObject(id)};
    }
    for (auto& marker : e.Sh)
        marker = {false, quiz::kButtonFaceColour};
    // Has to come after the loop, which gives every marker the same colour.
    e.Sh[0].BackColor = quiz::kWhite;
    e.Timer1.Interval = 0;
    e.Height = static_cast<float>(kClientHeight);
    return e;
}

} // namespace win
