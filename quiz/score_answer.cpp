// What both kinds of answer share: the marker of the question and the two counts.
#include "quiz/form1.h"

#include <string>

namespace quiz {

void Form1::ScoreAnswer(bool right) {
    // QuestionNo is one ahead of the question on screen, counted from 1.
    const auto marker = static_cast<std::int16_t>(s_.QuestionNo - 2);
    if (right) {
        e_.Sh[marker].BackColor = kRightColour;
        s_.RightCount = s_.RightCount + 1;
    } else {
        e_.Sh[marker].BackColor = kWrongColour;
        s_.WrongCount = s_.WrongCount + 1;
    }
    e_.Label6.Caption = "Правильных: " + std::to_string(s_.RightCount);
    e_.Label7.Caption = "Неправильных: " + std::to_string(s_.WrongCount);
}

} // namespace quiz
