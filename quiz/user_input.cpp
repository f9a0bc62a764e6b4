#include "quiz/user_input.h"

namespace quiz {
namespace {

// Runs the handler when the element takes input; true when it ran.
template <typename Handler> bool RaiseIf(bool takesInput, Handler raise) {
    if (!takesInput)
        return false;
    raise();
    return true;
}

// Selecting a button that is not selected unselects the other twelve and raises its Click.
bool SelectOption(Form1& form, OptionButton& button) {
    // A selected button raises no second Click; Option3_Click clears Value, so the same choice can
    // be clicked again at the next question.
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

// A shown button pressed with the mouse takes the focus, before its Click runs; a hidden one
// gets no mouse at all.
void FocusOnClick(Form1& form, bool shown, FocusTarget target) {
    if (shown)
        form.Focus().MoveTo(target);
}

} // namespace

bool ClickOption1(Form1& form, int index) {
    if (index < 0 || index >= kOption1Count)
        return false;
    FocusOnClick(form, form.Elements().Option1[index].Visible, {FocusTarget::Kind::Option1, index});
    const bool selected = SelectOption(form, form.Elements().Option1[index]);
    return RaiseIf(selected, [&] { form.Option1_Click(static_cast<std::int16_t>(index)); });
}

bool ClickOption3(Form1& form, int index) {
    if (index < 0 || index >= kOption3Count)
        return false;
    FocusOnClick(form, form.Elements().Option3[index].Visible, {FocusTarget::Kind::Option3, index});
    const bool selected = SelectOption(form, form.Elements().Option3[index]);
    return RaiseIf(selected, [&] { form.Option3_Click(static_cast<std::int16_t>(index)); });
}

bool ClickCommand1(Form1& form) {
    FocusOnClick(form, form.Elements().Command1.Visible, {FocusTarget::Kind::Command1, 0});
    return PressEnter(form);
}

bool PressEnter(Form1& form) {
    // The default button's Click; the focus stays where it is.
    return RaiseIf(form.Elements().Command1.Visible, [&] { form.Command1_Click(); });
}

bool ClickImage3(Form1& form, int index) {
    const bool takesInput = index >= 0 && index < kObjectCount &&
                            form.Elements().Image3[index].Visible &&
                            form.Elements().Image3[index].Enabled;
    return RaiseIf(takesInput, [&] { form.Image3_Click(static_cast<std::int16_t>(index)); });
}

bool ClickLabel4(Form1& form) {
    return RaiseIf(form.Elements().Label4.Visible, [&] { form.Label4_Click(); });
}

bool MoveOverLabel2(Form1& form) {
    return RaiseIf(form.Elements().Label2.Visible, [&] { form.Label2_MouseMove(); });
}

bool MoveOverLabel3(Form1& form, float outerHeightTwips) {
    return RaiseIf(form.Elements().Label3.Visible, [&] {
        form.Elements().Height = outerHeightTwips;
        form.Label3_MouseMove();
    });
}

bool TickTimer1(Form1& form) {
    return RaiseIf(form.Elements().Timer1.Interval != 0, [&] { form.Timer1_Timer(); });
}

} // namespace quiz
