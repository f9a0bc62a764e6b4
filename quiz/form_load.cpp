// Start-up: the window's Load handler fills the fixed tables and leaves the window idle.
#include "quiz/form1.h"
#include "quiz/question_bank.h"

namespace quiz {

Form1::Form1(const FormElements& created, RandomSource& random) : e_(created), random_(random) {}

// The holder is handed over as a target, not as a pointer, so the new focus finds it again among
// its own elements. Both forms go on drawing from the same random source.
Form1::Form1(const Form1& other)
    : e_(other.e_), s_(other.s_), random_(other.random_), focus_(e_, other.focus_.Holder()) {}

void Form1::Form_Load() {
    for (int i = 0; i <= 4; ++i)
        e_.Option1[i].Value = false;
    // Read before any scrolling, since RestoreMapHome later puts the map and its items back to
    // this height.
    s_.MapTop = e_.Image1.Top;
    for (int i = 0; i <= 61; ++i)
        e_.Image3[i].Visible = false;
    s_.QuestionNo = 1;
    s_.WrongCount = 0;
    s_.RightCount = 0;
    s_.GroupSize[0] = kGroupSize[0];
    s_.GroupSize[1] = kGroupSize[1];
    s_.GroupSize[2] = kGroupSize[2];
    s_.MountainFirst = kMountainFirst;
    s_.MountainCount = kMountainCount;
    s_.GroupSize[3] = kGroupSize[3];
    s_.RiverFirst = kRiverFirst;
    s_.RiverCount = kRiverCount;
    s_.GroupSize[4] = kGroupSize[4];
    for (int k = 0; k <= 61; ++k)
        s_.ObjectNames[k] = std::string(kObjectNames[k]);
}

} // namespace quiz
