#pragma once
// What the window toolkit does between a user's action and the quiz's handler: a hidden
// element takes no input, a disabled image raises no event, the 13 option buttons form one
// group, a button clicked with the mouse takes the keyboard focus, and Enter clicks the default
// button while it is shown, wherever the focus is. The Qt window and the headless tests both go
// through these, so both follow the same rules.
// Each returns true when a handler ran.

#include "quiz/form1.h"

namespace quiz {

bool ClickOption1(Form1& form, int index);
bool ClickOption3(Form1& form, int index);
bool ClickCommand1(Form1& form);
bool PressEnter(Form1& form);
bool ClickImage3(Form1& form, int index);
bool ClickLabel4(Form1& form);
bool MoveOverLabel2(Form1& form);
// `outerHeightTwips`: the window's outer height as the platform reports it now.
bool MoveOverLabel3(Form1& form, float outerHeightTwips);
bool TickTimer1(Form1& form);

} // namespace quiz
