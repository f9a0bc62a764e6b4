// The category choice, the start button and the start of a test.
#include "quiz/form1.h"

#include <string>

namespace quiz {

void Form1::Option1_Click(std::int16_t Index) {
    s_.Category = Index;
}

void Form1::Command1_Click() {
    // Two independent tests: the second reads the caption afresh. StartTest never changes it,
    // and ResetTest comes after the test for "Начать", so one click runs at most one of them.
    if (e_.Command1.Caption == "Начать")
        StartTest();
    if (e_.Command1.Caption == "Заново")
        ResetTest();
}

void Form1::StartTest() {
    const int questions = s_.GroupSize[s_.Category];
    e_.Timer1.Interval = 1000;
    e_.Command1.Visible = false;
    e_.Label3.Visible = true;
    e_.Label4.Visible = true;
    e_.Label5.Visible = true;
    e_.Label5.Caption = std::to_string(questions);
    e_.Label6.Visible = true;
    e_.Label6.Caption = "Правильных: 0";
    e_.Label7.Visible = true;
    e_.Label7.Caption = "Неправильных: 0";
    e_.Label8.Visible = true;
    e_.Label8.Caption = "Осталось вопросов:";
    for (int i = 0; i <= 4; ++i) {
        e_.Option1[i].Value = false;
        e_.Option1[i].Visible = false;
    }
    s_.CategoryFirst = 0;
    for (int i = 0; i <= questions - 1; ++i)
        e_.Sh[i].Visible = true;
    if (s_.Category == 4)
        s_.AllMode = 1;
    // In the all-objects mode the first draw picks the category in play.
    if (s_.AllMode != 1) {
        if (s_.Category > 0) {
            for (int i = 0; i <= s_.Category - 1; ++i)
                s_.CategoryFirst += s_.GroupSize[i];
        }
        ShowHitAreasInPlay();
    }
    NextQuestion();
}

} // namespace quiz
