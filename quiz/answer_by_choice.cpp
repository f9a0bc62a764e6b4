// An answer given by a click on one of the choices.
#include "quiz/form1.h"

namespace quiz {

void Form1::Option3_Click(std::int16_t Index) {
    // No hint colour outlives the question: neither on the clicked nor on the right choice.
    e_.Option3[Index].ForeColor = kButtonTextColour;
    for (auto& choice : e_.Option3) {
        if (choice.Caption == s_.ObjectNames[s_.Current])
            choice.ForeColor = kButtonTextColour;
    }
    if (s_.AllMode == 1 && e_.Image1.Top != s_.MapTop)
        RestoreMapHome();
    ScoreAnswer(e_.Option3[Index].Caption == s_.ObjectNames[s_.Current]);
    if (s_.AllMode != 1)
        ShowHitAreasInPlay();
    else
        e_.Image3[s_.Current].Visible = false;
    for (auto& choice : e_.Option3) {
        choice.Visible = false;
        choice.Value = false;
    }
    NextQuestion();
}

} // namespace quiz
