// Setting up a question answered by choice: a mountain range or a river shown as its outline.
#include "quiz/form1.h"

namespace quiz {

void Form1::ShowChoiceQuestion() {
    // In a category the hit areas would compete with the choices; the all-objects mode shows
    // none at this point.
    if (s_.AllMode != 1)
        SetItemsVisible(CategoryInPlay(), false);
    // Two separate tests, each leading to the choices of its own group.
    if (MountainRanges().Contains(s_.Current)) {
        FillChoices(s_.MountainFirst, s_.MountainCount);
        e_.Label1.Caption = "Какие это горы?";
    }
    if (Rivers().Contains(s_.Current)) {
        FillChoices(s_.RiverFirst, s_.RiverCount);
        e_.Label1.Caption = "Какая это река?";
    }
    e_.Image3[s_.Current].Visible = true;
}

void Form1::FillChoices(int firstId, int count) {
    // The group in bank order, never shuffled.
    for (int i = 0; i <= count - 1; ++i) {
        OptionButton& choice = e_.Option3[i];
        choice.Visible = true;
        choice.Caption = s_.ObjectNames[firstId + i];
        choice.Value = false;
    }
}

} // namespace quiz
