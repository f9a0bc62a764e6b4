#pragma once
// Drives a loaded quiz the way a user would, through the toolkit's rules of quiz/user_input.h.

#include "quiz/form1.h"

#include <vector>

namespace quiz_test {

// A Form1 as the window creates it, after its Load event.
quiz::Form1 LoadedForm(quiz::RandomSource& random);

// Height of a window whose caption bar and frame add 510 twips to the client area.
inline constexpr float kUsualOuterHeight = 11010.0f + 510.0f;

bool IsChoiceQuestion(const quiz::Form1& form);
// Index of the choice that carries the name of the object asked, or -1.
int RightChoice(const quiz::Form1& form);
// Answers the question on screen, by a click on the map or on a choice.
bool AnswerRight(quiz::Form1& form);
bool AnswerWrong(quiz::Form1& form);

// Ids of the map items shown, in rising order.
std::vector<int> VisibleItems(const quiz::Form1& form);
// Ids first..last that are hit areas, in rising order.
std::vector<int> HitAreasOf(int first, int last);

} // namespace quiz_test
