// Moving a test on: the next question drawn within the category, or the end with the results;
// and the test clock.
#include "quiz/form1.h"
#include "quiz/question_bank.h"

#include <string>

namespace quiz {

int Form1::QuestionCount() const {
    // In the all-objects mode Category holds the category of the object asked, not the mode.
    return s_.AllMode == 1 ? s_.GroupSize[kAllObjectsCategory] : s_.GroupSize[s_.Category];
}

void Form1::NextQuestion() {
    random_.Reseed(s_.Seconds);
    const bool over = (s_.AllMode != 1 && s_.QuestionNo == s_.GroupSize[s_.Category] + 1) ||
                      (s_.AllMode == 1 && s_.QuestionNo == s_.GroupSize[4] + 1);
    if (over) {
        EndTest();
        return;
    }
    s_.QuestionNo = static_cast<std::int16_t>(s_.QuestionNo + 1);
    e_.Label5.Caption = std::to_string(QuestionCount() - s_.QuestionNo + 2);
    if (s_.AllMode == 1) {
        PickAnyObject();
        return;
    }
    DrawFromCategory();
    s_.Asked[s_.Current] = 1;
    e_.Label1.Caption = s_.ObjectNames[s_.Current];
    if (IsPictureObject(s_.Current))
        ShowChoiceQuestion();
}

void Form1::DrawFromCategory() {
    // Uniform over the category; an object already asked is drawn again, without a reseed.
    // r < 1 keeps the rounded-down product below the category's size.
    do {
        const float product = random_.Next() * static_cast<float>(s_.GroupSize[s_.Category]);
        s_.Current = s_.CategoryFirst + static_cast<int>(product);
    } while (s_.Asked[s_.Current] == 1);
}

void Form1::EndTest() {
    const int questions = QuestionCount();
    e_.Timer1.Interval = 0;
    e_.Command1.Caption = "Заново";
    e_.Command1.Visible = true;
    e_.Label6.Caption = "Было вопросов: " + std::to_string(questions);
    e_.Label8.Caption = "Ваше время:";
    e_.Label5.Caption = std::to_string(s_.Seconds);
    e_.Label7.Caption = "Правильных: " + std::to_string(s_.RightCount);
    e_.Label1.Caption = "Тестирование закончено!";
    e_.Label4.Visible = false;
    if (s_.AllMode == 1) {
        for (int i = 0; i <= 61; ++i)
            s_.Asked[i] = 0;
        SetItemsVisible(CategoryInPlay(), false);
    } else {
        const IdRange items = CategoryInPlay();
        for (int i = items.first; i <= items.last; ++i) {
            s_.Asked[i] = 0;
            e_.Image3[i].Visible = false;
        }
    }
}

void Form1::Timer1_Timer() {
    ++s_.Seconds;
}

} // namespace quiz
