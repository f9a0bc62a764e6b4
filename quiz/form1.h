#pragma once
// The main window's behaviour: its event handlers and private procedures, working on the
// element model and the test state. No toolkit here: the window layer raises these handlers
// and draws the widgets from the model afterwards.

#include "quiz/elements.h"
#include "quiz/random_source.h"
#include "quiz/test_state.h"

#include <cstdint>

namespace quiz {

class Form1 {
public:
    // `created` holds every element as the window's layout creates it, before Load.
    Form1(const FormElements& created, RandomSource& random);
    // A copy has elements of its own, and a focus that watches them.
    Form1(const Form1& other);
    Form1& operator=(const Form1&) = delete;

    FormElements& Elements() { return e_; }
    const FormElements& Elements() const { return e_; }
    // The keyboard focus over the elements; it moves on whenever a handler hides its holder.
    KeyboardFocus& Focus() { return focus_; }
    const KeyboardFocus& Focus() const { return focus_; }
    const TestState& State() const { return s_; }

    // Event handlers, raised by the window toolkit (or a test standing in for it).
    void Form_Load();
    void Option1_Click(std::int16_t Index);
    void Command1_Click();
    void Option3_Click(std::int16_t Index);
    void Image3_Click(std::int16_t Index);
    void Label2_MouseMove();
    void Label3_MouseMove();
    void Label4_Click();
    void Timer1_Timer();

private:
    void ResetTest();
    void StartTest();
    void PickAnyObject();
    void NextQuestion();
    void ShowChoiceQuestion();
    void RestoreMapHome();

    // Ids first..last, both ends included.
    struct IdRange {
        int first;
        int last;
        // Both bounds compared strictly, against one below the first id and one past the last.
        bool Contains(int id) const { return id > first - 1 && id < last + 1; }
    };
    // The items of the category in play, CategoryFirst .. CategoryFirst + GroupSize(Category) - 1,
    // taken once when a loop over them starts.
    IdRange CategoryInPlay() const;
    // The ids of the mountain ranges and of the rivers, from the window's picture ranges.
    IdRange MountainRanges() const;
    IdRange Rivers() const;
    // Mountain ranges and rivers are asked by choice, every other object on the map.
    bool IsPictureObject(int id) const;
    void SetItemsVisible(IdRange items, bool visible);
    // Shows the category's hit areas: the category in play without its outline pictures.
    void ShowHitAreasInPlay();
    // Questions in this test: GroupSize(4) in the all-objects mode, else GroupSize(Category).
    int QuestionCount() const;
    void EndTest();
    void DrawFromCategory();
    void FillChoices(int firstId, int count);
    // Colours the marker of the question answered and shows both counts.
    void ScoreAnswer(bool right);

    FormElements e_;
    TestState s_;
    RandomSource& random_;
    KeyboardFocus focus_{e_}; // after e_, which it watches
};

} // namespace quiz
