// Back from the results to the idle window.
#include "quiz/form1.h"

namespace quiz {

void Form1::ResetTest() {
    // Not RestoreMapHome: this runs whatever the mode and the map's position, and hides each
    // item as it puts it home.
    const IdRange items = CategoryInPlay();
    for (int i = items.first; i <= items.last; ++i) {
        const float offset = e_.Image3[i].Top - e_.Image1.Top;
        e_.Image3[i].Top = offset + s_.MapTop;
        e_.Image3[i].Visible = false;
    }
    e_.Image1.Top = s_.MapTop;
    e_.Label2.Visible = false;
    e_.Label3.Visible = false;
    e_.Label5.Visible = false;
    e_.Label6.Visible = false;
    e_.Label7.Visible = false;
    e_.Label8.Visible = false;
    s_.Seconds = 0;
    e_.Label1.Caption = "";
    for (auto& marker : e_.Sh) {
        marker.Visible = false;
        marker.BackColor = kWhite;
    }
    for (auto& button : e_.Option1)
        button.Visible = true;
    e_.Command1.Caption = "Начать";
    s_.QuestionNo = 1;
    s_.RightCount = 0;
    s_.WrongCount = 0;
    s_.Category = 0;
    s_.AllMode = 0;
}

} // namespace quiz
