// An answer given by a click on a hit area.
#include "quiz/form1.h"

namespace quiz {

void Form1::Image3_Click(std::int16_t Index) {
    // The next draw may change the category in play, so the map must be home first.
    if (s_.AllMode == 1) {
        if (e_.Image1.Top != s_.MapTop)
            RestoreMapHome();
        SetItemsVisible(CategoryInPlay(), false);
    }
    // A hint border on the object asked goes, whichever item was clicked.
    if (e_.Image3[s_.Current].BorderStyle == 1)
        e_.Image3[s_.Current].BorderStyle = 0;
    ScoreAnswer(Index == s_.Current);
    NextQuestion();
}

} // namespace quiz
