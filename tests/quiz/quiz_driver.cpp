/*
 * Works out from the form's elements and test state which click would answer the question on
 * screen, and sends that click through the quiz's input functions. State().Current names the
 * object asked: on the map the right item is the one with that id, among the choices it is the
 * visible one captioned ObjectNames[Current].
 */
#include "quiz_driver.h"
#include "bank_facts.h"

#include "quiz/question_bank.h"
#include "quiz/user_input.h"
#include "window/layout.h"

namespace quiz_test {

// The form goes on drawing from `random` after this returns, so the generator must outlive it.
quiz::Form1 LoadedForm(quiz::RandomSource& random) {
    quiz::Form1 form(win::CreationElements(), random);
    form.Form_Load();
    return form;
}

bool IsChoiceQuestion(const quiz::Form1& form) {
    return form.Elements().Option3[0].Visible;
}

int RightChoice(const quiz::Form1& form) {
    const auto& choices = form.Elements().Option3;
    const std::string& asked = form.State().ObjectNames[form.State().Current];
    for (int i = 0; i < quiz::kOption3Count; ++i) {
        if (choices[i].Visible && choices[i].Caption == asked)
            return i;
    }
    return -1;
}

bool AnswerRight(quiz::Form1& form) {
    if (IsChoiceQuestion(form))
        return quiz::ClickOption3(form, RightChoice(form));
    return quiz::ClickImage3(form, form.State().Current);
}

// On the map this clicks the lowest wrong id: with 0..15 shown and 0 asked it clicks 1, otherwise
// 0. Returns false without a click when nothing but the right answer is shown.
bool AnswerWrong(quiz::Form1& form) {
    const int right = IsChoiceQuestion(form) ? RightChoice(form) : form.State().Current;
    if (IsChoiceQuestion(form)) {
        for (int i = 0; i < quiz::kOption3Count; ++i) {
            if (i != right && form.Elements().Option3[i].Visible)
                return quiz::ClickOption3(form, i);
        }
        return false;
    }
    for (int id : VisibleItems(form)) {
        if (id != right)
            return quiz::ClickImage3(form, id);
    }
    return false;
}

std::vector<int> VisibleItems(const quiz::Form1& form) {
    std::vector<int> ids;
    for (int id = 0; id < quiz::kObjectCount; ++id) {
        if (form.Elements().Image3[id].Visible)
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> HitAreasOf(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) {
        if (!IsChoiceId(id))
            ids.push_back(id);
    }
    return ids;
}

} // namespace quiz_test
