#include "quiz/user_input.h"

namespace quiz {
namespace {

// Selecting a button that is not selected unselects the other twelve and raises its Click.
bool SelectOption(Form1& form, OptionButton& button) {
    if (!button.Visible || button.Value)
        return false;
    FormElements& e = form.Elements();
    for (auto& b : e.Option1)
        b.Value = false;
    for (auto& b : e.Option3)
        b.Value = false;
    button.Value = true;
    return true;
}

} // namespace

bool ClickOption1(Form1& form, int index) {
    if (index < 0 || index >= kOption1Count || !SelectOption(form, form.Elements().Option1[index]))
        return false;
    form.Option1_Click(static_cast<std::int16_t>(index));
    return true;
}

bool ClickOption3(Form1& form, int index) {
    if (index < 0 || index >= kOption3Count || !SelectOption(form, form.Elements().Option3[index]))
        return false;
    form.Option3_Click(static_cast<std::int16_t>(index));
    return true;
}

bool ClickCommand1(Form1& form) {
    if (!form.Elements().Command1.Visible)
        return false;
    form.Command1_Click();
    return true;
}

bool PressEnter(Form1& form) {
    return ClickCommand1(form);
}

bool ClickImage3(Form1& form, int index) {
    if (index < 0 || index >= kObjectCount)
        return false;
    const Image& item = form.Elements().Image3[index];
    if (!item.Visible || !item.Enabled)
        return false;
    form.Image3_Click(static_cast<std::int16_t>(index));
    return true;
}

bool ClickLabel4(Form1& form) {
    if (!form.Elements().Label4.Visible)
        return false;
    form.Label4_Click();
    return true;
}

bool MoveOverLabel2(Form1& form) {
    if (!form.Elements().Label2.Visible)
        return false;
    form.Label2_MouseMove();
    return true;
}

bool MoveOverLabel3(Form1& form, float outerHeightTwips) {
    if (!form.Elements().Label3.Visible)
        return false;
    form.Elements().Height = outerHeightTwips;
    form.Label3_MouseMove();
    return true;
}

bool TickTimer1(Form1& form) {
    if (form.Elements().Timer1.Interval == 0)
        return false;
    form.Timer1_Timer();
    return true;
}

} // namespace quiz
