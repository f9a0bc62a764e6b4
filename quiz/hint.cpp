// The hint spot: marks the right answer of the question on screen.
#include "quiz/form1.h"

namespace quiz {

void Form1::Label4_Click() {
    // The first choice is shown exactly while a choice question is on screen.
    if (e_.Option3[0].Visible) {
        for (auto& choice : e_.Option3) {
            if (choice.Caption == s_.ObjectNames[s_.Current])
                choice.ForeColor = kHintColour;
        }
        return;
    }
    Image& item = e_.Image3[s_.Current];
    item.BorderStyle = item.BorderStyle == 1 ? 0 : 1;
}

} // namespace quiz
