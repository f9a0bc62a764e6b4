#pragma once
// Every property of the window's elements that the quiz reads or writes. The quiz's handlers
// change these values and nothing else; the window layer draws the widgets from them.

#include "quiz/colours.h"
#include "quiz/keyboard_focus.h"
#include "quiz/question_bank.h"

#include <array>
#include <string>

namespace quiz {

struct Label {
    bool Visible = true;
    std::string Caption;
};

struct OptionButton {
    FocusableVisible Visible = true;
    std::string Caption;
    bool Value = false; // selected
    Colour ForeColor = kButtonTextColour;
    int TabIndex = 0; // place in the focus order
};

struct CommandButton {
    FocusableVisible Visible = true;
    std::string Caption;
    int TabIndex = 0;
};

struct Image {
    bool Visible = true;
    float Top = 0.0f;    // twips, single precision
    int BorderStyle = 0; // 0 none, 1 a single thin line
    bool Enabled = true; // a disabled image is drawn but raises no event
};

struct Shape {
    bool Visible = true;
    Colour BackColor = kButtonFaceColour;
};

struct Timer {
    int Interval = 0; // milliseconds; 0 stops the clock
};

// How many there are of the repeated elements.
inline constexpr int kOption1Count = static_cast<int>(kCategoryCaptions.size()); // categories
inline constexpr int kOption3Count = 8; // the choices of a choice question
inline constexpr int kMarkerCount = 18; // the longest test asks 18 questions

struct FormElements {
    Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9;
    std::array<OptionButton, kOption1Count> Option1;
    std::array<OptionButton, kOption3Count> Option3;
    CommandButton Command1;
    Image Image1;
    float Image1Height = 13305.0f;          // twips; the map's height never changes
    std::array<Image, kObjectCount> Image3; // one map item per object id
    std::array<Shape, kMarkerCount> Sh;
    Timer Timer1;
    float Height = 0.0f; // Form1's outer height in twips, caption bar and frame included
};

} // namespace quiz
